// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "entry/core/form_design.h"

// The controls the entry windows share, as designed; each window passes what differs.
namespace zanbar::sections {

inline constexpr entry::FontDesign ButtonFont{"MS Sans Serif", 8.25};
inline constexpr entry::FontDesign PictureButtonFont{"MS Sans Serif", 9.75};
inline constexpr entry::FontDesign PreviewFont{"Traditional Arabic", 14.25, true};
inline constexpr entry::FontDesign CoefficientFont{"Arabic Transparent", 14.25, true};

// A box for one coefficient; it starts blank-marked.
constexpr entry::ControlDesign CoefficientBox(std::string_view name, int left, int top, int width) {
  return {.name = name,
          .text = " ",
          .left = left,
          .top = top,
          .width = width,
          .height = 330,
          .font = CoefficientFont,
          .align = entry::Align::Right};
}

// A locked box showing the equation or result, white on brown.
constexpr entry::ControlDesign PreviewBox(std::string_view name, int left, int top, int width) {
  return {.name = name,
          .kind = entry::ControlKind::LockedBox,
          .text = " ",
          .left = left,
          .top = top,
          .width = width,
          .height = 495,
          .font = PreviewFont,
          .align = entry::Align::Right,
          .foreground = entry::White,
          .background = entry::PreviewBrown};
}

// A caption button; an empty font takes the window's.
constexpr entry::ControlDesign Button(std::string_view name, std::string_view caption, int left,
                                      int top, int width, entry::FontDesign font = {}) {
  return {.name = name,
          .kind = entry::ControlKind::Button,
          .text = caption,
          .left = left,
          .top = top,
          .width = width,
          .height = 375,
          .font = font};
}

constexpr entry::ControlDesign SkinLabel(std::string_view name, std::string_view caption, int left,
                                         int top, int width, int height) {
  return {.name = name,
          .kind = entry::ControlKind::SkinLabel,
          .text = caption,
          .left = left,
          .top = top,
          .width = width,
          .height = height};
}

// The two picture buttons in the window's top corner: quick help ("م") and exercises ("ت").
constexpr entry::ControlDesign PictureButton(std::string_view name, std::string_view caption,
                                             int left, std::string_view toolTip,
                                             entry::PictureWindow picture,
                                             std::string_view pictureFile) {
  return {.name = name,
          .kind = entry::ControlKind::Button,
          .text = caption,
          .left = left,
          .width = 375,
          .height = 375,
          .font = PictureButtonFont,
          .toolTip = toolTip,
          .picture = picture,
          .pictureFile = pictureFile};
}

// The button that opens "تحقق من حلي", where the pupil's own working is checked.
constexpr entry::ControlDesign CheckButton(std::string_view name, int left, int top, int width) {
  entry::ControlDesign button = Button(name, "تحقق من حلي", left, top, width, ButtonFont);
  button.toolTip = "اكتب حلك سطرا سطرا ليتحقق البرنامج من كل سطر";
  button.opensCheck = true;
  return button;
}

constexpr entry::ControlDesign QuickHelpButton(std::string_view name,
                                               std::string_view pictureFile) {
  return PictureButton(name, "م", 0, "مساعدة سريعة", entry::PictureWindow::QuickHelp, pictureFile);
}

constexpr entry::ControlDesign ExercisesButton(std::string_view name,
                                               std::string_view pictureFile) {
  return PictureButton(name, "ت", 360, "تدريبات", entry::PictureWindow::Exercises, pictureFile);
}

}  // namespace zanbar::sections
