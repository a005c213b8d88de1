// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zanbar::entry {

struct Rgb {
  uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The brown-red of the locked preview and result boxes.
inline constexpr Rgb PreviewBrown{128, 64, 64};
inline constexpr Rgb White{255, 255, 255};

enum class ControlKind { TextBox, LockedBox, Button, Label, SkinLabel };
enum class Align { Default, Left, Right, Centre };

// The picture window a button shows: the section's quick help or its exercises.
enum class PictureWindow { None, QuickHelp, Exercises };

struct FontDesign {
  std::string_view family;  // the window's own font name; the shell maps it to an installed font
  double points = 0;        // 0: the window's font
  bool bold = false;
};

// One control of a window as designed: places in twips, relative to the client area.
struct ControlDesign {
  std::string_view name;
  ControlKind kind = ControlKind::TextBox;
  std::string_view text;  // caption, or a text box's initial text
  int left = 0, top = 0, width = 0, height = 0;
  FontDesign font{};
  Align align = Align::Default;
  bool rightToLeft = true;
  std::optional<Rgb> foreground{};
  std::optional<Rgb> background{};
  std::string_view toolTip{};
  // A picture button's window and the picture file, beside the program, that it shows there.
  PictureWindow picture = PictureWindow::None;
  std::string_view pictureFile{};
  // The button opens the window where the pupil's own working is checked line by line.
  bool opensCheck = false;
};

// A child window as designed. Controls are listed in design order, the order in which a
// sweep over the window's controls meets them.
struct FormDesign {
  std::string_view name;
  std::string_view caption;
  int width = 0, height = 0;  // outer size, twips
  int top = -1, left = -1;    // where the load handler places it; -1: not placed
  FontDesign font{};
  std::span<const ControlDesign> controls;
  std::span<const std::string_view> tabOrder;
};

const ControlDesign* FindControl(const FormDesign& form, std::string_view name);

}  // namespace zanbar::entry
