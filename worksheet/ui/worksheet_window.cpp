// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/ui/worksheet_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <thread>

#include "entry/ui/qt_text.h"
#include "output/ui/file_saving.h"
#include "worksheet/core/exercise_list.h"
#include "worksheet/core/worksheet_order.h"
#include "worksheet/ui/printing.h"
#include "worksheet/ui/worksheet_files.h"
#include "worksheet/ui/worksheet_pages.h"

namespace zanbar::worksheet::ui {
namespace {

using entry::ui::FromQt;
using entry::ui::ToQt;

// An A4 page at the screen's 96 dots an inch, and the width it is shown at: wide enough to
// read the exercises' numbers.
constexpr int kPageWidth = 794, kPageHeight = 1123, kShownWidth = 440;
constexpr int kDotsPerMetre = 3780;  // 96 dots an inch

QString Arabic(const char* text) { return QString::fromUtf8(text); }

QString JoinedProblems(const std::vector<std::string>& problems) {
  QStringList lines;
  for (const auto& problem : problems) lines << ToQt(problem);
  return lines.join('\n');
}

// The parts the teacher may choose, in the order of the parts box.
constexpr std::pair<const char*, WorksheetParts> kPartChoices[] = {
    {"الكل: صفحات التلاميذ والإجابات والمفتاح", {true, true, true}},
    {"صفحات التلاميذ", {true, false, false}},
    {"قائمة الإجابات", {false, true, false}},
    {"مفتاح الإجابة", {false, false, true}},
};

// The first page only, into a picture.
class FirstPageTarget : public PageTarget {
 public:
  FirstPageTarget() : page_(kPageWidth, kPageHeight, QImage::Format_RGB32) {
    // Pages takes its millimetre from the device's resolution, so the picture must carry 96 dots
    // an inch: 210 mm then come to 210 * 96 / 25.4 = 793.7 of its 794 pixels.
    page_.setDotsPerMeterX(kDotsPerMetre);
    page_.setDotsPerMeterY(kDotsPerMetre);
    page_.fill(Qt::white);
  }
  QPaintDevice& Device() override { return page_; }
  // The refusal sets done_ in Pages when the first page is full, so the rows after it are not laid
  // out.
  bool NextPage() override { return false; }
  const QImage& Page() const { return page_; }

 private:
  QImage page_;
};

}  // namespace

WorksheetWindow::WorksheetWindow(entry::Messages& messages, QWidget* parent)
    : QDialog(parent), messages_(messages) {
  setObjectName(QStringLiteral("frmworksheet"));
  setWindowTitle(Arabic("ورقة عمل"));
  setLayoutDirection(Qt::RightToLeft);
  BuildControls();
}

WorksheetWindow::~WorksheetWindow() = default;

void WorksheetWindow::BuildControls() {
  section_ = new QComboBox(this);
  // The items stand in the order of SectionsWithExercises, because ChosenSection uses the box's
  // index in that list.
  for (const sections::Section* section : SectionsWithExercises())
    section_->addItem(ToQt(section->menuCaption), ToQt(section->command));
  level_ = new QComboBox(this);
  levelTold_ = new QLabel(this);
  levelTold_->setWordWrap(true);
  // Connected before ListLevels fills the box, so the first level's text is shown at once;
  // levelTold_ has to exist by then.
  connect(level_, &QComboBox::currentIndexChanged, this, [this] { TellLevel(); });
  ListLevels();
  connect(section_, &QComboBox::currentIndexChanged, this, [this] { ListLevels(); });
  count_ = new QSpinBox(this);
  count_->setRange(kFewestExercises, kMostExercises);
  count_->setValue(10);
  seed_ = new QLineEdit(QString::number(QRandomGenerator::global()->bounded(1, 100000)), this);
  // Eighteen digits at most fit a 64-bit number, as Answered reads it. An emptied box is still
  // possible and reads as 0.
  seed_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,18}")), seed_));
  fromList_ = new QCheckBox(Arabic("من قائمة في ملف:"), this);
  listFile_ = new QLineEdit(this);
  auto* browse = new QPushButton(Arabic("اختيار..."), this);
  connect(browse, &QPushButton::clicked, this, [this] { ChooseListFile(); });
  auto* listRow = new QHBoxLayout;
  listRow->addWidget(listFile_);
  listRow->addWidget(browse);
  versions_ = new QSpinBox(this);
  versions_->setRange(1, kMostVersions);
  versions_->setToolTip(Arabic("نماذج من المستوى نفسه لا تتكرر فيها التمارين"));
  title_ = new QLineEdit(Arabic(kDefaultTitle), this);
  parts_ = new QComboBox(this);
  for (const auto& [caption, parts] : kPartChoices) parts_->addItem(Arabic(caption));

