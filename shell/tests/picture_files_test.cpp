// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "sections/section_table.h"
#include "shell/core/window_id.h"
#include "shell/tests/section_windows.h"

namespace zanbar::shell {
namespace {

// Pins down, for each section, which two controls open a picture and which file each of them
// names. The test finds a row's section by its command word, builds that section's form and walks
// its controls, so it compares design data and never opens a picture file. Each section needs one
// row here: the size check fails as soon as a section is added without its row.
struct PictureButtons {
  std::string_view section;  // its command word
  const char* quickHelpButton;
  const char* quickHelpFile;
  const char* exercisesButton;
  const char* exercisesFile;
};

constexpr PictureButtons kPictureButtons[] = {
    {sections::linear::kCommand, "Command2", "one1.gif", "Command4", "one2.gif"},
    {sections::linear2::kCommand, "Command6", "one21.gif", "Command5", "one22.gif"},
    {sections::system::kCommand, "Command6", "two1.gif", "Command5", "two2.gif"},
    {sections::quadratic::kCommand, "Command5", "tr1.gif", "Command4", "tr2.gif"},
    {sections::pair::kCommand, "Command2", "shbka1.gif", "Command4", "shbka2.gif"},
};

// Every section's "م" and "ت" buttons, and no other button, name the section's pictures.
TEST(PictureButtons, EachSectionShowsItsOwnHelpAndExercisePictures) {
  ASSERT_EQ(sections::AllSections().size(), std::size(kPictureButtons));
  for (const auto& row : kPictureButtons) {
    SCOPED_TRACE(std::string(row.section));
    const sections::Section* section = sections::FindSection(row.section);
    ASSERT_NE(section, nullptr);
    const auto form = section->makeForm();
    int pictureButtons = 0;
    for (const auto& control : form->Design().controls) {
      if (control.picture == entry::PictureWindow::None) continue;
      ++pictureButtons;
      // A picture control that does not open QuickHelp is held to the exercises columns.
      const bool quickHelp = control.picture == entry::PictureWindow::QuickHelp;
      EXPECT_EQ(control.name, quickHelp ? row.quickHelpButton : row.exercisesButton);
      EXPECT_EQ(control.pictureFile, quickHelp ? row.quickHelpFile : row.exercisesFile);
      EXPECT_EQ(control.text, quickHelp ? "م" : "ت");
      EXPECT_EQ(control.left, quickHelp ? 0 : 360);
    }
    // A missing button would simply never be visited by the loop, so only this count catches it.
    EXPECT_EQ(pictureButtons, 2);
  }
}

}  // namespace
}  // namespace zanbar::shell
