// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace zanbar::entry::ui {

// Pictures that never change are drawn once, while the program is built, and shipped inside it
// as runs of equal pixels, row after row from the top left: each run its length, then its
// colour. Showing one then needs neither fonts nor an image file.

// The runs of a picture (the build's tools).
std::vector<std::uint32_t> PictureRuns(const QImage& picture);

// Where the written source puts its runs: "const std::uint32_t <name>[]" and
// "const std::size_t <name>Size" in the namespace, after including the header that declares
// them.
struct RunsSource {
  std::string writer, header, nameSpace, name;
};
// Writes the runs as C++ source; false when the file cannot be written.
bool WritePictureRunsSource(const char* path, const std::vector<std::uint32_t>& runs,
                            const RunsSource& source);

// One of several pictures a tool draws into one source: the runs' name and the drawing.
struct NamedPicture {
  std::string name;
  std::function<QImage()> draw;
};

// The whole of a build tool that draws one picture and writes its runs: "TOOL OUTPUT.cpp".
// Qt starts on the offscreen platform before draw runs; the status is the tool's.
int RunPictureTool(int argc, char** argv, const RunsSource& source,
                   const std::function<QImage()>& draw);
// As above for several pictures, each under its own name (source.name is not used).
int RunPictureTool(int argc, char** argv, const RunsSource& source,
                   const std::vector<NamedPicture>& pictures);

// The runs painted into the top left corner of an image of 32-bit pixels at least as large;
// the runs fill rows this many pixels wide.
void PaintPictureRuns(QImage& image, std::span<const std::uint32_t> runs, int width);

}  // namespace zanbar::entry::ui
