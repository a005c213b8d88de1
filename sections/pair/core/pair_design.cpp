// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/pair/core/pair_design.h"

#include <array>
#include <string_view>

#include "sections/common/core/design_parts.h"

namespace zanbar::sections::pair {
namespace {

using entry::Align;
using entry::ControlDesign;
using entry::ControlKind;

// Design order: the order in which clearing meets the boxes; the labels follow.
constexpr std::array Controls = {
    QuickHelpButton("Command2", "shbka1.gif"),
    ExercisesButton("Command4", "shbka2.gif"),
    PreviewBox("Text6", 240, 1080, 2295),
    // The value boxes take the window's font.
    ControlDesign{.name = "Text2",
                  .text = " ",
                  .left = 240,
                  .top = 600,
                  .width = 615,
                  .height = 375,
                  .align = Align::Centre},
    Button("Command3", "مسح البيانات", 480, 6000, 1815, ButtonFont),
    Button("Command1", " تمثيل الزوج المرتب", 360, 1800, 2055, ButtonFont),
    ControlDesign{.name = "Text1",
                  .text = " ",
                  .left = 1560,
                  .top = 600,
                  .width = 615,
                  .height = 360,
                  .align = Align::Centre},
    ControlDesign{.name = "Label3",
                  .kind = ControlKind::Label,
                  .text = "تكوين الزوج المرتب",
                  .left = 600,
                  .top = 120,
                  .width = 1935,
                  .height = 375,
                  .font = {"Traditional Arabic", 12, true},
                  .align = Align::Right},
    SkinLabel("SkinLabel2", "=س", 2160, 600, 495, 375),
    SkinLabel("SkinLabel3", "=ص", 720, 600, 615, 375),
    ControlDesign{.name = "Label4",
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

// Joins the controls, the tab order and the window's own settings into one constant record. The
// font matters beyond the window itself: Text1 and Text2 name none and take this one, so changing
// it changes how both value boxes look. The two arrays deliberately disagree: clearing meets
// Text6, Text2, Text1, while the focus goes from Text1 to Text2. TabOrder lists the seven boxes
// and buttons and leaves out the four labels, so a control added to one array may need a place in
// the other.
constexpr entry::FormDesign Form{.name = "frmshbka",
                                 .caption = "ادخال البيانات",
                                 .width = 2730,
                                 .height = 6765,
                                 .top = 400,
                                 .left = 8550,
                                 .font = {"Arabic Transparent", 12, true},
                                 .controls = Controls,
                                 .tabOrder = TabOrder};

}  // namespace

// The record is hidden in the unnamed namespace, so other source files reach it only through this
// function. It is constant and has static storage: callers may keep the reference for the whole
// run, but cannot change the layout through it.
const entry::FormDesign& EntryDesign() { return Form; }

}  // namespace zanbar::sections::pair
