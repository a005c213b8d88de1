// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/ui/class_view_window.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "check/core/slip_table.h"
#include "entry/ui/shown_numbers.h"
#include "output/ui/file_saving.h"
#include "practice/core/knowledge_tracing.h"
#include "practice/ui/working_replay.h"
#include "progress/core/teacher_pin.h"
#include "progress/sql/class_files.h"
#include "progress/sql/open_store.h"
#include "progress/sql/sql_progress_store.h"
#include "sections/common/core/skill_set.h"
#include "sections/section_table.h"
#include "worksheet/ui/printing.h"

namespace zanbar::practice::ui {
namespace {

// Lets a teacher past a PIN page to a class's mastery table, its commonest slips, a chosen pupil's
// workings and the class lists. Unlock opens the view and calls ReadClasses, which fills the class
// boxes and calls Refresh, which reads view_ from the store. The tables, the printed page and the
// exports all draw on that view_, and a table row is an index into its rows. Edits go through
// Change and then ReadClasses, so the screen is read again after each. Without a store the view
// stays empty.
QString ToQt(const std::string& text) { return QString::fromStdString(text); }

// The user's own settings file, where a PIN set on this machine is kept.
QString UserSettingsFile() {
  // This location is the user's bare configuration folder, without a program name, so the zanbar
  // folder is added here and Unlock creates it before writing.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/zanbar/zanbar.conf");
}

// Three bands that differ in lightness as well as hue: dark for mastered, middle for on the
// way, light for not yet; the cell's text says the same in words and numbers.
struct Band {
  // Both colours point to string literals, so a Band can be copied and kept freely.
  const char* background;
  const char* text;
};
// Mastery is tested first, by the same IsMastered that gives the text its tick, so colour and tick
// agree. Below it 0.5 itself is in the middle band and 0.49 in the light one.
Band BandOf(double known) {
  if (IsMastered(known)) return {"#1b5e20", "#ffffff"};
  if (known >= 0.5) return {"#9ccc65", "#000000"};
  return {"#fff3e0", "#000000"};
}

// A mastery cell's text: "✓ 97%" for a mastered skill, "60%" otherwise.
QString MasteryText(double known) {
  char percent[16];
  // Rounded to the nearest whole, so 0.966 shows as 97%. The tick goes by the unrounded value: two
  // cells with the same percentage can differ in it.
  std::snprintf(percent, sizeof percent, "%d%%", static_cast<int>(std::lround(known * 100)));
  return (IsMastered(known) ? QStringLiteral("✓ ") : QString()) + QString::fromLatin1(percent);
}

// A store's message for the pupil, without what it says of the practice.
QString ForTeacher(const char* message) {
  // The ending is cut only when the message really closes with it; other messages come through
  // whole.
  QString text = QString::fromUtf8(message);
  const QString practice = QString::fromUtf8(progress::sql::kPracticeGoesOn);
  if (text.endsWith(practice)) text.chop(practice.size());
  return text;
}

// The text of the class box's first entry. Its data is an empty string, and the code goes by that
// data, not by this text.
constexpr const char* kEveryPupil = "كل التلاميذ";
// Describes the bands of BandOf, on screen and on paper; a change to the bands needs a change
// here.
constexpr const char* kLegend = "✓ أتقن (داكن) · في الطريق (متوسط) · لم يتقن بعد (فاتح)";
constexpr const char* kNeedsHelp = "يحتاج مساعدة";

// A column's heading: the section's Arabic word and the skill's name, or their ids for a
// skill this program no longer has.
QString SkillHeading(const std::string& command, const std::string& id) {
  // Either lookup can fail, and a section may have no skills function, so each is tested before
  // the next is used. The line break between the two parts becomes a br tag in PrintHtml.
  const sections::Section* section = sections::FindSection(command);
  const sections::Skill* skill =
      section && section->skills ? sections::FindSkill(section->skills(), id) : nullptr;
  if (!skill) return ToQt(command) + QLatin1Char('\n') + ToQt(id);
  // The words are views with a length and need not end in a null, so the size is passed along.
  return QString::fromUtf8(section->listWord.data(),
                           static_cast<qsizetype>(section->listWord.size())) +
         QLatin1Char('\n') +
         QString::fromUtf8(skill->name.data(), static_cast<qsizetype>(skill->name.size()));
}

// A slip as the teacher reads it: the section's word and the slip's title, or its key for a
// slip this program no longer names.
QString SlipTitle(const progress::ClassSlip& slip) {
  // The section and the slip fall back separately: a known section with an unknown slip gives the
  // section's word, a colon and the slip's key.
  const sections::Section* section = sections::FindSection(slip.section);
  const QString where = section
                            ? QString::fromUtf8(section->listWord.data(),
                                                static_cast<qsizetype>(section->listWord.size()))
                            : ToQt(slip.section);
  for (const auto& row : check::SlipTable())
    if (row.key == slip.slip)
      return where + QStringLiteral(": ") +
             QString::fromUtf8(row.title.data(), static_cast<qsizetype>(row.title.size()));
  return where + QStringLiteral(": ") + ToQt(slip.slip);
}

// A cell's text as every window shows it: its numbers in reading order and the chosen digits.
QTableWidgetItem* Cell(const QString& text) {
  // The item has no owner yet; the table it is put into takes it over and deletes it.
  auto* item = new QTableWidgetItem(entry::ui::Shown(text.toStdString()));
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

// A table row of cells given in reading order. Qt's rich text lays a table's columns out left to
// right whatever its direction, so the cells are written from the right, as the window shows
// them.
QString RowFromTheRight(QStringList cells) {
  // The list is taken by value, so the caller's order is untouched. Pupil, help and attempts are
  // written as attempts, help and pupil.
  std::reverse(cells.begin(), cells.end());
  return QStringLiteral("<tr>") + cells.join(QString()) + QStringLiteral("</tr>");
}

}  // namespace

// Builds both pages at once. The PIN page is added first, so it has index 0 and shows first; the
// view has index 1, which Unlock and Unlocked rely on. No class is read here: that waits for
// Unlock. The store may be null, and notOpened then carries the reason to show.
ClassViewWindow::ClassViewWindow(std::unique_ptr<progress::sql::SqlProgressStore> store,
                                 const std::string& notOpened, QWidget* parent)
    : QDialog(parent), store_(std::move(store)) {
  setWindowTitle(QStringLiteral("متابعة الفصل"));
  setLayoutDirection(Qt::RightToLeft);
  resize(1000, 700);
  auto* layout = new QVBoxLayout(this);
  pages_ = new QStackedWidget(this);
  layout->addWidget(pages_);

  // The PIN's page.
  auto* lock = new QWidget(pages_);
  auto* lockLayout = new QVBoxLayout(lock);
  // Decides between asking for a PIN and choosing one. With no PIN kept, the second box appears
  // and Unlock compares the two.
  const bool pinSet = !progress::sql::ProgressSetting(QStringLiteral("teacher-pin")).isEmpty();
  auto* askLabel = new QLabel(pinSet ? QStringLiteral("اكتب رقم المعلم السري:")
                                     : entry::ui::Shown("اختر رقمًا سريًا للمعلم (4 إلى 12 رقمًا):"),
                              lock);
  pin_ = new QLineEdit(lock);
  pin_->setEchoMode(QLineEdit::Password);
  pinAgain_ = new QLineEdit(lock);
  pinAgain_->setEchoMode(QLineEdit::Password);
  pinAgain_->setPlaceholderText(QStringLiteral("أعد كتابته"));
  pinAgain_->setVisible(!pinSet);
  open_ = new QPushButton(QStringLiteral("افتح"), lock);
  pinMessage_ = new QLabel(lock);
  // The list's type is spelled out because the widgets are pointers of different classes, from
  // which no common type would be deduced.
  for (QWidget* widget :
       std::initializer_list<QWidget*>{askLabel, pin_, pinAgain_, open_, pinMessage_})
    lockLayout->addWidget(widget);
  lockLayout->addStretch();
  pages_->addWidget(lock);
  connect(open_, &QPushButton::clicked, this, [this] { Unlock(); });
  for (QLineEdit* box : {pin_, pinAgain_})
    connect(box, &QLineEdit::returnPressed, this, [this] { Unlock(); });

  // The view's page.
  auto* view = new QWidget(pages_);
  auto* viewLayout = new QVBoxLayout(view);
  class_ = new QComboBox(view);
  class_->setMinimumWidth(200);
  auto* print = new QPushButton(QStringLiteral("طباعة..."), view);
  print->setToolTip(QStringLiteral("Ctrl+P"));
  auto* pdf = new QPushButton(QStringLiteral("حفظ PDF..."), view);
  auto* csv = new QPushButton(QStringLiteral("تصدير CSV..."), view);
  auto* ods = new QPushButton(QStringLiteral("تصدير ODS..."), view);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("الفصل:"), view));
  top->addWidget(class_);
  top->addStretch();
  for (QPushButton* button : {print, pdf, csv, ods}) top->addWidget(button);
  // Hidden while there is nothing to say; ReadClasses and Refresh show it with a new text if a
  // read fails.
  storeMessage_ = new QLabel(ForTeacher(notOpened.c_str()), view);
  storeMessage_->setVisible(!notOpened.empty());
  storeMessage_->setWordWrap(true);
  auto* legend = new QLabel(QString::fromUtf8(kLegend), view);
  table_ = new QTableWidget(view);
  // Whole rows are selected because a row stands for a pupil, whichever cell is clicked.
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
  slips_ = new QTableWidget(0, 3, view);
  slips_->setHorizontalHeaderLabels(
      {QStringLiteral("الخطأ"), QStringLiteral("عدد التلاميذ"), QStringLiteral("مثال")});
  slips_->horizontalHeader()->setStretchLastSection(true);
  slips_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto* history = new QWidget(view);
  auto* historyLayout = new QVBoxLayout(history);
  historyTitle_ = new QLabel(QStringLiteral("اختر تلميذًا من الجدول لترى حلوله سطرًا سطرًا"), history);
  replay_ =
      new WorkingReplay(history, Qt::Horizontal, QStringLiteral("التمارين التي حلها التلميذ:"));
  historyLayout->addWidget(historyTitle_);
  historyLayout->addWidget(replay_, 1);
  // The tabs' order is used by number: index 1, the pupil's workings, is what the splitter rule
  // and a click in the table refer to.
  lower_ = new QTabWidget(view);
  lower_->addTab(slips_, QStringLiteral("أكثر الأخطاء في الفصل"));
  lower_->addTab(history, QStringLiteral("حلول التلميذ"));
  lower_->addTab(BuildManagement(), QStringLiteral("الفصول والتلاميذ"));
  auto* split = new QSplitter(Qt::Vertical, view);
  split->addWidget(table_);
  split->addWidget(lower_);
  // The sizes below are the starting split; these factors share out later changes in height.
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  split->setSizes({470, 180});
  // A working replayed needs room for its lines: its tab takes at least half the height.
  connect(lower_, &QTabWidget::currentChanged, this, [split](int tab) {
    const QList<int> sizes = split->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    // With heights 470 and 180 the total is 650, and 180 is under 325, so both become 325. A lower
    // part already at half or more is left as the teacher set it. Subtracting gives the odd pixel
    // to the table.
    if (tab == 1 && sizes.value(1) < total / 2) split->setSizes({total - total / 2, total / 2});
  });
  message_ = new QLabel(view);
  message_->setWordWrap(true);
  viewLayout->addLayout(top);
  for (QWidget* widget : std::initializer_list<QWidget*>{storeMessage_, legend, split, message_})
    viewLayout->addWidget(widget);
  pages_->addWidget(view);
  connect(class_, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  // Follows the keyboard as well as the mouse, and passes -1 when no cell is current.
  connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) { ShowHistory(row); });
  // A click also brings the workings forward, while moving with the arrow keys leaves the open tab
  // alone.
  connect(table_, &QTableWidget::cellClicked, this, [this] { lower_->setCurrentIndex(1); });
  connect(print, &QPushButton::clicked, this, [this] { Print(); });
  // The shortcut belongs to the view's page, so it does nothing while the PIN page is showing.
  auto* printKey = new QShortcut(QKeySequence::Print, view);
  connect(printKey, &QShortcut::activated, this, [this] { Print(); });
  connect(pdf, &QPushButton::clicked, this, [this] {
    // No file comes back when the dialog is cancelled, and then nothing is written.
    if (const auto file = output::ui::AskSaveTarget(this, QStringLiteral("PDF (*.pdf)"), "pdf"))
      SavePdf(*file);
  });
  connect(csv, &QPushButton::clicked, this, [this] {
    if (const auto file = output::ui::AskSaveTarget(this, QStringLiteral("CSV (*.csv)"), "csv"))
      Export(*file);
  });
  connect(ods, &QPushButton::clicked, this, [this] {
    // CSV and ODS both end in Export, and the file name is all that differs between the two calls.
    if (const auto file =
            output::ui::AskSaveTarget(this, QStringLiteral("OpenDocument (*.ods)"), "ods"))
      Export(*file);
  });
}

