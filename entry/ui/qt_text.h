// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <string>
#include <string_view>

#include "entry/core/form_design.h"

namespace zanbar::entry::ui {

// Converts text, colours and lengths between the program's own types and Qt's. Text crosses as
// UTF-8 with its length passed along, so a view needs no closing NUL; a QColor's alpha is dropped.
inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQt(const QString& text) { return text.toUtf8().toStdString(); }

inline QColor ToQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

inline Rgb FromQColor(const QColor& colour) {
  return Rgb{static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
             static_cast<uint8_t>(colour.blue())};
}

// Window places and sizes are designed in twips, 15 to a pixel.
constexpr int TwipsPerPixel = 15;
// Rounds lengths from zero up to the nearest pixel: 22 twips give 1, 23 give 2.
constexpr int Px(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }

}  // namespace zanbar::entry::ui
