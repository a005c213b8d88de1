// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/ui/worksheet_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "entry/ui/qt_text.h"
#include "output/ui/file_saving.h"
#include "worksheet/core/exercise_list.h"
#include "worksheet/core/worksheet_order.h"
#include "worksheet/ui/printing.h"
#include "worksheet/ui/worksheet_document.h"
#include "worksheet/ui/worksheet_files.h"

namespace zanbar::worksheet::ui {
namespace {

using entry::ui::FromQt;
using entry::ui::ToQt;

// An A4 page at the screen's 96 dots an inch, and the width it is shown at.
constexpr int kPageWidth = 794, kPageHeight = 1123, kShownWidth = 380;

QString Arabic(const char* text) { return QString::fromUtf8(text); }

QString JoinedProblems(const std::vector<std::string>& problems) {
  QStringList lines;
  for (const auto& problem : problems) lines << ToQt(problem);
  return lines.join('\n');
}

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
  for (const sections::Section* section : SectionsWithExercises())
    section_->addItem(ToQt(section->menuCaption), ToQt(section->command));
  level_ = new QComboBox(this);
  ListLevels();
  connect(section_, &QComboBox::currentIndexChanged, this, [this] { ListLevels(); });
  count_ = new QSpinBox(this);
  count_->setRange(kFewestExercises, kMostExercises);
  count_->setValue(10);
  seed_ = new QLineEdit(QString::number(QRandomGenerator::global()->bounded(1, 100000)), this);
  seed_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,18}")), seed_));
  fromList_ = new QCheckBox(Arabic("من قائمة في ملف:"), this);
  listFile_ = new QLineEdit(this);
  auto* browse = new QPushButton(Arabic("اختيار..."), this);
  connect(browse, &QPushButton::clicked, this, [this] { ChooseListFile(); });
  auto* listRow = new QHBoxLayout;
  listRow->addWidget(listFile_);
  listRow->addWidget(browse);

  auto* form = new QFormLayout;
  form->addRow(Arabic("القسم:"), section_);
  form->addRow(Arabic("المستوى:"), level_);
  form->addRow(Arabic("عدد التمارين:"), count_);
  form->addRow(Arabic("رقم الورقة:"), seed_);
  form->addRow(fromList_, listRow);

  auto* buttons = new QHBoxLayout;
  const std::pair<const char*, std::function<void()>> actions[] = {
      {"معاينة", [this] { MakeWorksheet(); }},
      {"حفظ...", [this] { SaveWorksheet(); }},
      {"طباعة...", [this] { PrintWorksheet(); }}};
  for (const auto& [caption, run] : actions) {
    auto* button = new QPushButton(Arabic(caption), this);
    connect(button, &QPushButton::clicked, this, run);
    buttons->addWidget(button);
  }
  firstPage_ = new QLabel(this);
  firstPage_->setFixedSize(kShownWidth, kShownWidth * kPageHeight / kPageWidth);
  firstPage_->setFrameShape(QFrame::Box);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  layout->addWidget(firstPage_, 0, Qt::AlignHCenter);
}

const sections::Section& WorksheetWindow::ChosenSection() const {
  return *SectionsWithExercises().at(static_cast<size_t>(section_->currentIndex()));
}

// The chosen section's levels, by name; the level chosen before stays chosen where the section
// has it.
void WorksheetWindow::ListLevels() {
  const QVariant chosen = level_->currentData();
  level_->clear();
  for (const sections::ExerciseLevel& level : ChosenSection().exercises().levels)
    level_->addItem(ToQt(level.name), level.number);
  level_->setCurrentIndex(std::max(0, level_->findData(chosen)));
}

void WorksheetWindow::ChooseListFile() {
  const QString chosen = QFileDialog::getOpenFileName(this, Arabic("قائمة التمارين"), QString(),
                                                      Arabic("نص (*.txt);;كل الملفات (*)"));
  if (chosen.isEmpty()) return;
  listFile_->setText(chosen);
  fromList_->setChecked(true);
}

// The exercises chosen, answered; nothing when there is no exercise to show.
std::optional<AnsweredWorksheet> WorksheetWindow::Answered() {
  std::vector<WorksheetExercise> exercises;
  ProblemReport problems;
  std::string subtitle;
  if (fromList_->isChecked()) {
    ExerciseList list = ReadExerciseListFile(QFile::encodeName(listFile_->text()).toStdString());
    if (!list.refusal.empty()) {
      messages_.ShowMessage(list.refusal);
      return std::nullopt;
    }
    exercises = std::move(list.exercises);
    problems = std::move(list.problems);
    subtitle = list.title;
  } else {
    const sections::Section& section = ChosenSection();
    const sections::ExerciseLevel& level =
        *sections::FindLevel(section.exercises(), level_->currentData().toInt());
    const std::uint64_t seed = seed_->text().toULongLong();
    exercises = MakeExercises(section, level, count_->value(), seed);
    subtitle = MadeSubtitle(section, level, seed);
  }
  // A worksheet for a whole grade takes a moment.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  AnsweredWorksheet answered = AnswerWorksheet(subtitle, exercises, std::move(problems));
  QGuiApplication::restoreOverrideCursor();
  if (!answered.problems.empty()) messages_.ShowMessage(FromQt(JoinedProblems(answered.problems)));
  if (answered.exercises.empty()) {
    messages_.ShowMessage("لا يوجد تمرين صالح لورقة العمل");
    return std::nullopt;
  }
  return answered;
}

bool WorksheetWindow::MakeWorksheet() {
  const std::optional<AnsweredWorksheet> answered = Answered();
  if (!answered) return false;
  document_ = BuildWorksheetDocument(*answered);
  ShowFirstPage();
  return true;
}

// The first A4 page as the document lays it out, drawn small.
void WorksheetWindow::ShowFirstPage() {
  std::unique_ptr<QTextDocument> paged(document_->clone());
  paged->setPageSize(QSizeF(kPageWidth, kPageHeight));
  QImage page(kPageWidth, kPageHeight, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    paged->drawContents(&painter, QRectF(0, 0, kPageWidth, kPageHeight));
  }
  firstPage_->setPixmap(
      QPixmap::fromImage(page.scaledToWidth(firstPage_->width(), Qt::SmoothTransformation)));
}

bool WorksheetWindow::SaveWorksheet() {
  if (!MakeWorksheet()) return false;
  const std::optional<QString> path =
      output::ui::AskSaveTarget(this, Arabic("PDF (*.pdf);;OpenDocument (*.odt)"), "pdf");
  if (!path) return false;
  return WriteWorksheetFile(*path, *document_, messages_);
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
  print(document_.get(), this);
}

}  // namespace zanbar::worksheet::ui