QWidget* ClassViewWindow::BuildManagement() {
  // The window is a parent for the moment; adding the widget as a tab hands it to the tab widget.
  // It is kept in a member so that RefuseManagement can find its controls.
  management_ = new QWidget(this);
  auto* grid = new QGridLayout(management_);
  name_ = new QLineEdit(management_);
  name_->setPlaceholderText(QStringLiteral("اسم فصل أو تلميذ"));
  name_->setMaxLength(static_cast<int>(progress::kLongestName));
  auto* addClass = new QPushButton(QStringLiteral("فصل جديد"), management_);
  auto* rename = new QPushButton(QStringLiteral("تسمية الفصل المختار بهذا الاسم"), management_);
  auto* addPupil = new QPushButton(QStringLiteral("تلميذ جديد في الفصل المختار"), management_);
  // Filled by ReadClasses along with the class box, but without the entry for all pupils, which is
  // no place to move to.
  moveTo_ = new QComboBox(management_);
  auto* move = new QPushButton(QStringLiteral("نقل التلميذ المختار"), management_);
  auto* import = new QPushButton(QStringLiteral("استيراد قائمة أسماء (نص أو CSV)..."), management_);
  refusalLabel_ = new QLabel(management_);
  refusalLabel_->setWordWrap(true);
  refusalLabel_->setStyleSheet(QStringLiteral("color: #b71c1c"));
  refusalLabel_->hide();
  grid->addWidget(new QLabel(QStringLiteral("الاسم:"), management_), 0, 0);
  grid->addWidget(name_, 0, 1, 1, 3);
  grid->addWidget(addClass, 1, 1);
  grid->addWidget(rename, 1, 2);
  grid->addWidget(addPupil, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("إلى الفصل:"), management_), 2, 0);
  grid->addWidget(moveTo_, 2, 1);
  grid->addWidget(move, 2, 2);
  grid->addWidget(import, 2, 3);
  grid->addWidget(refusalLabel_, 3, 0, 1, 4);
  // The empty last row takes the spare height and keeps the controls together at the top.
  grid->setRowStretch(4, 1);
  connect(addClass, &QPushButton::clicked, this, [this] { AddClass(name_->text()); });
  connect(rename, &QPushButton::clicked, this, [this] { RenameClass(name_->text()); });
  connect(addPupil, &QPushButton::clicked, this, [this] { AddPupil(name_->text()); });
  // The row is -1 when no pupil is selected, and MovePupil answers that with a message.
  connect(move, &QPushButton::clicked, this,
          [this] { MovePupil(table_->currentRow(), moveTo_->currentText()); });
  connect(import, &QPushButton::clicked, this, [this] {
    const QString file =
        QFileDialog::getOpenFileName(this, QStringLiteral("قائمة أسماء"), QString(),
                                     QStringLiteral("قوائم الأسماء (*.txt *.csv);;كل الملفات (*)"));
    if (!file.isEmpty()) ImportNames(file);
  });
  return management_;
}

