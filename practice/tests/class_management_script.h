// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>

#include "practice/ui/class_view_window.h"

namespace zanbar::practice::testing {

// A teacher managing a class in «متابعة الفصل», the same on any engine: the window is open on a
// store where the class "الأول أ" has سارة, عمر and ليلى. Each step is taken as the buttons take
// it and its answer checked; the classes and pupils it leaves are told in the test.
inline void ManageTheClassAsScripted(ui::ClassViewWindow& window, const QTemporaryDir& folder) {
  const QString list = folder.filePath("names.csv");
  {
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A heading, a name twice, a quoted name with its other fields, and a line too long.
    file.write("\xEF\xBB\xBFالاسم,العمر\r\nهدى,7\r\n\"يوسف\",8\r\nهدى\r\n" + QByteArray(200, 'x') +
               "\r\n");
  }
  struct Step {
    const char* what;
    std::function<bool()> take;
    bool done;
    const char* told;  // a part of the message
  };
  const Step steps[] = {
      {"an empty class name", [&] { return window.AddClass("  "); }, false, "اكتب اسم الفصل"},
      {"a class already there", [&] { return window.AddClass("الأول أ"); }, false,
       "يوجد فصل بهذا الاسم"},
      {"a new class", [&] { return window.AddClass("الثاني"); }, true, "أضيف الفصل"},
      {"a pupil already there", [&] { return window.AddPupil("سارة"); }, false,
       "يوجد تلميذ بهذا الاسم"},
      {"an empty pupil's name", [&] { return window.AddPupil(""); }, false, "اكتب اسم التلميذ"},
      {"a new pupil", [&] { return window.AddPupil(" خالد "); }, true, "أضيف التلميذ"},
      {"a name another class has", [&] { return window.RenameClass("الأول أ"); }, false,
       "يوجد فصل بهذا الاسم"},
      {"a new name", [&] { return window.RenameClass("الثاني ب"); }, true, "الثاني ب"},
      {"a list that is not there",
       [&] { return window.ImportNames(folder.filePath("missing.txt")); }, false,
       "الملف غير موجود"},
      {"a list with a line too long", [&] { return window.ImportNames(list); }, false, "السطر 5"},
      {"back to the first class",
       [&] {
         window.ClassChoice()->setCurrentIndex(window.ClassChoice()->findText("الأول أ"));
         return window.ClassChoice()->currentText() == "الأول أ";
       },
       true, "السطر 5"},
      {"no pupil chosen", [&] { return window.MovePupil(-1, "الثاني ب"); }, false, "اختر تلميذًا"},
      {"a pupil moved", [&] { return window.MovePupil(0, "الثاني ب"); }, true, "انتقل سارة"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    EXPECT_EQ(step.take(), step.done);
    EXPECT_TRUE(window.Message()->text().contains(QString::fromUtf8(step.told)))
        << window.Message()->text().toStdString();
  }
  // Left in the first class: عمر and ليلى, by name.
  ASSERT_EQ(window.Table()->rowCount(), 2);
  EXPECT_EQ(window.Table()->item(0, 0)->text(), "عمر");
  EXPECT_EQ(window.Table()->item(1, 0)->text(), "ليلى");
}

}  // namespace zanbar::practice::testing
