// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>

namespace zanbar::shell::ui {

inline constexpr int IntroPictureWidth = 400;
inline constexpr int IntroPictureHeight = 223;

// The introductory picture as drawn while building (DrawIntroPicture).
QImage IntroPicture();

// Its runs of equal pixels, written by shell/tools/make_intro_picture.
extern const std::uint32_t IntroPictureRuns[];
extern const std::size_t IntroPictureRunsSize;

}  // namespace zanbar::shell::ui