// Deleting store_ needs the full SqlProgressStore type, which this source includes.
ClassViewWindow::~ClassViewWindow() = default;

bool ClassViewWindow::Unlocked() const { return pages_->currentIndex() == 1; }

// Either sets the first PIN or checks the typed one against the kept hash. Each failure returns
// before the page changes, so no class is read until a PIN has been accepted.
bool ClassViewWindow::Unlock() {
  const std::string typed = pin_->text().toStdString();
  // Read again at each try, so a PIN saved after the window was built is the one that counts.
  const QString kept = progress::sql::ProgressSetting(QStringLiteral("teacher-pin"));
  if (kept.isEmpty()) {
    // The shape is checked only when a PIN is being chosen; with one kept, the comparison alone
    // decides.
    if (!progress::IsPinShaped(typed)) {
      pinMessage_->setText(entry::ui::Shown("الرقم السري من 4 إلى 12 رقمًا"));
      return false;
    }
    if (pinAgain_->text() != pin_->text()) {
      pinMessage_->setText(QStringLiteral("الرقمان غير متطابقين"));
      return false;
    }
    // The hash is what gets saved, not the PIN. Hashing can fail, and then nothing is written and
    // the failure is told below.
    const auto hash = progress::HashPin(typed);
    // The folder may not exist yet; if it does, this changes nothing.
    QDir().mkpath(QFileInfo(UserSettingsFile()).path());
    QSettings settings(UserSettingsFile(), QSettings::IniFormat);
    if (hash) settings.setValue(QStringLiteral("progress/teacher-pin"), ToQt(*hash));
    // Writes at once, so that status() below can report a failed write. Without it the settings
    // would be written later, after the teacher had been let in.
    settings.sync();
    if (!hash || settings.status() != QSettings::NoError) {
      pinMessage_->setText(QStringLiteral("تعذر حفظ الرقم السري"));
      return false;
    }
  } else if (!progress::PinMatches(kept.toStdString(), typed)) {
    pinMessage_->setText(QStringLiteral("الرقم السري غير صحيح"));
    pin_->clear();
    return false;
  }
  // Both boxes are emptied so that the digits do not stay on the hidden page.
  pin_->clear();
  pinAgain_->clear();
  pages_->setCurrentIndex(1);
  ReadClasses({});
  return true;
}