  auto* form = new QFormLayout;
  form->addRow(Arabic("القسم:"), section_);
  form->addRow(Arabic("المستوى:"), level_);
  form->addRow(QString(), levelTold_);
  form->addRow(Arabic("عدد التمارين:"), count_);
  form->addRow(Arabic("رقم الورقة:"), seed_);
  form->addRow(Arabic("عدد النماذج:"), versions_);
  form->addRow(fromList_, listRow);
  form->addRow(Arabic("عنوان الورقة:"), title_);
  form->addRow(Arabic("ما يكتب:"), parts_);

  auto* buttons = new QHBoxLayout;
  const std::pair<const char*, std::function<void()>> actions[] = {
      {"معاينة", [this] { MakeWorksheet(); }},
      {"حفظ...", [this] { SaveWorksheet(); }},
      {"طباعة...", [this] { PrintWorksheet(); }}};
  for (const auto& [caption, run] : actions) {
    auto* button = new QPushButton(Arabic(caption), this);
    connect(button, &QPushButton::clicked, this, run);
    buttons->addWidget(button);
    choices_.push_back(button);
  }
  progress_ = new QProgressBar(this);
  progress_->setVisible(false);
  cancel_ = new QPushButton(Arabic("إلغاء"), this);
  cancel_->setVisible(false);
  // The button only raises the flag; the work is handed the flag to stop by, and Answered then
  // throws the result away.
  connect(cancel_, &QPushButton::clicked, this, [this] { cancelled_ = true; });
  auto* progressRow = new QHBoxLayout;
  progressRow->addWidget(progress_);
  progressRow->addWidget(cancel_);
  firstPage_ = new QLabel(this);
  // Multiplied before divided, in whole numbers: 440 * 1123 / 794 = 622, the height of the page at
  // this width.
  firstPage_->setFixedSize(kShownWidth, kShownWidth * kPageHeight / kPageWidth);
  firstPage_->setFrameShape(QFrame::Box);

  for (QWidget* choice :
       std::initializer_list<QWidget*>{section_, level_, count_, seed_, versions_, fromList_,
                                       listFile_, browse, title_, parts_})
    choices_.push_back(choice);
  // The choices, and beside them the first page, as tall as a screen allows.
  auto* choices = new QVBoxLayout;
  choices->addLayout(form);
  choices->addLayout(buttons);
  choices->addLayout(progressRow);
  choices->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(firstPage_, 0, Qt::AlignTop);
}

void WorksheetWindow::ChooseSection(const sections::Section& section) {
  const int index = section_->findData(ToQt(section.command));
  // A section without exercises is not in the box: findData gives -1 and the choice stays as it
  // was.
  if (index >= 0) section_->setCurrentIndex(index);
}

const sections::Section& WorksheetWindow::ChosenSection() const {
  return *SectionsWithExercises().at(static_cast<size_t>(section_->currentIndex()));
}

WorksheetParts WorksheetWindow::ChosenParts() const {
  // The box lists kPartChoices in order, so its index picks the parts. With nothing chosen the
  // index is -1, which is held to 0, all parts.
  return kPartChoices[std::clamp(parts_->currentIndex(), 0, int(std::size(kPartChoices)) - 1)]
      .second;
}

// The chosen section's levels, by name; the level chosen before stays chosen where the section
// has it.
void WorksheetWindow::ListLevels() {
  // The number is read before clear drops it. For a number the new section lacks, findData gives
  // -1 and max turns it into 0, the first level.
  const QVariant chosen = level_->currentData();
  level_->clear();
  for (const sections::ExerciseLevel& level : ChosenSection().exercises().levels)
    level_->addItem(ToQt(level.name), level.number);
  level_->setCurrentIndex(std::max(0, level_->findData(chosen)));
}

