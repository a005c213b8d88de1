/*
 * Describes the two-unknown entry window as constant data, built at compile time from a few
 * helpers for its repeated controls. Two orders are kept apart: the control array decides how
 * clearing walks the boxes, while the tab array decides how the focus moves. Text6 comes before
 * the coefficient boxes in the first, so their clearing rewrites the preview after it was emptied.
 * The window's handlers find controls by the names given here.
 */
#include "sections/one2/core/frm_one2_design.h"

#include <array>
#include <string_view>

namespace zanbar::sections::one2 {
namespace {

using entry::Align;
using entry::ControlKind;
using entry::ControlSpec;
using entry::FontSpec;

constexpr FontSpec ButtonFont{"MS Sans Serif", 8.25};
constexpr FontSpec PictureButtonFont{"MS Sans Serif", 9.75};
// Shared by the preview and Text4, so a change here alters both.
constexpr FontSpec ArabicFont{"Traditional Arabic", 14.25, true};
constexpr FontSpec CoefficientFont{"Arabic Transparent", 14.25, true};
// Used only by Label7 and Label10, which are given no text.
constexpr FontSpec NoteFont{"Traditional Arabic", 11.25, true};

// The three boxes share one row and differ only in name and left edge. Each label begins 15 units
// before its box ends: Text1 spans 1800 to 2295 and SkinLabel2 starts at 2280. Moving a box means
// moving its label by the same amount.
constexpr ControlSpec CoefficientBox(std::string_view name, int left) {
  return {.name = name,
          .text = " ",
          .left = left,
          .top = 480,
          .width = 495,
          .height = 330,
          .font = CoefficientFont,
          .align = Align::Right};
}

// Covers the four wide buttons, which share a column from 480 to 2295 and differ in height on the
// window only. With 375 units each, Command1 at 1560 ends at 1935, clear of Text4 at 2160, and
// Command2 at 2760 ends at 3135, before Command3 at 3360. The two small buttons have their own
// size, font and tool tip and are written out in the array.
constexpr ControlSpec Button(std::string_view name, std::string_view caption, int top) {
  return {.name = name,
          .kind = ControlKind::Button,
          .text = caption,
          .left = 480,
          .top = top,
          .width = 1815,
          .height = 375,
          .font = ButtonFont};
}

// Sets no font of its own, unlike the other helpers here. The text views do not own their
// characters, so pass string literals.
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

// Design order: the order in which clearing meets the boxes; the labels follow.
constexpr std::array Controls = {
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
    ControlSpec{.name = "Text6",
                .kind = ControlKind::LockedBox,
                .text = " ",
                .left = 120,
                .top = 960,
                .width = 2295,
                .height = 495,
                .font = ArabicFont,
                .align = Align::Right,
                .foreground = entry::White,
                .background = entry::PreviewBrown},
    Button("Command4", "مسح البيانات", 6000),
    CoefficientBox("Text1", 1800),
    CoefficientBox("Text2", 960),
    CoefficientBox("Text3", 120),
    Button("Command3", "اظهار مساقط الحل", 3360),
    Button("Command1", " الحل البيانى", 1560),
    ControlSpec{.name = "Text4",
                .text = " ",
                .left = 360,
                .top = 2160,
                .width = 735,
                .height = 375,
                .font = ArabicFont,
                .align = Align::Right},
    Button("Command2", "الحل الجبري", 2760),
    SkinLabel("SkinLabel5", " تكوين المعادلة", 840, 120, 1695, 255),
    SkinLabel("SkinLabel2", "=أ", 2280, 480, 375, 375),
    SkinLabel("SkinLabel3", "=ب", 1440, 480, 375, 255),
    SkinLabel("SkinLabel4", "=ج", 600, 480, 375, 375),
    SkinLabel("SkinLabel1", " افرض قيمة س", 1080, 2280, 1335, 255),
    ControlSpec{.name = "Label7",
                .kind = ControlKind::Label,
                .left = 2475,
                .top = 2040,
                .width = 60,
                .height = 345,
                .font = NoteFont,
                .foreground = entry::Rgb{0, 128, 0}},
    ControlSpec{.name = "Label10",
                .kind = ControlKind::Label,
                .left = 2595,
                .top = 2880,
                .width = 60,
                .height = 345,
                .font = NoteFont},
};

// The boxes right to left as the equation reads, then the buttons top down.
constexpr std::array<std::string_view, 11> TabOrder = {
    "Text1",    "Text2",    "Text3", "Text4",    "Command1", "Command2",
    "Command3", "Command4", "Text6", "Command6", "Command5"};

// Both arrays must be declared above. The tab order holds the eleven boxes and buttons and omits
// the seven labels, so a new box or button needs an entry in each array and a larger size for
// TabOrder.
constexpr entry::FormSpec Form{.name = "frmone2",
                               .caption = "ادخال البيانات",
                               .width = 2760,
                               .height = 6780,
                               .top = 400,
                               .left = 8550,
                               .font = {"Arial", 9.75, true},
                               .controls = Controls,
                               .tabOrder = TabOrder};

}  // namespace

// Hands out the one constant record by reference; it lives as long as the program.
const entry::FormSpec& Design() { return Form; }

}  // namespace zanbar::sections::one2
