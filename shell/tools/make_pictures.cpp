// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the help, exercise and about pictures from their texts, one PNG for each text with
// Western digits, and one with Arabic-Indic digits in the subfolder arabic-indic:
//   make_pictures SOURCE_FOLDER OUTPUT_FOLDER
// scripts/make-pictures runs it and turns the help and exercise pictures into GIF.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <utility>

#include "shell/tools/text_picture.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_pictures SOURCE_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QDir sources(QString::fromLocal8Bit(argv[1]));
  using zanbar::entry::Digits;
  const QDir western(QString::fromLocal8Bit(argv[2]));
  const QDir arabicIndic(western.filePath(QStringLiteral("arabic-indic")));
  int failures = 0;
  if (!QDir().mkpath(arabicIndic.path())) ++failures;
  for (const QString& name : sources.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
    const auto text = zanbar::shell::tools::ReadPictureText(sources.filePath(name));
    for (const auto& [digits, output] :
         {std::pair{Digits::Western, western}, std::pair{Digits::ArabicIndic, arabicIndic}}) {
      const auto drawn = zanbar::shell::tools::DrawPicture(text, digits);
      const QString target = output.filePath(text.name + ".png");
      if (!drawn.problem.isEmpty() || !drawn.image.save(target)) {
        std::fprintf(
            stderr, "%s: %s\n", qPrintable(name),
            qPrintable(drawn.problem.isEmpty() ? "cannot write " + target : drawn.problem));
        ++failures;
      }
    }
  }
  return failures == 0 ? 0 : 1;
}
