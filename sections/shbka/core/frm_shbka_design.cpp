/*
 * Holds the layout of the pair entry window as compile-time data: a table of controls, a tab order
 * and the form record that joins them. Design hands out that one record, and nothing here runs or
 * changes at run time. The order of the control table has a meaning of its own, apart from the tab
 * order, so moving a row changes more than the look of the source.
 */
#include "sections/shbka/core/frm_shbka_design.h"

#include <array>
#include <string_view>

namespace zanbar::sections::shbka {
namespace {

using entry::Align;
using entry::ControlKind;
using entry::ControlSpec;
using entry::FontSpec;

// For the buttons with a written-out caption, Command1 and Command3; the one-letter Command2 and
// Command4 take the larger font below.
constexpr FontSpec ButtonFont{"MS Sans Serif", 8.25};
constexpr FontSpec PictureButtonFont{"MS Sans Serif", 9.75};

// Fixes the top at 600, level with both value boxes, so a label differs only in caption, left edge
// and width. Each stands to the right of its box: Text1 ends at 1560 + 615 = 2175 and its label
// starts at 2160.
constexpr ControlSpec SkinLabel(std::string_view name, std::string_view caption, int left,
                                int width) {
  // Designated initialisers must follow the order in which ControlSpec declares its fields; those
  // left out keep their defaults.
  return {.name = name,
          .kind = ControlKind::SkinLabel,
          .text = caption,
          .left = left,
          .top = 600,
          .width = width,
          .height = 375};
}

// Design order: the order in which clearing meets the boxes; the labels follow.
constexpr std::array Controls = {
    ControlSpec{.name = "Command2",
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
    ControlSpec{.name = "Text6",
                .kind = ControlKind::LockedBox,
                .text = " ",
                .left = 240,
                .top = 1080,
                .width = 2295,
                .height = 495,
                .font = {"Traditional Arabic", 14.25, true},
                .align = Align::Right,
                .foreground = entry::White,
                .background = entry::PreviewBrown},
    // The value boxes take the window's font.
    ControlSpec{.name = "Text2",
                .text = " ",
                .left = 240,
                .top = 600,
                .width = 615,
                .height = 375,
                .align = Align::Centre},
    ControlSpec{.name = "Command3",
                .kind = ControlKind::Button,
                .text = "مسح البيانات",
                .left = 480,
                .top = 6000,
                .width = 1815,
                .height = 375,
                .font = ButtonFont},
    ControlSpec{.name = "Command1",
                .kind = ControlKind::Button,
                .text = " تمثيل الزوج المرتب",
                .left = 360,
                .top = 1800,
                .width = 2055,
                .height = 375,
                .font = ButtonFont},
    ControlSpec{.name = "Text1",
                .text = " ",
                .left = 1560,
                .top = 600,
                .width = 615,
                .height = 360,
                .align = Align::Centre},
    ControlSpec{.name = "Label3",
                .kind = ControlKind::Label,
                .text = "تكوين الزوج المرتب",
                .left = 600,
                .top = 120,
                .width = 1935,
                .height = 375,
                .font = {"Traditional Arabic", 12, true},
                .align = Align::Right},
    SkinLabel("SkinLabel2", "=س", 2160, 495),
    SkinLabel("SkinLabel3", "=ص", 720, 615),
    ControlSpec{.name = "Label4",
                .kind = ControlKind::Label,
                .text = " ",
                .left = 1275,
                .top = 960,
                .width = 105,
                .height = 330,
                .font = {"Arabic Transparent", 14.25},
                .align = Align::Centre},
};

// The pair as it reads, x then y, then the buttons top down.
constexpr std::array<std::string_view, 7> TabOrder = {"Text1", "Text2",    "Command1", "Command3",
                                                      "Text6", "Command2", "Command4"};

// The controls must fit inside this size: the rightmost edge is SkinLabel2 at 2160 + 495 = 2655 of
// 2730, the lowest is Command3 at 6000 + 375 = 6375 of 6765. The tab order refers to controls by
// name, so renaming one means changing both tables. It lists seven of the eleven controls; the
// four labels are not in it.
constexpr entry::FormSpec Form{.name = "frmshbka",
                               .caption = "ادخال البيانات",
                               .width = 2730,
                               .height = 6765,
                               .top = 400,
                               .left = 8550,
                               .font = {"Arabic Transparent", 12, true},
                               .controls = Controls,
                               .tabOrder = TabOrder};

}  // namespace

// The record has static storage, so the reference stays valid for the whole run.
const entry::FormSpec& Design() { return Form; }

}  // namespace zanbar::sections::shbka
