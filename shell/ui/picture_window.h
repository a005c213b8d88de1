// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string_view>

#include "entry/core/form_design.h"
#include "entry/core/messages.h"
#include "entry/ui/window_design.h"

namespace zanbar::shell::ui {

class PictureBox;

// The quick-help window frmhelp or the exercise window frmtd: a section's picture, and for
// the exercises, when openMakerPage is given, a line and a button leading to the maker's page.
class PictureWindow : public QWidget {
 public:
  PictureWindow(entry::PictureWindow kind, const std::function<void()>& openMakerPage,
                QWidget* parent = nullptr);

  // Replaces the picture with the file beside the program. A file that is missing or cannot
  // be read leaves the picture empty and tells the pupil which one.
  void ShowFile(std::string_view pictureFile, entry::Messages& messages);

  // The file last asked for, and the picture shown.
  const QString& PictureFile() const { return pictureFile_; }
  const PictureBox& Picture() const { return *picture_; }

  const entry::ui::WindowDesign& Design() const;

 private:
  entry::PictureWindow kind_;
  bool invitation_;  // the line and button leading to the maker's page
  PictureBox* picture_;
  QString pictureFile_;
};

}  // namespace zanbar::shell::ui