// Fills both class boxes from the store, chooses a class and refreshes the view once. If the store
// is null or the read fails, the entry for all pupils is the only one left.
void ClassViewWindow::ReadClasses(const QString& chosen) {
  std::vector<std::string> classes;
  if (store_) {
    try {
      classes = store_->Classes();
    } catch (const progress::StoreFailure& failure) {
      storeMessage_->setText(ForTeacher(failure.what()));
      storeMessage_->show();
    }
  }
  // Clearing and filling the box would each change its index and set off Refresh on a half-filled
  // list. The signals are held back and Refresh is called once at the end.
  class_->blockSignals(true);
  class_->clear();
  moveTo_->clear();
  // The empty data marks all pupils, and ChosenClass returns it as an empty name.
  class_->addItem(QString::fromUtf8(kEveryPupil), QString());
  for (const auto& name : classes) {
    class_->addItem(ToQt(name), ToQt(name));
    moveTo_->addItem(ToQt(name));
  }
  // An empty name is not searched for, because it would match the entry for all pupils.
  const int found = chosen.isEmpty() ? -1 : class_->findData(chosen);
  // The named class if it is there, otherwise the first class, otherwise all pupils. With three
  // classes and no match the box goes to index 1; with no classes it stays at 0.
  class_->setCurrentIndex(found >= 0 ? found : (class_->count() > 1 ? 1 : 0));
  class_->blockSignals(false);
  Refresh();
}

