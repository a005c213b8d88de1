// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zanbar::entry {

// The program's title, shown on message boxes that name no title of their own.
inline constexpr std::string_view ApplicationTitle = "زنبار فى الرياضيات";

// Messages several sections show.
// "Make sure the data were entered correctly": a box that holds no number, or a result out of
// range.
inline constexpr std::string_view kCheckTheData = "يجب التأكد من ادخال البيانات بصورة سليمة";
// "No equation can be formed": both unknowns' coefficients are zero.
inline constexpr std::string_view kNoEquation = "لا يمكن تكوين معادلة";

// The two kinds of modal message box. The windows, the command line and the tests each
// provide their own.
class Messages {
 public:
  virtual ~Messages() = default;
  // The text with one OK button and the application's title.
  virtual void ShowMessage(std::string_view text) = 0;
  // The text aligned right with Yes and No under the given title; true for Yes.
  virtual bool AskYesNo(std::string_view text, std::string_view title) = 0;
};

}  // namespace zanbar::entry