// What the chosen level's exercises are, from its row.
void WorksheetWindow::TellLevel() {
  // Clearing the box in ListLevels also brings control here, with no level in it; a null level
  // leaves the text empty.
  const sections::ExerciseLevel* level =
      sections::FindLevel(ChosenSection().exercises(), level_->currentData().toInt());
  levelTold_->setText(level ? ToQt(level->told) : QString());
}

void WorksheetWindow::ChooseListFile() {
  const QString chosen = QFileDialog::getOpenFileName(this, Arabic("قائمة التمارين"), QString(),
                                                      Arabic("نص (*.txt);;كل الملفات (*)"));
  if (chosen.isEmpty()) return;
  listFile_->setText(chosen);
  fromList_->setChecked(true);
}

// The inputs are locked during a run because AnswerAway keeps handling events, and a changed box
// would no longer match the worksheet being made.
void WorksheetWindow::SetBusy(bool busy) {
  busy_ = busy;
  for (QWidget* choice : choices_) choice->setEnabled(!busy);
  progress_->setVisible(busy);
  cancel_->setVisible(busy);
  progress_->setValue(0);
}

// Runs the work on a thread of its own while the window goes on answering the teacher: the
// progress bar follows it, and the cancel button stops it.
AnsweredWorksheet WorksheetWindow::AnswerAway(
    const std::function<AnsweredWorksheet(const Progress&, const std::atomic<bool>*)>& work) {
  // A cancel from an earlier run must not stop this one, so the flag is cleared before the worker
  // starts.
  cancelled_ = false;
  SetBusy(true);
  QEventLoop waiting;
  AnsweredWorksheet answered;
  // The work waits for the window to take each step in: it never runs ahead of what the
  // teacher sees, and stops at the next exercise once cancelled.
  const Progress progress = [this](int done, int total) {
    // Called on the worker's thread. The bar is the context, so the lambda runs on the window's
    // thread, where widgets must be touched, and the worker waits for it. It needs the loop below
    // to be running: joining the worker without it would deadlock.
    QMetaObject::invokeMethod(
        progress_,
        [bar = progress_, done, total] {
          bar->setMaximum(total);
          bar->setValue(done);
        },
        Qt::BlockingQueuedConnection);
  };
  // answered is written by the worker and read here only after join. quit is queued, not called:
  // if the work ends before exec begins, the event waits in the queue and still ends the loop.
  std::thread worker([&] {
    answered = work(progress, &cancelled_);
    QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
  });
  // User input is still handled, so the cancel button and closeEvent get through while this
  // function waits.
  waiting.exec(QEventLoop::ExcludeSocketNotifiers);
  worker.join();
  SetBusy(false);
  return answered;
}

// The exercises chosen, answered; nothing when there is no exercise to show.
std::optional<AnsweredWorksheet> WorksheetWindow::Answered(int version) {
  // refusal and title are filled in by the worker and read only once AnswerAway has returned,
  // after the join. Widgets are read before the work starts, as the worker may not touch them.
  std::optional<std::string> refusal;
  std::string title = kDefaultTitle;
  AnsweredWorksheet answered;
  if (fromList_->isChecked()) {
    const std::string path = QFile::encodeName(listFile_->text()).toStdString();
    answered = AnswerAway([&](const Progress& progress, const std::atomic<bool>* stop) {
      ExerciseList list = ReadExerciseListFile(path);
      if (!list.refusal.empty()) {
        refusal = list.refusal;
        return AnsweredWorksheet{};
      }
      // The list's first comment is the sheet's title.
      if (!list.title.empty()) title = list.title;
      return AnswerWorksheet({}, list.exercises, std::move(list.problems), progress, stop);
    });
  } else {
    const sections::Section& section = ChosenSection();
    const sections::ExerciseLevel& level =
        *sections::FindLevel(section.exercises(), level_->currentData().toInt());
    const std::uint64_t seed = seed_->text().toULongLong();
    const int count = count_->value();
    std::string subtitle = MadeSubtitle(section, level, seed);
    if (Versions() > 1) subtitle += " - " + VersionName(version);
    answered = AnswerAway([&](const Progress& progress, const std::atomic<bool>* stop) {
      return AnswerWorksheet(subtitle, MakeExercises(section, level, count, seed, version),
                             ProblemReport(), progress, stop);
    });
  }
  if (refusal) {
    messages_.ShowMessage(*refusal);
    return std::nullopt;
  }
  // A cancelled run may have answered part of the exercises; none of them is used.
  if (cancelled_) return std::nullopt;
  // The teacher's own title, where it is not the usual one, comes before a list's.
  const QString typed = title_->text().trimmed();
  // Three titles, in order: one the teacher typed, the list's, the usual one. An emptied box or
  // the usual title left in it counts as nothing typed.
  answered.title = typed.isEmpty() || typed == Arabic(kDefaultTitle) ? title : FromQt(typed);
  if (!answered.problems.empty()) messages_.ShowMessage(FromQt(JoinedProblems(answered.problems)));
  if (answered.exercises.empty()) {
    messages_.ShowMessage("لا يوجد تمرين صالح لورقة العمل");
    return std::nullopt;
  }
  return answered;
}