// Reads the entry's data, not its text, so the result is empty for all pupils.
QString ClassViewWindow::ChosenClass() const { return class_->currentData().toString(); }

// Reads the chosen class into view_ and rebuilds both tables from it.
void ClassViewWindow::Refresh() {
  // Emptied before reading, so a failed read leaves an empty table and not another class's pupils
  // under this class's name.
  view_ = {};
  if (store_) {
    try {
      view_ = store_->ReadClassView(ChosenClass().toStdString());
    } catch (const progress::StoreFailure& failure) {
      storeMessage_->setText(ForTeacher(failure.what()));
      storeMessage_->show();
    }
  }
  // PrintHtml takes its columns from the same call on the same view, so paper and screen have them
  // in one order.
  const auto skills = progress::SkillColumns(view_);
  // Clearing removes the cells and headings but keeps the table's size, which is set anew just
  // below.
  table_->clear();
  table_->setRowCount(static_cast<int>(view_.rows.size()));
  table_->setColumnCount(static_cast<int>(skills.size()) + 3);
  // The pupil, whether they need help and their attempts first, where the table never scrolls
  // them out of sight; then a column a skill.
  QStringList header = {QStringLiteral("التلميذ"), QString::fromUtf8(kNeedsHelp),
                        QStringLiteral("المحاولات")};
  for (const auto& [section, skill] : skills) header << SkillHeading(section, skill);
  table_->setHorizontalHeaderLabels(header);
  for (int row = 0; row < static_cast<int>(view_.rows.size()); ++row) {
    const auto& pupil = view_.rows[static_cast<size_t>(row)];
    // Numbered in the chosen digits, where Qt would number the rows in 0–9.
    table_->setVerticalHeaderItem(row, Cell(QString::number(row + 1)));
    table_->setItem(row, 0, Cell(ToQt(pupil.pupil)));
    auto* help = Cell(progress::NeedsHelp(pupil) ? QString::fromUtf8(kNeedsHelp) : QString());
    help->setForeground(QColor(QStringLiteral("#b71c1c")));
    table_->setItem(row, 1, help);
    table_->setItem(row, 2, Cell(QString::number(pupil.attempts)));
    for (int column = 0; column < static_cast<int>(skills.size()); ++column) {
      const auto known = pupil.mastery.find(skills[static_cast<size_t>(column)]);
      // A skill with no mastery entry leaves its cell blank, which is not the same as a low
      // percentage.
      if (known == pupil.mastery.end()) continue;
      auto* cell = Cell(MasteryText(known->second));
      const Band band = BandOf(known->second);
      cell->setBackground(QColor(QString::fromLatin1(band.background)));
      cell->setForeground(QColor(QString::fromLatin1(band.text)));
      cell->setTextAlignment(Qt::AlignCenter);
      // Three fixed columns come first, so skill 0 goes into column 3.
      table_->setItem(row, column + 3, cell);
    }
  }
  table_->resizeColumnsToContents();
  // This table is not cleared: its headings stay, new cells replace the old ones, and rows past
  // the new count are dropped.
  slips_->setRowCount(static_cast<int>(view_.slips.size()));
  for (int row = 0; row < static_cast<int>(view_.slips.size()); ++row) {
    const auto& slip = view_.slips[static_cast<size_t>(row)];
    slips_->setVerticalHeaderItem(row, Cell(QString::number(row + 1)));
    slips_->setItem(row, 0, Cell(SlipTitle(slip)));
    slips_->setItem(row, 1, Cell(QString::number(slip.pupils)));
    slips_->setItem(row, 2, Cell(ToQt(slip.example)));
  }
  slips_->resizeColumnsToContents();
  // Row numbers now refer to the new view, so the workings of the pupil chosen before are taken
  // away.
  ShowHistory(-1);
}

