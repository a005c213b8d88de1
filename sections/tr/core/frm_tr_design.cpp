/*
 * Describes the window as compile-time data: small builders fill in the fields that controls of
 * one sort share, Controls lists the results, and Form joins that list to the tab order and the
 * window's own measures. Event code addresses boxes and buttons by the names given here, and
 * TabOrder repeats them, so a rename has to be made in each of these places. Labels are left out
 * of TabOrder.
 */
#include "sections/tr/core/frm_tr_design.h"

#include <array>
#include <string_view>

namespace zanbar::sections::tr {
namespace {

using entry::Align;
using entry::ControlKind;
using entry::ControlSpec;
using entry::FontSpec;

// For Command5 and Command4, which are written out field by field because they are square and
// carry a tool tip.
constexpr FontSpec PictureButtonFont{"MS Sans Serif", 9.75};
constexpr FontSpec PreviewFont{"Traditional Arabic", 14.25, true};
constexpr FontSpec CoefficientFont{"Arabic Transparent", 14.25, true};

// The coefficient boxes share one row, so only the name and left edge vary. Text3 at 120 ends at
// 120 + 495 = 615, just past the left edge of its label at 600; the other two pairs meet the same
// way.
constexpr ControlSpec CoefficientBox(std::string_view name, int left) {
  return {.name = name,
          .text = " ",
          .left = left,
          .top = 360,
          .width = 495,
          .height = 330,
          .font = CoefficientFont,
          .align = Align::Right};
}

// Text4 and Text6 differ only in name and height on the form. Both end at 120 + 2415 = 2535,
// inside the form's width of 2760.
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

// No font is named, so the default of ControlSpec applies. At left 720 a button ends at 2535,
// level with the locked boxes.
constexpr ControlSpec Button(std::string_view name, std::string_view caption, int left, int top) {
  return {.name = name,
          .kind = ControlKind::Button,
          .text = caption,
          .left = left,
          .top = top,
          .width = 1815,
          .height = 375};
}

// Width and height are parameters because the labels differ: SkinLabel2 is 375 high, SkinLabel3
// beside it 255.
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

// Design order of the boxes, the order in which clearing meets them; the other controls follow.
constexpr std::array Controls = {
    LockedBox("Text4", 3000),
    LockedBox("Text6", 840),
    CoefficientBox("Text1", 1800),
    CoefficientBox("Text2", 960),
    CoefficientBox("Text3", 120),
    SkinLabel("SkinLabel2", "=أ", 2280, 360, 375, 375),
    SkinLabel("SkinLabel3", "=ب", 1440, 360, 375, 255),
    SkinLabel("SkinLabel4", "=ج", 600, 360, 375, 375),
    SkinLabel("SkinLabel5", " تكوين المعادلة", 840, 120, 1695, 255),
    Button("Command1", "الحل البياني", 720, 1560),
    Button("Command2", "الحل الجبري", 720, 2040),
    SkinLabel("SkinLabel7", "  مجموعة الحل", 1320, 2640, 1215, 255),
    Button("Command3", "مسح البيانات", 480, 5880),
    ControlSpec{.name = "Command5",
                .kind = ControlKind::Button,
                .text = "م",
                .width = 375,
                .height = 375,
                .font = PictureButtonFont,
                .toolTip = "مساعدة سريعة"},
    ControlSpec{.name = "Command4",
                .kind = ControlKind::Button,
                .text = "ت",
                .left = 360,
                .width = 375,
                .height = 375,
                .font = PictureButtonFont,
                .toolTip = "تدريبات"},
};

// The boxes right to left as the equation reads, then the buttons top down.
constexpr std::array<std::string_view, 10> TabOrder = {"Text1",    "Text2",    "Text3", "Command1",
                                                       "Command2", "Command3", "Text6", "Text4",
                                                       "Command5", "Command4"};

// The lowest control, Command3, ends at 5880 + 375 = 6255, which the height of 6795 has to
// contain.
constexpr entry::FormSpec Form{.name = "frmtr",
                               .caption = "ادخال البيانات",
                               .width = 2760,
                               .height = 6795,
                               .top = 400,
                               .left = 8550,
                               .controls = Controls,
                               .tabOrder = TabOrder};

}  // namespace

const entry::FormSpec& Design() { return Form; }

}  // namespace zanbar::sections::tr