bool WorksheetWindow::MakeWorksheet() {
  // AnswerAway runs an event loop, so this can be called again before the first call is over;
  // busy_ turns such a call away.
  if (busy_) return false;
  worksheet_ = Answered(0);
  if (!worksheet_) return false;
  ShowFirstPage();
  return true;
}

// The first A4 page as it prints, drawn small.
void WorksheetWindow::ShowFirstPage() {
  FirstPageTarget target;
  PaintWorksheet(*worksheet_, ChosenParts(), target);
  firstPage_->setPixmap(QPixmap::fromImage(
      target.Page().scaledToWidth(firstPage_->width(), Qt::SmoothTransformation)));
}

bool WorksheetWindow::SaveWorksheet() {
  if (!MakeWorksheet()) return false;
  const std::optional<QString> path =
      output::ui::AskSaveTarget(this, Arabic("PDF (*.pdf);;OpenDocument (*.odt)"), "pdf");
  if (!path) return false;
  // Each version in its file, the first made already.
  bool written = true;
  // Version 0 is moved from worksheet_, the others are answered in turn. The loop ends at the
  // first version that is refused, cancelled or not written; files written before it stay.
  for (int version = 0; written && version < Versions(); ++version) {
    const std::optional<AnsweredWorksheet> made =
        version == 0 ? std::move(worksheet_) : Answered(version);
    const QString file = ToQt(VersionFile(FromQt(*path), version, Versions()));
    written = made && WriteWorksheetFile(file, *made, ChosenParts(), messages_);
  }
  // Moving from an optional leaves it still holding a value, so it has to be reset to count as
  // none.
  worksheet_.reset();  // written: nothing of it is kept
  return written;
}

void WorksheetWindow::PrintWorksheet() {
  if (!MakeWorksheet()) return;
  QString error;
  const PrintWithDialog print = LoadPrinting(PrintingModulePath(), error);
  if (!print) {
    messages_.ShowMessage("تعذرت الطباعة لأن جزء الطباعة في البرنامج لم يتم تحميله (" +
                          entry::ui::FromQt(error) + ")");
    return;
  }
  const WorksheetParts parts = ChosenParts();
  // The versions follow one another, each from a new page.
  print(
      [&](QPagedPaintDevice& printer) {
        for (int version = 0; version < Versions(); ++version) {
          const std::optional<AnsweredWorksheet> made =
              version == 0 ? std::move(worksheet_) : Answered(version);
          // A version that is cancelled or refused ends the printing; the versions before it have
          // already been painted.
          if (!made) return;
          // Version 0 starts on the page the printer already has; a newPage before it would leave
          // a blank one.
          if (version > 0) printer.newPage();
          PrintWorksheetPages(*made, parts, printer);
        }
      },
      this);
  worksheet_.reset();
}

// A list is fixed by its file, so it makes one version whatever the versions box says.
int WorksheetWindow::Versions() const { return fromList_->isChecked() ? 1 : versions_->value(); }

void WorksheetWindow::closeEvent(QCloseEvent* event) {
  // A worksheet being made is cancelled first; the window closes once it has stopped.
  if (busy_) {
    cancelled_ = true;
    event->ignore();
    // The close is queued and not called here, since the worker's progress steps need the event
    // loop to go on. While the run lasts, the queued close comes back here and queues another;
    // once busy_ is false it closes the window.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace zanbar::worksheet::ui