// Shows the workings of the pupil in that row. A row outside the view, -1 among them, or a missing
// store brings back the prompt and an empty replay.
void ClassViewWindow::ShowHistory(int row) {
  if (!store_ || row < 0 || row >= static_cast<int>(view_.rows.size())) {
    historyTitle_->setText(QStringLiteral("اختر تلميذًا من الجدول لترى حلوله سطرًا سطرًا"));
    replay_->SetWorkings({});
    return;
  }
  const std::string& pupil = view_.rows[static_cast<size_t>(row)].pupil;
  try {
    // Read before the title is set, so a failed read does not leave the pupil's name over an empty
    // replay.
    replay_->SetWorkings(store_->Workings(pupil));
    historyTitle_->setText(QStringLiteral("حلول ") + ToQt(pupil));
  } catch (const progress::StoreFailure& failure) {
    replay_->SetWorkings({});
    historyTitle_->setText(ForTeacher(failure.what()));
  }
}

// One label serves all results, each replacing the last. The empty style sheet on success takes
// away the red of an earlier failure.
void ClassViewWindow::Tell(const QString& text, bool failure) {
  message_->setStyleSheet(failure ? QStringLiteral("color: #b71c1c") : QString());
  message_->setText(text);
}

// Turns the management tab off for good, since nothing in this class clears refusal_. The reason
// is also kept for Change, which refuses calls that do not come through the disabled buttons.
void ClassViewWindow::RefuseManagement(const QString& why) {
  refusal_ = why;
  // The search reaches nested widgets too. The label with the reason stays enabled so that it is
  // not greyed out.
  for (QWidget* control : management_->findChildren<QWidget*>())
    if (control != refusalLabel_) control->setEnabled(false);
  refusalLabel_->setText(why);
  refusalLabel_->show();
}

// The way by which all edits reach the store. It checks for a refusal and a missing store first,
// so the functions passed in may use store_ without testing it. A StoreFailure becomes a message
// and false; other exceptions pass through.
bool ClassViewWindow::Change(const std::function<void()>& change, const QString& done) {
  if (!refusal_.isEmpty()) {
    Tell(refusal_, true);
    return false;
  }
  if (!store_) {
    Tell(QStringLiteral("لا يمكن فتح مخزن التقدم"), true);
    return false;
  }
  try {
    change();
  } catch (const progress::StoreFailure& failure) {
    Tell(ForTeacher(failure.what()), true);
    return false;
  }
  Tell(done, false);
  return true;
}

namespace {

// The name typed, or why it cannot be one.
std::optional<std::string> NameTyped(const QString& typed, const char* what, QString& why) {
  // Trims the ends and turns inner runs of spaces into one, so names that differ only in spacing
  // become the same name.
  const QString name = typed.simplified();
  if (name.isEmpty()) {
    why = QStringLiteral("اكتب اسم ") + QString::fromUtf8(what) + QStringLiteral(" أولًا");
    return std::nullopt;
  }
  // The limit is in UTF-8 bytes, while the box's own limit counts characters: ندى is three
  // characters but six bytes, so a name that fits the box can still be too long here.
  if (name.toUtf8().size() > static_cast<qsizetype>(progress::kLongestName)) {
    why = QStringLiteral("الاسم أطول من أن يكون اسمًا");
    return std::nullopt;
  }
  return name.toStdString();
}

}  // namespace

// The common path for edits that take a typed name: check it, run the change, then read the
// classes again. The name is added to the end of done for the message. An empty shown means that
// the new name is itself the class to display.
bool ClassViewWindow::ChangeNamed(const QString& typed, const char* what,
                                  const std::function<void(const std::string&)>& change,
                                  const QString& done, const QString& shown) {
  QString why;
  const auto name = NameTyped(typed, what, why);
  if (!name) {
    Tell(why, true);
    return false;
  }
  if (!Change([&] { change(*name); }, done + ToQt(*name))) return false;
  // Cleared only after success, so a refused name stays in the box to be corrected.
  name_->clear();
  ReadClasses(shown.isEmpty() ? ToQt(*name) : shown);
  return true;
}

bool ClassViewWindow::AddClass(const QString& typed) {
  return ChangeNamed(typed, "الفصل", [this](const std::string& name) { store_->AddClass(name); },
                     QStringLiteral("أضيف الفصل "), {});
}

bool ClassViewWindow::RenameClass(const QString& typed) {
  // Copied before the change, because reading the classes again afterwards moves the box to the
  // new name.
  const std::string chosen = ChosenClass().toStdString();
  if (chosen.empty()) {
    Tell(QStringLiteral("اختر الفصل الذي يتغير اسمه أولًا"), true);
    return false;
  }
  return ChangeNamed(typed, "الفصل الجديد",
                     [&](const std::string& name) { store_->RenameClass(chosen, name); },
                     QStringLiteral("صار اسم الفصل "), {});
}

