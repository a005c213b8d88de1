// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/ui/class_view_window.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

#include "practice/core/knowledge_tracing.h"
#include "progress/core/teacher_pin.h"
#include "progress/sql/open_store.h"
#include "progress/sql/sql_progress_store.h"
#include "sections/common/core/skill_set.h"
#include "sections/section_table.h"

namespace zanbar::practice::ui {
namespace {

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

// The user's own settings file, where a PIN set on this machine is kept.
QString UserSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/zanbar/zanbar.conf");
}

// Three bands that differ in lightness as well as hue: dark for mastered, middle for on the
// way, light for not yet; the cell's text says the same in words and numbers.
struct Band {
  const char* background;
  const char* text;
};
Band BandOf(double known) {
  if (IsMastered(known)) return {"#1b5e20", "#ffffff"};
  if (known >= 0.5) return {"#9ccc65", "#000000"};
  return {"#fff3e0", "#000000"};
}

// A column's heading: the section's Arabic word and the skill's name, or their ids for a
// skill this program no longer has.
QString SkillHeading(const std::string& command, const std::string& id) {
  const sections::Section* section = sections::FindSection(command);
  const sections::Skill* skill =
      section && section->skills ? sections::FindSkill(section->skills(), id) : nullptr;
  if (!skill) return ToQt(command) + QLatin1Char('\n') + ToQt(id);
  return QString::fromUtf8(section->listWord.data(),
                           static_cast<qsizetype>(section->listWord.size())) +
         QLatin1Char('\n') +
         QString::fromUtf8(skill->name.data(), static_cast<qsizetype>(skill->name.size()));
}

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

}  // namespace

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
  const bool pinSet = !progress::sql::ProgressSetting(QStringLiteral("teacher-pin")).isEmpty();
  auto* askLabel = new QLabel(pinSet ? QStringLiteral("اكتب رقم المعلم السري:")
                                     : QStringLiteral("اختر رقمًا سريًا للمعلم (4 إلى 12 رقمًا):"),
                              lock);
  pin_ = new QLineEdit(lock);
  pin_->setEchoMode(QLineEdit::Password);
  pinAgain_ = new QLineEdit(lock);
  pinAgain_->setEchoMode(QLineEdit::Password);
  pinAgain_->setPlaceholderText(QStringLiteral("أعد كتابته"));
  pinAgain_->setVisible(!pinSet);
  open_ = new QPushButton(QStringLiteral("افتح"), lock);
  pinMessage_ = new QLabel(lock);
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
  storeMessage_ = new QLabel(ToQt(notOpened), view);
  storeMessage_->setVisible(!notOpened.empty());
  auto* legend =
      new QLabel(QStringLiteral("✓ أتقن (داكن) · في الطريق (متوسط) · لم يتقن بعد (فاتح)"), view);
  table_ = new QTableWidget(view);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  slips_ = new QTableWidget(0, 3, view);
  slips_->setHorizontalHeaderLabels(
      {QStringLiteral("الخطأ"), QStringLiteral("عدد التلاميذ"), QStringLiteral("مثال")});
  slips_->horizontalHeader()->setStretchLastSection(true);
  history_ = new QPlainTextEdit(view);
  history_->setReadOnly(true);
  auto* lower = new QSplitter(Qt::Horizontal, view);
  lower->addWidget(slips_);
  lower->addWidget(history_);
  auto* split = new QSplitter(Qt::Vertical, view);
  split->addWidget(table_);
  split->addWidget(lower);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 1);
  for (QWidget* widget : std::initializer_list<QWidget*>{class_, storeMessage_, legend, split})
    viewLayout->addWidget(widget);
  pages_->addWidget(view);
  connect(class_, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) { ShowHistory(row); });
}

ClassViewWindow::~ClassViewWindow() = default;

bool ClassViewWindow::Unlocked() const { return pages_->currentIndex() == 1; }

