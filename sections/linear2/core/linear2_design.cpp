// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/linear2/core/linear2_design.h"

#include <array>
#include <string_view>

#include "sections/common/core/design_parts.h"

namespace zanbar::sections::linear2 {
namespace {

using entry::Align;
using entry::ControlDesign;
using entry::ControlKind;
using entry::FontDesign;

// Shared by the two notes, Label7 and Label10, which start without text. They differ in colour:
// Label7 sets a green foreground, while Label10 keeps the default one.
constexpr FontDesign NoteFont{"Traditional Arabic", 11.25, true};

// Design order: the order in which clearing meets the boxes; the labels follow.
constexpr std::array Controls = {
    QuickHelpButton("Command6", "one21.gif"),
    ExercisesButton("Command5", "one22.gif"),
    PreviewBox("Text6", 120, 960, 2295),
    Button("Command4", "مسح البيانات", 480, 6000, 1815, ButtonFont),
    CoefficientBox("Text1", 1800, 480, 495),
    CoefficientBox("Text2", 960, 480, 495),
    CoefficientBox("Text3", 120, 480, 495),
    Button("Command3", "اظهار مساقط الحل", 480, 3360, 1815, ButtonFont),
    Button("Command1", " الحل البيانى", 480, 1560, 1815, ButtonFont),
    ControlDesign{.name = "Text4",
                  .text = " ",
                  .left = 360,
                  .top = 2160,
                  .width = 735,
                  .height = 375,
                  .font = PreviewFont,
                  .align = Align::Right},
    Button("Command2", "الحل الجبري", 480, 2760, 1815, ButtonFont),
    SkinLabel("SkinLabel5", " تكوين المعادلة", 840, 120, 1695, 255),
    SkinLabel("SkinLabel2", "=أ", 2280, 480, 375, 375),
    SkinLabel("SkinLabel3", "=ب", 1440, 480, 375, 255),
    SkinLabel("SkinLabel4", "=ج", 600, 480, 375, 375),
    SkinLabel("SkinLabel1", " افرض قيمة س", 1080, 2280, 1335, 255),
    ControlDesign{.name = "Label7",
                  .kind = ControlKind::Label,
                  .left = 2475,
                  .top = 2040,
                  .width = 60,
                  .height = 345,
                  .font = NoteFont,
                  .foreground = entry::Rgb{0, 128, 0}},
    ControlDesign{.name = "Label10",
                  .kind = ControlKind::Label,
                  .left = 2595,
                  .top = 2880,
                  .width = 60,
                  .height = 345,
                  .font = NoteFont},
    CheckButton("Command7", 480, 3960, 1815),
};

// The boxes right to left as the equation reads, then the buttons top down.
constexpr std::array<std::string_view, 12> TabOrder = {
    "Text1",    "Text2",    "Text3",    "Text4", "Command1", "Command2",
    "Command3", "Command7", "Command4", "Text6", "Command6", "Command5"};

// Controls are tied together by name alone: a name in Controls must match its entry in TabOrder
// and its constant in linear2_design.h, or the handlers and the tab order miss the control.
// TabOrder holds the twelve boxes and buttons and leaves out the seven labels. Positions and sizes
// share one unit with the window: Label10 starts at 2595 and is 60 wide, so it ends at 2655,
// inside the width of 2760. A control added further right needs a wider form.
constexpr entry::FormDesign Form{.name = "frmone2",
                                 .caption = "ادخال البيانات",
                                 .width = 2760,
                                 .height = 6780,
                                 .top = 400,
                                 .left = 8550,
                                 .font = {"Arial", 9.75, true},
                                 .controls = Controls,
                                 .tabOrder = TabOrder};

}  // namespace

// Form and the arrays it is built from are constants at namespace scope, so the reference, and
// pointers to controls found through it, stay valid for the whole run. The design is read-only;
// what changes while the window is open, such as texts and enabled buttons, goes through the
// FormPort instead.
const entry::FormDesign& EntryDesign() { return Form; }

}  // namespace zanbar::sections::linear2