bool ClassViewWindow::AddPupil(const QString& typed) {
  const std::string chosen = ChosenClass().toStdString();
  return ChangeNamed(
      typed, "التلميذ",
      [&](const std::string& name) {
        // Read inside the change, so that a failing read is reported like any other store failure.
        const auto pupils = store_->Pupils();
        // PutInClass also serves to move a pupil who already exists, so a repeated name would move
        // that pupil instead of adding one. Throwing StoreFailure sends the refusal through
        // Change's usual message.
        if (std::find(pupils.begin(), pupils.end(), name) != pupils.end())
          throw progress::StoreFailure("يوجد تلميذ بهذا الاسم: " + name);
        // With all pupils showing there is no class to join, and the pupil is added without one.
        if (chosen.empty())
          store_->AddPupil(name);
        else
          store_->PutInClass(name, chosen);
      },
      QStringLiteral("أضيف التلميذ "), ChosenClass());
}

bool ClassViewWindow::MovePupil(int row, const QString& className) {
  if (row < 0 || row >= static_cast<int>(view_.rows.size())) {
    Tell(QStringLiteral("اختر تلميذًا من الجدول أولًا"), true);
    return false;
  }
  if (className.isEmpty()) {
    Tell(QStringLiteral("اختر الفصل الذي ينتقل إليه التلميذ"), true);
    return false;
  }
  // A copy, since ReadClasses below replaces the rows this name comes from.
  const std::string pupil = view_.rows[static_cast<size_t>(row)].pupil;
  if (!Change([&] { store_->PutInClass(pupil, className.toStdString()); },
              QStringLiteral("انتقل ") + ToQt(pupil) + QStringLiteral(" إلى الفصل ") + className))
    return false;
  // Stays with the class on show, so a pupil moved to another class disappears from the table.
  ReadClasses(ChosenClass());
  return true;
}

// Returns true only if the whole list went in. False can also follow a partial import, when some
// lines were turned down and the rest were added.
bool ClassViewWindow::ImportNames(const QString& file) {
  const QString chosen = ChosenClass();
  if (chosen.isEmpty()) {
    Tell(QStringLiteral("اختر الفصل الذي تضاف إليه الأسماء أولًا"), true);
    return false;
  }
  std::vector<std::string> problems;
  if (!Change(
          [&] {
            // The path is converted to the file system's own encoding, which matters for names
            // with Arabic letters.
            problems = progress::sql::ImportNameList(*store_, QFile::encodeName(file).toStdString(),
                                                     chosen.toStdString());
          },
          QStringLiteral("أضيفت أسماء القائمة إلى الفصل ") + chosen))
    return false;
  // Done before any problems are told, so the names that were accepted already show in the table.
  ReadClasses(chosen);
  if (problems.empty()) return true;
  QString told = QStringLiteral("لم تضف هذه الأسطر:");
  for (const auto& problem : problems) told += QLatin1Char('\n') + ToQt(problem);
  // Replaces the success message that Change has just put there.
  Tell(told, true);
  return false;
}

