// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/ui/progress_page.h"

#include <QHBoxLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>

#include "entry/core/reading_order.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "output/ui/file_saving.h"
#include "practice/core/practice_session.h"
#include "practice/ui/working_replay.h"
#include "sections/section_table.h"

namespace zanbar::practice::ui {
namespace {

using entry::ui::ToQt;

// Builds a pupil's progress as one HTML text and uses it twice: the dialog shows the part before a
// marker, and the PDF export prints the whole. The constructor reads the record and the workings
// from the store once, so the page and a later export draw on the same copies. A failed read
// leaves a message at the head of the page. On screen the workings go to a WorkingReplay beside
// the summary; on paper they are written out as tables.
constexpr int kBarBlocks = 20;

// Escaping comes last, after the text is made ready for display, so a '<' in a pupil's line stays
// text and is not read as a tag.
QString Shown(std::string_view text) {
  return ToQt(entry::ForDisplay(text, entry::ui::ShownDigits::Setting().Current())).toHtmlEscaped();
}

// "██████░░░░ 60%": a bar that reads the same on the screen and on paper.
QString TextBar(double mastery) {
  // Mastery is taken as 0 to 1, so that neither run of blocks has a negative length. For 0.58,
  // 0.58 × 20 = 11.6 rounds to 12 full blocks and 8 light ones, while the percentage beside it
  // still says 58%.
  const int filled = static_cast<int>(std::lround(mastery * kBarBlocks));
  return QString(filled, QChar(0x2588)) + QString(kBarBlocks - filled, QChar(0x2591));
}

QString Percent(double mastery) { return Shown(std::to_string(std::lround(mastery * 100)) + "%"); }

QString WorkingHtml(const progress::StoredExercise& exercise) {
  QString html = "<h3>" + ExerciseTitle(exercise).toHtmlEscaped() +
                 "</h3><table dir='rtl' width='100%' border='1' cellpadding='3'>";
  for (const auto& event : exercise.events) {
    // A shown solution is many lines: the first of them stands for it.
    const std::string text = event.kind == progress::EventKind::Solution
                                 ? event.text.substr(0, event.text.find('\r'))
                                 : event.text;
    html += "<tr><td>" + Shown(text) + "</td><td width='12%'>" + EventMark(event).toHtmlEscaped() +
            "</td></tr>";
  }
  return html + "</table>";
}

}  // namespace

ProgressPage::ProgressPage(progress::ProgressStore* store, std::string pupil,
                           entry::Messages& messages, QWidget* parent)
    : QDialog(parent),
      pupil_(std::move(pupil)),
      messages_(messages),
      summary_(new QTextBrowser(this)),
      replay_(new WorkingReplay(this)) {
  setObjectName("frmprogress");
  setWindowTitle(QString::fromUtf8("تقدم ") + ToQt(pupil_));
  setLayoutDirection(Qt::RightToLeft);
  try {
    // A null store takes the same path as a failed read. Workings comes after Load, so if it alone
    // fails, the bars are still drawn from the loaded record, under the message.
    if (!store) throw progress::StoreFailure("لا يمكن قراءة التقدم المحفوظ");
    record_ = store->Load(pupil_);
    workings_ = store->Workings(pupil_);
  } catch (const progress::StoreFailure& failure) {
    unreadable_ = failure.what();
  }
  summary_->setObjectName("Summary");
  // The names and texts put into the page are escaped, so none of them can hold the marker and cut
  // the summary short.
  summary_->setHtml(Html().section("<!--workings-->", 0, 0));
  // This hands over a copy, since Html() needs workings_ again for the count and the export.
  replay_->SetWorkings(workings_);
  auto* exportPdf = new QPushButton(QString::fromUtf8("تصدير PDF..."), this);
  connect(exportPdf, &QPushButton::clicked, this, &ProgressPage::ExportPdf);
  auto* body = new QHBoxLayout;
  body->addWidget(summary_, 1);
  body->addWidget(replay_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addWidget(exportPdf, 0, Qt::AlignLeft);
  resize(980, 620);
}

QString ProgressPage::Html() const {
  QString html = "<html><body dir='rtl'><h2>" + QString::fromUtf8("تقدم التلميذ: ") +
                 ToQt(pupil_).toHtmlEscaped() + "</h2>";
  if (!unreadable_.empty()) html += "<p style='color:#b00000'>" + Shown(unreadable_) + "</p>";
  html += "<p>" + QString::fromUtf8("عدد التمارين التي حللتها: ") +
          Shown(std::to_string(workings_.size())) + "</p>";
  for (const auto& section : sections::AllSections()) {
    if (!section.skills) continue;
    html += "<h3>" + ToQt(section.menuCaption).trimmed().toHtmlEscaped() +
            "</h3><table dir='rtl' cellpadding='2'>";
    for (const auto& bar : BarsOf(record_, section))
      html += "<tr><td>" + ToQt(bar.name).toHtmlEscaped() +
              "</td><td style='color:" + (bar.mastered ? "#2e9e2e" : "#3a6fc4") + "'>" +
              TextBar(bar.mastery) + "</td><td>" + Percent(bar.mastery) +
              (bar.mastered ? QString::fromUtf8(" ✓ أتقنتها") : QString()) + "</td></tr>";
    html += "</table>";
  }
  html += "<!--workings-->";
  if (!workings_.empty()) html += "<h2>" + QString::fromUtf8("حلولك سطرا سطرا") + "</h2>";
  for (const auto& exercise : workings_) html += WorkingHtml(exercise);
  return html + "</body></html>";
}

bool ProgressPage::ExportPdf() {
  const auto path = output::ui::AskSaveTarget(this, QStringLiteral("PDF (*.pdf)"), "pdf");
  if (!path) return false;
  QTextDocument document;
  QTextOption option = document.defaultTextOption();
  option.setTextDirection(Qt::RightToLeft);
  document.setDefaultTextOption(option);
  document.setHtml(Html());
  return output::ui::WriteFile(
      *path,
      [&](QIODevice& file) {
        // The writer is local to this callback, so it is finished before control returns to the
        // code that owns the device. Page size, margins and resolution are set before print, which
        // lays the text out to fit them.
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setResolution(300);
        pdf.setCreator(QStringLiteral("zanbar"));
        pdf.setTitle(windowTitle());
        document.print(&pdf);
        return true;
      },
      messages_);
}

}  // namespace zanbar::practice::ui
