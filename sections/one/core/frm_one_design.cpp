/*
 * Lays out the one-unknown entry window as compile-time data: helpers build the repeated controls,
 * one array fixes their order, another the tab sequence, and a single form record ties them
 * together for Design to hand out. Text6 stands before the coefficient boxes in the control array,
 * so clearing empties it first and each emptied coefficient then rewrites it. Control names are
 * the strings the window's handlers compare against, so a rename here must be made there too.
 */
#include "sections/one/core/frm_one_design.h"

#include <array>
#include <string_view>

namespace zanbar::sections::one {
namespace {

using entry::Align;
using entry::ControlKind;
using entry::ControlSpec;
using entry::FontSpec;

constexpr FontSpec PictureButtonFont{"MS Sans Serif", 9.75};
constexpr FontSpec PreviewFont{"Traditional Arabic", 14.25, true};
constexpr FontSpec CoefficientFont{"Arabic Transparent", 14.25, true};

// Only the left edge differs between the three boxes, which run right to left as Text1, Text2,
// Text3. Each box's label starts 15 units inside its right edge: Text3 ends at 120 + 495 = 615 and
// SkinLabel4 starts at 600, so a box and its label must move together.
constexpr ControlSpec CoefficientBox(std::string_view name, int left) {
  return {.name = name,
          .text = " ",
          .left = left,
          .top = 720,
          .width = 495,
          .height = 330,
          .font = CoefficientFont,
          .align = Align::Right};
}

// No font or alignment is set, so these labels take the defaults of ControlSpec. Designated
// initialisers must keep the order in which the struct declares its fields.
constexpr ControlSpec SkinLabel(std::string_view name, std::string_view caption, int left, int top,
                                int width, int height) {
  return {.name = name,
          .kind = ControlKind::SkinLabel,
          .text = caption,
          .left = left,
          .top = top,
          .width = width,
          .height = height};
}

// Design order: the order in which clearing meets the boxes.
constexpr std::array Controls = {
    ControlSpec{.name = "Command4",
                .kind = ControlKind::Button,
                .text = "ت",
                .left = 360,
                .width = 375,
                .height = 375,
                .font = PictureButtonFont,
                .toolTip = "تدريبات"},
    ControlSpec{.name = "Command2",
                .kind = ControlKind::Button,
                .text = "م",
                .width = 375,
                .height = 375,
                .font = PictureButtonFont,
                .toolTip = "مساعدة سريعة"},
    ControlSpec{.name = "Text6",
                .kind = ControlKind::LockedBox,
                .text = " ",
                .left = 120,
                .top = 1080,
                .width = 2415,
                .height = 495,
                .font = PreviewFont,
                .align = Align::Right,
                .foreground = entry::White,
                .background = entry::PreviewBrown},
    ControlSpec{.name = "Command3",
                .kind = ControlKind::Button,
                .text = "مسح البيانات",
                .left = 480,
                .top = 5880,
                .width = 1815,
                .height = 375},
    CoefficientBox("Text3", 120),
    CoefficientBox("Text2", 960),
    CoefficientBox("Text1", 1920),
    ControlSpec{.name = "Command1",
                .kind = ControlKind::Button,
                .text = "الحل الجبرى",
                .left = 360,
                .top = 1680,
                .width = 1935,
                .height = 375},
    SkinLabel("SkinLabel2", "=أ", 2400, 720, 375, 375),
    SkinLabel("SkinLabel3", "=ب", 1440, 720, 375, 255),
    SkinLabel("SkinLabel4", "=ج", 600, 720, 375, 375),
    SkinLabel("SkinLabel5", " تكوين المعادلة", 960, 480, 1695, 255),
};

// Names all controls except the four labels. The size is explicit: a ninth name would not compile,
// but a dropped one would leave an empty entry at the end.
constexpr std::array<std::string_view, 8> TabOrder = {"Text1",    "Text2", "Text3",    "Command1",
                                                      "Command3", "Text6", "Command2", "Command4"};

// Must follow Controls and TabOrder, which it refers to.
constexpr entry::FormSpec Form{.name = "frmone",
                               .caption = "ادخال البيانات",
                               .width = 2730,
                               .height = 6795,
                               .top = 400,
                               .left = 8550,
                               .controls = Controls,
                               .tabOrder = TabOrder};

}  // namespace

// The record has static storage, so the reference stays valid for the whole run.
const entry::FormSpec& Design() { return Form; }

}  // namespace zanbar::sections::one