// Builds the page from view_ as it stands, without reading the store, so the paper matches the
// screen. Names and examples are escaped because they are typed text.
QString ClassViewWindow::PrintHtml() const {
  const auto skills = progress::SkillColumns(view_);
  const QString chosen = ChosenClass().isEmpty() ? QString::fromUtf8(kEveryPupil) : ChosenClass();
  const QString table =
      QStringLiteral("<table border='1' cellspacing='0' cellpadding='3' width='100%'>");
  QString html = QStringLiteral("<html><body dir='rtl'><h2>متابعة الفصل: ") +
                 chosen.toHtmlEscaped() + QStringLiteral("</h2><p>التاريخ: ") +
                 QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")) +
                 QStringLiteral(" · عدد التلاميذ: ") + QString::number(view_.rows.size()) +
                 QStringLiteral("</p><p>") + QString::fromUtf8(kLegend) + QStringLiteral("</p>") +
                 table;
  QStringList heading = {
      QStringLiteral("<th>التلميذ</th>"),
      QStringLiteral("<th>") + QString::fromUtf8(kNeedsHelp) + QStringLiteral("</th>"),
      QStringLiteral("<th>المحاولات</th>")};
  for (const auto& [section, skill] : skills)
    heading << QStringLiteral("<th>") +
                   SkillHeading(section, skill)
                       .toHtmlEscaped()
                       .replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
                   QStringLiteral("</th>");
  // Rows marked as the table's head are repeated when the table runs over several pages.
  html += QStringLiteral("<thead>") + RowFromTheRight(heading) + QStringLiteral("</thead>");
  for (const auto& pupil : view_.rows) {
    QStringList cells = {
        QStringLiteral("<td>") + ToQt(pupil.pupil).toHtmlEscaped() + QStringLiteral("</td>"),
        QStringLiteral("<td><b>") +
            (progress::NeedsHelp(pupil) ? QString::fromUtf8(kNeedsHelp) : QString()) +
            QStringLiteral("</b></td>"),
        QStringLiteral("<td align='center'>") + QString::number(pupil.attempts) +
            QStringLiteral("</td>")};
    for (const auto& skill : skills) {
      const auto known = pupil.mastery.find(skill);
      if (known == pupil.mastery.end()) {
        // An empty cell has to be written here: without it the cells after it would move over into
        // the wrong skill's column.
        cells << QStringLiteral("<td></td>");
        continue;
      }
      const Band band = BandOf(known->second);
      // The three texts go in with one call, so the percent sign in a text such as 97% is not
      // taken for a place to fill.
      cells << QStringLiteral("<td align='center' bgcolor='%1' style='color:%2'>%3</td>")
                   .arg(QString::fromLatin1(band.background), QString::fromLatin1(band.text),
                        MasteryText(known->second));
    }
    html += RowFromTheRight(cells);
  }
  html += QStringLiteral("</table>");
  // A class with no slips gets no heading and no empty table.
  if (!view_.slips.empty()) {
    html +=
        QStringLiteral("<h3>أكثر الأخطاء في الفصل</h3>") + table + QStringLiteral("<thead>") +
        RowFromTheRight({QStringLiteral("<th>الخطأ</th>"), QStringLiteral("<th>عدد التلاميذ</th>"),
                         QStringLiteral("<th>مثال</th>")}) +
        QStringLiteral("</thead>");
    for (const auto& slip : view_.slips)
      html += RowFromTheRight(
          {QStringLiteral("<td>") + SlipTitle(slip).toHtmlEscaped() + QStringLiteral("</td>"),
           QStringLiteral("<td align='center'>") + QString::number(slip.pupils) +
               QStringLiteral("</td>"),
           QStringLiteral("<td>") + ToQt(slip.example).toHtmlEscaped() + QStringLiteral("</td>")});
    html += QStringLiteral("</table>");
  }
  // Done once over the finished page, so numbers from all the parts follow the chosen digits.
  return entry::ui::ShownHtml(html + QStringLiteral("</body></html>"));
}

// Lays the page out on whatever device it is given, so the printer and the PDF file get the same
// pages.
void ClassViewWindow::PaintPages(QPagedPaintDevice& device) const {
  // The table is wide: the paper lies on its side.
  device.setPageOrientation(QPageLayout::Landscape);
  QTextDocument document;
  // This is a copy of the document's option, so it has to be set back for the direction to count.
  QTextOption option = document.defaultTextOption();
  option.setTextDirection(Qt::RightToLeft);
  document.setDefaultTextOption(option);
  document.setHtml(PrintHtml());
  document.print(&device);
}

bool ClassViewWindow::Print() {
  QString error;
  // Printing is a module loaded on demand. If it cannot be loaded, the view goes on working and
  // the message gives the reason.
  const auto print = worksheet::ui::LoadPrinting(worksheet::ui::PrintingModulePath(), error);
  if (!print) {
    Tell(QStringLiteral("تعذر تحميل جزء الطباعة: ") + error, true);
    return false;
  }
  // The module supplies the device and calls back to have it painted. The true below says that
  // printing was handed over, not that pages came out.
  print([this](QPagedPaintDevice& device) { PaintPages(device); }, this);
  return true;
}

bool ClassViewWindow::SavePdf(const QString& file) {
  // The data goes to a temporary file until commit, so a failed save leaves an existing file as it
  // was.
  QSaveFile output(file);
  bool written = output.open(QIODevice::WriteOnly);
  if (written) {
    // The writer lives only in this block, so it has finished with the output before commit is
    // called.
    QPdfWriter pdf(&output);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // QTextDocument::print leaves its own margin around a document without a page size, so none is
    // asked of the writer.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(300);
    pdf.setCreator(QStringLiteral("zanbar"));
    pdf.setTitle(windowTitle());
    PaintPages(pdf);
  }
  // A file that did not open is not committed, and a commit that fails is told in the same way.
  if (!written || !output.commit()) {
    Tell(QStringLiteral("تعذر كتابة الملف: ") + file, true);
    return false;
  }
  Tell(QStringLiteral("حفظت صفحات الفصل في ") + file, false);
  return true;
}

// Writes the view already read, so the file holds what the table shows, not a later state of the
// store. A StoreFailure from the writing becomes a message and false.
bool ClassViewWindow::Export(const QString& file) {
  try {
    progress::sql::WriteClassFile(view_, file);
  } catch (const progress::StoreFailure& failure) {
    Tell(ForTeacher(failure.what()), true);
    return false;
  }
  Tell(QStringLiteral("صدر الفصل إلى ") + file, false);
  return true;
}

}  // namespace zanbar::practice::ui
