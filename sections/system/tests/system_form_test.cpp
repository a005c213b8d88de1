#include "sections/system/core/system_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "entry/core/number_text.h"
#include "sections/common/tests/design_checks.h"
#include "sections/common/tests/section_window.h"
#include "sections/system/core/preview.h"
#include "sections/system/core/system_design.h"

namespace zanbar::sections::system {
namespace {

using Window = testing::SectionWindow<SystemForm>;

bool Ran(const Window& w, std::string_view box) {
  return std::find(w.changes().begin(), w.changes().end(), box) != w.changes().end();
}

TEST(FrmTwoPreview, JoinsTheRawTextsWithoutSpecialForms) {
  struct Case {
    const char *a, *b, *c, *expected;
  };
  const Case cases[] = {
      {"2", "-3", "7", "2س+(-3)ص=7"},       {"1", "1", "0", "1س+(1)ص=0"},
      {"0", "0", "5", "0س+(0)ص=5"},         {"3", " ", " ", "3س+( )ص= "},
      {"2.5abc", "x", "", "2.5abcس+(x)ص="}, {"", "", "", "س+()ص="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + "|" + c.b + "|" + c.c);
    EXPECT_EQ(Preview(c.a, c.b, c.c), c.expected);
  }
}

TEST(SystemForm, FreshWindowIsBlankMarkedWithZeroState) {
  Window w;
  EXPECT_EQ(w.model.TextBoxes(),
            (std::vector<std::string_view>{"Text9", "Text8", "Text7", "Text1", "Text2", "Text3",
                                           "Text4", "Text6", "Text5"}));
  for (auto box : w.model.TextBoxes()) EXPECT_EQ(w.Text(box), entry::BlankMark);
  EXPECT_TRUE(w.changes().empty());
  const auto& s = w.form.State();
  for (double value : {s.a1, s.b1, s.c1, s.a2, s.b2, s.c2}) EXPECT_EQ(value, 0.0);
  for (float value : {s.NX, s.DX, s.NY, s.DY}) EXPECT_EQ(value, 0.0f);
}

TEST(SystemForm, LoadDisablesTheProjectionsAndOffersEveryCommand) {
  Window w;
  w.form.Load(w.model, w.fakes.ports);
  EXPECT_FALSE(w.model.Enabled("Command3"));
  const std::vector<std::string> expected = {"mnusetb on",    "mnuimage on",  "mnusavetext on",
                                             "mnucls on",     "\"copy1\" on", "\"copy2\" on",
                                             "\"list\" on",   "\"cls\" on",   "\"help\" on",
                                             "\"zanbar\" on", "list on"};
  EXPECT_EQ(w.fakes.host.log, expected);
  EXPECT_TRUE(w.changes().empty());
}

TEST(SystemForm, EachBoxReadsItsEquationLenientlyAndPreviewsOnlyThatEquation) {
  struct Case {
    const char* box;
    const char* text;
    double SectionState::*coefficient;
    double expected;
    const char* preview;
    const char* text7;
    const char* text8;
  };
  const Case cases[] = {
      {"Text1", "2.5abc", &SectionState::a1, 2.5, "Text7", "2.5abcس+( )ص= ", " "},
      {"Text2", "-1", &SectionState::b1, -1, "Text7", " س+(-1)ص= ", " "},
      {"Text3", "س", &SectionState::c1, 0, "Text7", " س+( )ص=س", " "},
      {"Text4", " 12", &SectionState::a2, 12, "Text8", " ", " 12س+( )ص= "},
      {"Text5", "-.5", &SectionState::b2, -0.5, "Text8", " ", " س+(-.5)ص= "},
      {"Text6", "3س", &SectionState::c2, 3, "Text8", " ", " س+( )ص=3س"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + "=" + c.text);
    Window w;
    w.Type(c.box, c.text);
    EXPECT_EQ(w.form.State().*c.coefficient, c.expected);
    EXPECT_EQ(w.Text("Text7"), c.text7);
    EXPECT_EQ(w.Text("Text8"), c.text8);
    EXPECT_EQ(w.changes(), (std::vector<std::string>{c.box, c.preview}));
  }
}

TEST(SystemForm, AnEditRereadsAllThreeCoefficientsOfItsEquation) {
  Window w;
  w.Type("Text1", "2");
  w.Type("Text2", "1");
  w.Type("Text4", "1");
  w.form.State().a1 = 9;  // as a solve would have stored it
  w.Type("Text3", "5");
  const auto& s = w.form.State();
  EXPECT_EQ(s.a1, 2);
  EXPECT_EQ(s.b1, 1);
  EXPECT_EQ(s.c1, 5);
  EXPECT_EQ(s.a2, 1);
  EXPECT_EQ(w.Text("Text7"), "2س+(1)ص=5");
}

TEST(SystemForm, ClearEmptiesInDesignOrderThenBlankMarksTheResult) {
  Window w;
  w.form.Load(w.model, w.fakes.ports);
  w.fakes.host.log.clear();
  const char* typed[][2] = {{"Text1", "2"}, {"Text2", "1"},  {"Text3", "5"},
                            {"Text4", "1"}, {"Text5", "-1"}, {"Text6", "1"}};
  for (auto [box, text] : typed) w.Type(box, text);
  w.model.SetText("Text9", "{(2،  1)}");
  w.form.State().NX = 6;
  w.window.ForgetChanges();

  w.Click("Command4");

  const std::vector<std::string> order = {"Text9", "Text8", "Text7", "Text1", "Text7", "Text2",
                                          "Text7", "Text3", "Text7", "Text4", "Text8", "Text6",
                                          "Text8", "Text5", "Text8", "Text9"};
  EXPECT_EQ(w.changes(), order);
  for (auto [box, text] : typed) EXPECT_EQ(w.Text(box), "");
  EXPECT_EQ(w.Text("Text7"), "س+()ص=");
  EXPECT_EQ(w.Text("Text8"), "س+()ص=");
  EXPECT_EQ(w.Text("Text9"), entry::BlankMark);
  const auto& s = w.form.State();
  for (double value : {s.a1, s.b1, s.c1, s.a2, s.b2, s.c2}) EXPECT_EQ(value, 0.0);
  EXPECT_EQ(s.NX, 6.0f);
  EXPECT_FALSE(w.model.Enabled("Command3"));
  EXPECT_TRUE(w.fakes.Untouched());
}

TEST(SystemForm, ASecondClearRereadsOnlyTheEquationThatWasEdited) {
  Window w;
  w.Click("Command4");
  w.Type("Text2", "4");
  w.form.State().a2 = 9;
  w.window.ForgetChanges();

  w.Click("Command4");

  EXPECT_EQ(w.Text("Text7"), "س+()ص=");
  EXPECT_EQ(w.Text("Text8"), "");
  EXPECT_EQ(w.form.State().b1, 0.0);
  EXPECT_EQ(w.form.State().a2, 9.0);
  EXPECT_FALSE(Ran(w, "Text4"));
  EXPECT_EQ(w.Text("Text9"), entry::BlankMark);
}

TEST(FrmTwoDesign, MatchesTheWindowAsDrawn) {
  testing::ExpectSoundEntryDesign(EntryDesign());
  EXPECT_EQ(EntryDesign().name, "frmtwo");
  EXPECT_EQ(EntryDesign().width, 2730);
  EXPECT_EQ(EntryDesign().height, 6810);
  EXPECT_EQ(EntryDesign().font.family, "Tahoma");
  for (auto box : {"Text7", "Text8", "Text9"})
    EXPECT_EQ(entry::FindControl(EntryDesign(), box)->kind, entry::ControlKind::LockedBox);
  EXPECT_EQ(entry::FindControl(EntryDesign(), "SkinLabel7")->text, "  مجموعة الحل");
}

}  // namespace
}  // namespace zanbar::sections::system