bool ClassViewWindow::Unlock() {
  const std::string typed = pin_->text().toStdString();
  const QString kept = progress::sql::ProgressSetting(QStringLiteral("teacher-pin"));
  if (kept.isEmpty()) {
    if (!progress::IsPinShaped(typed)) {
      pinMessage_->setText(QStringLiteral("الرقم السري من 4 إلى 12 رقمًا"));
      return false;
    }
    if (pinAgain_->text() != pin_->text()) {
      pinMessage_->setText(QStringLiteral("الرقمان غير متطابقين"));
      return false;
    }
    const auto hash = progress::HashPin(typed);
    QDir().mkpath(QFileInfo(UserSettingsFile()).path());
    QSettings settings(UserSettingsFile(), QSettings::IniFormat);
    if (hash) settings.setValue(QStringLiteral("progress/teacher-pin"), ToQt(*hash));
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
  pin_->clear();
  pinAgain_->clear();
  pages_->setCurrentIndex(1);
  class_->blockSignals(true);
  class_->clear();
  class_->addItem(QStringLiteral("كل التلاميذ"), QString());
  if (store_) {
    try {
      for (const auto& name : store_->Classes()) class_->addItem(ToQt(name), ToQt(name));
    } catch (const progress::StoreFailure& failure) {
      storeMessage_->setText(ToQt(failure.what()));
      storeMessage_->show();
    }
  }
  class_->setCurrentIndex(class_->count() > 1 ? 1 : 0);
  class_->blockSignals(false);
  Refresh();
  return true;
}

void ClassViewWindow::Refresh() {
  view_ = {};
  if (store_) {
    try {
      view_ = store_->ReadClassView(class_->currentData().toString().toStdString());
    } catch (const progress::StoreFailure& failure) {
      storeMessage_->setText(ToQt(failure.what()));
      storeMessage_->show();
    }
  }
  const auto skills = progress::SkillColumns(view_);
  table_->clear();
  table_->setRowCount(static_cast<int>(view_.rows.size()));
  table_->setColumnCount(static_cast<int>(skills.size()) + 3);
  QStringList header = {QStringLiteral("التلميذ")};
  for (const auto& [section, skill] : skills) header << SkillHeading(section, skill);
  header << QStringLiteral("المحاولات") << QStringLiteral("يحتاج مساعدة");
  table_->setHorizontalHeaderLabels(header);
  for (int row = 0; row < static_cast<int>(view_.rows.size()); ++row) {
    const auto& pupil = view_.rows[static_cast<size_t>(row)];
    table_->setItem(row, 0, Cell(ToQt(pupil.pupil)));
    for (int column = 0; column < static_cast<int>(skills.size()); ++column) {
      const auto known = pupil.mastery.find(skills[static_cast<size_t>(column)]);
      if (known == pupil.mastery.end()) continue;
      char percent[16];
      std::snprintf(percent, sizeof percent, "%d%%",
                    static_cast<int>(std::lround(known->second * 100)));
      auto* cell = Cell((IsMastered(known->second) ? QStringLiteral("✓ ") : QString()) +
                        QString::fromLatin1(percent));
      const Band band = BandOf(known->second);
      cell->setBackground(QColor(QString::fromLatin1(band.background)));
      cell->setForeground(QColor(QString::fromLatin1(band.text)));
      cell->setTextAlignment(Qt::AlignCenter);
      table_->setItem(row, column + 1, cell);
    }
    table_->setItem(row, static_cast<int>(skills.size()) + 1,
                    Cell(QString::number(pupil.attempts)));
    auto* help = Cell(progress::NeedsHelp(pupil) ? QStringLiteral("يحتاج مساعدة") : QString());
    help->setForeground(QColor(QStringLiteral("#b71c1c")));
    table_->setItem(row, static_cast<int>(skills.size()) + 2, help);
  }
  table_->resizeColumnsToContents();
  slips_->setRowCount(static_cast<int>(view_.slips.size()));
  for (int row = 0; row < static_cast<int>(view_.slips.size()); ++row) {
    const auto& slip = view_.slips[static_cast<size_t>(row)];
    slips_->setItem(row, 0, Cell(ToQt(slip.section) + QLatin1Char(' ') + ToQt(slip.slip)));
    slips_->setItem(row, 1, Cell(QString::number(slip.pupils)));
    slips_->setItem(row, 2, Cell(ToQt(slip.example)));
  }
  history_->clear();
}

void ClassViewWindow::ShowHistory(int row) {
  history_->clear();
  if (!store_ || row < 0 || row >= static_cast<int>(view_.rows.size())) return;
  const std::string& pupil = view_.rows[static_cast<size_t>(row)].pupil;
  QString text = QStringLiteral("تاريخ ") + ToQt(pupil) + QLatin1Char('\n');
  try {
    for (const auto& exercise : store_->Workings(pupil)) {
      text += QLatin1Char('\n') + ToQt(exercise.section) + QLatin1Char(' ') +
              ToQt(exercise.exercise) + QLatin1Char('\n');
      for (const auto& event : exercise.events)
        if (event.kind == progress::EventKind::Line || event.kind == progress::EventKind::Click)
          text += QStringLiteral("  ") + ToQt(event.mark) + QLatin1Char(' ') + ToQt(event.text) +
                  QLatin1Char('\n');
    }
  } catch (const progress::StoreFailure& failure) {
    text += ToQt(failure.what());
  }
  history_->setPlainText(text);
}

}  // namespace zanbar::practice::ui
