// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/core/form_model.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "entry/core/number_text.h"

namespace zanbar::entry {
namespace {

// A small window: a preview box first in design order, then two boxes whose change
// handler rewrites it, and a button that is no text box.
constexpr std::array controls = {
    ControlDesign{.name = "Text6", .kind = ControlKind::LockedBox, .text = " "},
    ControlDesign{.name = "Command1", .kind = ControlKind::Button, .text = "go"},
    ControlDesign{.name = "Text2", .text = " "},
    ControlDesign{.name = "Text1", .text = " "},
};
const FormDesign form{.name = "frmtest", .controls = controls};

TEST(ClearTextBoxes, EmptiesInDesignOrderAndRunsEachChangeAtOnce) {
  std::vector<std::string> log;
  FormModel model(form);
  model.SetChangeHandler([&](std::string_view box) {
    log.push_back(std::string(box) + "=" + model.Text(box));
    if (box != "Text6")
      model.SetText("Text6", "[" + model.Text("Text1") + model.Text("Text2") + "]");
  });
  model.SetText("Text1", "4");
  log.clear();

  ClearTextBoxes(model);

  // Text6 is cleared first, then each coefficient box rewrites it as it changes.
  const std::vector<std::string> expected = {"Text6=", "Text2=", "Text6=[4]", "Text1=", "Text6=[]"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(model.Text("Text6"), "[]");

  // A second clear changes no coefficient box, so the preview stays empty.
  log.clear();
  ClearTextBoxes(model);
  EXPECT_EQ(log, std::vector<std::string>{"Text6="});
  EXPECT_EQ(model.Text("Text6"), "");
}

TEST(FormModel, StartsWithDesignedTextsAndRunsChangeOnlyOnDifference) {
  int changes = 0;
  FormModel model(form, [&](std::string_view) { ++changes; });
  EXPECT_EQ(model.Text("Text1"), BlankMark);
  EXPECT_EQ(model.TextBoxes(), (std::vector<std::string_view>{"Text6", "Text2", "Text1"}));
  model.SetText("Text1", " ");
  EXPECT_EQ(changes, 0);
  model.SetText("Text1", "2");
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(model.Enabled("Command1"));
  model.SetEnabled("Command1", false);
  EXPECT_FALSE(model.Enabled("Command1"));
  EXPECT_THROW(model.Text("Text9"), std::out_of_range);
}

}  // namespace
}  // namespace zanbar::entry
