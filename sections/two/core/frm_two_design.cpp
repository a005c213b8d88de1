/*
 * Describes the two-equation window as compile-time data: builders supply what controls of one
 * sort share, Controls collects them, and Form adds the tab order and the window's measures.
 * Controls and TabOrder hold different orders on purpose of use: Text6 precedes Text5 in the first
 * and follows it in the second, so neither can be derived from the other. The names are also the
 * keys that the event code uses, and a rename must reach all three places.
 */
#include "sections/two/core/frm_two_design.h"

#include <array>
#include <string_view>

namespace zanbar::sections::two {
namespace {

using entry::Align;
using entry::ControlKind;
using entry::ControlSpec;
using entry::FontSpec;

constexpr FontSpec ButtonFont{"MS Sans Serif", 8.25};
// Used by the two square buttons, Command6 and Command5, which bypass Button() because their size,
// font and tool tip differ from the rest.
constexpr FontSpec PictureButtonFont{"MS Sans Serif", 9.75};
constexpr FontSpec PreviewFont{"Traditional Arabic", 14.25, true};
constexpr FontSpec CoefficientFont{"Arabic Transparent", 14.25, true};

// The top is a parameter because there is one row of boxes per equation, at 480 and 1680. The
// preview boxes are the same 1200 apart, at 840 and 2040, so moving one row means moving its
// preview and labels too. A box in the first row ends at 480 + 330 = 810, 30 above its preview.
constexpr ControlSpec CoefficientBox(std::string_view name, int left, int top) {
  return {.name = name,
          .text = " ",
          .left = left,
          .top = top,
          .width = 430,
          .height = 330,
          .font = CoefficientFont,
          .align = Align::Right};
}

// Text7, Text8 and Text9 share everything but name and top. Text8 ends at 2040 + 495 = 2535, which
// leaves 105 before the first button at 2640.
constexpr ControlSpec LockedBox(std::string_view name, int top) {
  return {.name = name,
          .kind = ControlKind::LockedBox,
          .text = " ",
          .left = 120,
          .top = top,
          .width = 2415,
          .height = 495,
          .font = PreviewFont,
          .align = Align::Right,
          .foreground = entry::White,
          .background = entry::PreviewBrown};
}

// The buttons form one column, so left is fixed. Command1, Command2 and Command3 stand 480 apart
// (2640, 3120, 3600), leaving 480 - 375 = 105 between them.
constexpr ControlSpec Button(std::string_view name, std::string_view caption, int top) {
  return {.name = name,
          .kind = ControlKind::Button,
          .text = caption,
          .left = 480,
          .top = top,
          .width = 1695,
          .height = 375,
          .font = ButtonFont};
}

// Sets no font, unlike the other builders here. The size is passed in because headings and
// coefficient labels differ in width and height.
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

// Design order: the order in which clearing meets the boxes; the remaining labels follow.
constexpr std::array Controls = {
    SkinLabel("SkinLabel9", "المعادلة الاولى", 1440, 240, 1095, 255),
    ControlSpec{.name = "Command6",
                .kind = ControlKind::Button,
                .text = "م",
                .width = 375,
                .height = 375,
                .font = PictureButtonFont,
                .toolTip = "مساعدة سريعة"},
    ControlSpec{.name = "Command5",
                .kind = ControlKind::Button,
                .text = "ت",
                .left = 360,
                .width = 375,
                .height = 375,
                .font = PictureButtonFont,
                .toolTip = "تدريبات"},
    LockedBox("Text9", 4440),
    SkinLabel("SkinLabel7", "  مجموعة الحل", 1440, 4200, 1215, 255),
    LockedBox("Text8", 2040),
    LockedBox("Text7", 840),
    Button("Command4", "مسح البيانات", 6000),
    Button("Command2", "الحل الجبري", 3120),
    Button("Command1", " الحل البياني", 2640),
    Button("Command3", "اظهار مساقط الحل", 3600),
    CoefficientBox("Text1", 1920, 480),
    CoefficientBox("Text2", 960, 480),
    CoefficientBox("Text3", 120, 480),
    CoefficientBox("Text4", 1920, 1680),
    CoefficientBox("Text6", 120, 1680),
    CoefficientBox("Text5", 960, 1680),
    SkinLabel("SkinLabel8", " تكوين المعادلتين", 840, 0, 1695, 255),
    SkinLabel("SkinLabel2", "=أ1", 2280, 480, 375, 375),
    SkinLabel("SkinLabel3", "=ب1", 1440, 480, 375, 255),
    SkinLabel("SkinLabel4", "=ج1", 480, 480, 375, 375),
    SkinLabel("SkinLabel10", "المعادلة الثانية", 1440, 1440, 1095, 255),
    SkinLabel("SkinLabel1", "=أ2", 2280, 1680, 375, 375),
    SkinLabel("SkinLabel5", "=ب2", 1440, 1680, 375, 255),
    SkinLabel("SkinLabel6", "=ج2", 480, 1680, 375, 375),
};

// Both equations' boxes right to left as they read, then the buttons top down.
constexpr std::array<std::string_view, 15> TabOrder = {
    "Text1",    "Text2",    "Text3", "Text4", "Text5", "Text6",    "Command1", "Command2",
    "Command3", "Command4", "Text7", "Text8", "Text9", "Command6", "Command5"};

// The width of 2730 has to hold the rightmost labels, which end at 2280 + 375 = 2655 and 1440 +
// 1215 = 2655.
constexpr entry::FormSpec Form{.name = "frmtwo",
                               .caption = "ادخال البيانات",
                               .width = 2730,
                               .height = 6810,
                               .top = 400,
                               .left = 8550,
                               .font = {"Tahoma", 9.75, true},
                               .controls = Controls,
                               .tabOrder = TabOrder};

}  // namespace

const entry::FormSpec& Design() { return Form; }

}  // namespace zanbar::sections::two
