// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/common/ui/entry_window.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "entry/core/number_text.h"
#include "entry/ui/label_fit.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"

namespace zanbar::sections::ui {
namespace {

using entry::ControlKind;
using entry::ui::Px;
using entry::ui::ToQt;

// A control that names no font takes the window's font whole, bold included.
QFont MakeFont(const entry::FontDesign& design, const QFont& base) {
  if (design.family.empty() && design.points <= 0 && !design.bold) return base;
  QFont font = base;
  if (!design.family.empty()) font.setFamily(ToQt(design.family));
  if (design.points > 0) font.setPointSizeF(design.points);
  font.setBold(design.bold);
  return font;
}

Qt::Alignment ToQtAlign(entry::Align align) {
  switch (align) {
    case entry::Align::Left:
      return Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter;
    case entry::Align::Right:
      return Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
    case entry::Align::Centre:
      return Qt::AlignCenter;
    case entry::Align::Default:
      break;
  }
  return Qt::AlignLeading | Qt::AlignVCenter;
}

// A box takes its reading direction from its first letter, and a preview such as "(3،-2)"
// has none, so it would read left to right. The direction key sets the box right to left for
// good without touching its text, which the handlers read back exactly as they wrote it.
void ReadRightToLeft(QLineEdit& box) {
  QKeyEvent rightToLeft(QEvent::KeyPress, Qt::Key_Direction_R, Qt::NoModifier);
  QCoreApplication::sendEvent(&box, &rightToLeft);
}

bool IsBox(ControlKind kind) {
  return kind == ControlKind::TextBox || kind == ControlKind::LockedBox;
}

void Colour(QWidget* widget, const entry::ControlDesign& design) {
  QPalette palette = widget->palette();
  if (design.foreground) {
    palette.setColor(QPalette::Text, entry::ui::ToQColor(*design.foreground));
    palette.setColor(QPalette::WindowText, entry::ui::ToQColor(*design.foreground));
  }
  if (design.background) {
    palette.setColor(QPalette::Base, entry::ui::ToQColor(*design.background));
    palette.setColor(QPalette::Window, entry::ui::ToQColor(*design.background));
    widget->setAutoFillBackground(true);
  }
  widget->setPalette(palette);
}

// A number longer than its box is shown whole in a smaller font, down to two thirds of the
// designed size, so the pupil sees its sign and its first digits; the designed size comes back
// when the text fits again.
void ShowWholeNumber(QLineEdit& box, const QFont& designed) {
  constexpr int kFrameAndMargins = 8;
  const int room = box.width() - kFrameAndMargins;
  const qreal designedPoints = designed.pointSizeF();
  QFont font = designed;
  if (designedPoints > 0) {
    for (qreal points = designedPoints; points >= designedPoints * 2 / 3; points -= 0.5) {
      font.setPointSizeF(points);
      if (QFontMetrics(font).horizontalAdvance(box.text()) <= room) break;
    }
  }
  if (font != box.font()) box.setFont(font);
  // Beyond that, a preview shows its start; a box the pupil types into does once left.
  if (box.isReadOnly()) {
    box.setCursorPosition(0);
  } else {
    // A number box reads right to left like the preview under it, "-10" with its sign on the
    // right. The box would take the keyboard's direction whenever it empties, so the
    // direction is set again with every change.
    QKeyEvent rightToLeft(QEvent::KeyPress, Qt::Key_Direction_R, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &rightToLeft);
  }
}

const QChar kLeftToRightMark(0x200E);

// A box the pupil types into shows its digits in the chosen kind, whichever kind was typed, with
// the marks that keep an exponent in its place (ForTypingBox); the cursor stays after the same
// characters, before any mark there.
bool ShowChosenDigits(QLineEdit& box) {
  const QString typed = box.text();
  const QString shown = entry::ui::ShownInTypingBox(typed);
  if (shown == typed) return false;
  qsizetype before = 0;
  for (qsizetype i = 0; i < box.cursorPosition(); ++i) before += typed[i] != kLeftToRightMark;
  qsizetype cursor = 0;
  for (; cursor < shown.size() && before > 0; ++cursor) before -= shown[cursor] != kLeftToRightMark;
  box.setText(shown);
  box.setCursorPosition(static_cast<int>(cursor));
  return true;
}

// A mark has no width: the cursor never stops after one, where it would stand where it stood
// before it. Stepping over a mark from just before it goes on past the digit after it.
void StepOverMark(QLineEdit& box, int from, int to) {
  if (box.hasSelectedText() || to <= 0 || to > box.text().size() ||
      box.text()[to - 1] != kLeftToRightMark)
    return;
  box.setCursorPosition(from == to - 1 ? std::min(to + 1, static_cast<int>(box.text().size()))
                                       : to - 1);
}

// The installed fonts run wider than the designed ones: a button's caption is condensed to fit.
void FitButtonCaption(QPushButton& button) {
  entry::ui::CondenseToFit(button, button.text().trimmed(), button.width() - 8);
}

}  // namespace

EntryWindow::EntryWindow(std::unique_ptr<EntryForm> form, Ports& ports, QWidget* parent)
    : QWidget(parent), form_(std::move(form)), ports_(ports) {
  setObjectName(ToQt(form_->Design().name));
  setLayoutDirection(Qt::RightToLeft);
  Build();
  connect(&entry::ui::ShownDigits::Setting(), &entry::ui::ShownDigits::Changed, this,
          &EntryWindow::ShowDigitsAgain);
}

entry::ui::WindowDesign EntryWindow::Design() const {
  const auto& design = form_->Design();
  return {design.name, design.caption, design.width, design.height, false, design.top, design.left};
}

void EntryWindow::Build() {
  const auto& design = form_->Design();
  setFont(MakeFont(design.font, font()));
  for (const auto& control : design.controls) controls_.emplace(control.name, MakeControl(control));
  FitLabels();
  QWidget* previous = nullptr;
  for (auto name : design.tabOrder) {
    QWidget* current = Control(name);
    if (previous) setTabOrder(previous, current);
    previous = current;
  }
  NameForScreenReaders();
}

// A screen reader names a box by the label that reads just before it: the one to its right
// on its row, else the one right above it with no other box between. A box no label names is
// the equation's preview. A button named by a single letter is named by its tip.
void EntryWindow::NameForScreenReaders() {
  const auto labels = findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  const auto boxes = findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
  const auto boxBetween = [&](const QRect& upper, const QRect& lower) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const QLineEdit* other) {
      const QRect at = other->geometry();
      return at.bottom() > upper.top() && at.bottom() <= lower.top() && at.left() < lower.right() &&
             at.right() > lower.left();
    });
  };
  for (auto* box : boxes) {
    const QRect place = box->geometry();
    const QLabel* nearest = nullptr;
    int shortest = std::numeric_limits<int>::max();
    for (const QLabel* label : labels) {
      const QRect at = label->geometry();
      const bool onTheRow = at.center().y() >= place.top() && at.center().y() <= place.bottom();
      const bool above = at.bottom() <= place.top() + 2 && at.left() < place.right() &&
                         at.right() > place.left() && !boxBetween(at, place);
      // Labels on the row come first: a label above is only taken for a box alone on its row.
      int distance = std::numeric_limits<int>::max();
      if (onTheRow && at.left() >= place.center().x()) distance = at.left() - place.right();
      if (above) distance = std::min(distance, place.top() - at.bottom() + 10000);
      if (distance < shortest) {
        shortest = distance;
        nearest = label;
      }
    }
    QString name = nearest ? nearest->text().remove(QChar(0x200E)).trimmed()
                           : QString::fromUtf8("شكل المعادلة");  // the equation's shape
    // A skin label holds "=أ" to be drawn left to right; it reads, and is named, "أ=".
    if (name.startsWith('=')) name = name.mid(1) + '=';
    box->setAccessibleName(name);
  }
  for (auto* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
    if (button->text().trimmed().size() == 1 && !button->toolTip().isEmpty())
      button->setAccessibleName(button->toolTip());
}

QWidget* EntryWindow::MakeControl(const entry::ControlDesign& design) {
  QWidget* widget = nullptr;
  const QString text = ToQt(design.text);
  if (IsBox(design.kind)) {
    auto* box = new QLineEdit(text, this);
    box->setReadOnly(design.kind == ControlKind::LockedBox);
    box->setAlignment(ToQtAlign(design.align));
    if (design.kind == ControlKind::LockedBox) ReadRightToLeft(*box);
    box->installEventFilter(this);
    const std::string name(design.name);
    if (design.kind == ControlKind::TextBox) {
      // A text written in the other digits comes back at once in the chosen ones, and the
      // change handler runs for that text.
      connect(box, &QLineEdit::textChanged, this, [this, box, name] {
        if (!ShowChosenDigits(*box)) form_->TextChanged(*this, name);
      });
      connect(box, &QLineEdit::cursorPositionChanged, box,
              [box](int from, int to) { StepOverMark(*box, from, to); });
    } else {
      lockedTexts_.emplace(name, design.text);
      box->setText(entry::ui::Shown(design.text));
    }
    widget = box;
  } else if (design.kind == ControlKind::Button) {
    auto* button = new QPushButton(text, this);
    const std::string name(design.name);
    connect(button, &QPushButton::clicked, this,
            [this, name] { ClickButton(*form_, *this, name, ports_); });
    widget = button;
  } else if (design.kind == ControlKind::SkinLabel) {
    // The skin draws its labels left to right, so "=أ1" reads أ1= with the sign beside its box.
    auto* label = new QLabel(QChar(0x200E) + text, this);
    label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    label->setObjectName("skinLabel");
    widget = label;
  } else {
    auto* label = new QLabel(text, this);
    label->setAlignment((ToQtAlign(design.align) & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    widget = label;
  }
  if (design.kind != ControlKind::SkinLabel) widget->setObjectName(ToQt(design.name));
  widget->setProperty("control", ToQt(design.name));
  QFont font = MakeFont(design.font, this->font());
  if (design.kind == ControlKind::SkinLabel) font.setBold(true);
  widget->setFont(font);
  widget->setLayoutDirection(design.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  if (design.kind == ControlKind::TextBox) {
    // A number box reads right to left (see ShowWholeNumber); it stays aligned where the
    // design puts it.
    auto* box = static_cast<QLineEdit*>(widget);
    Qt::Alignment align = box->alignment();
    if (!(align & Qt::AlignAbsolute) && (align & Qt::AlignLeading))
      align = (align & ~Qt::AlignHorizontal_Mask) |
              (design.rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
    box->setAlignment(align);
    box->setLayoutDirection(Qt::RightToLeft);
  }
  widget->setGeometry(Px(design.left), Px(design.top), Px(design.width), Px(design.height));
  if (!design.toolTip.empty()) widget->setToolTip(ToQt(design.toolTip));
  Colour(widget, design);
  if (auto* button = qobject_cast<QPushButton*>(widget)) FitButtonCaption(*button);
  if (auto* box = qobject_cast<QLineEdit*>(widget)) {
    connect(box, &QLineEdit::textChanged, this, [box, font] { ShowWholeNumber(*box, font); });
    ShowWholeNumber(*box, font);
  }
  return widget;
}

// A label keeps clear of the boxes and buttons beside it and of the window's edges, so it is
// fitted once all stand.
void EntryWindow::FitLabels() {
  for (auto* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    entry::ui::CondenseToFit(*label);
}

void EntryWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitLabels();
}

QWidget* EntryWindow::Control(std::string_view name) const {
  auto it = controls_.find(name);
  if (it == controls_.end()) throw std::out_of_range("no control " + std::string(name));
  return it->second;
}

QLineEdit* EntryWindow::Box(std::string_view name) const {
  auto* box = qobject_cast<QLineEdit*>(Control(name));
  if (!box) throw std::out_of_range("not a text box: " + std::string(name));
  return box;
}

void EntryWindow::Load() { form_->Load(*this, ports_); }
void EntryWindow::Unload() { form_->Unload(ports_); }

// A locked box shows its text with its numbers in reading order and gives back the text as
// the handler wrote it; a box the pupil types into gives its text in Western digits, so the
// handlers read the same text whichever digits are shown.
std::string EntryWindow::Text(std::string_view box) const {
  if (auto locked = lockedTexts_.find(box); locked != lockedTexts_.end()) return locked->second;
  return entry::WesternDigits(entry::ui::FromQt(Box(box)->text().remove(kLeftToRightMark)));
}

void EntryWindow::SetText(std::string_view box, std::string_view text) {
  auto locked = lockedTexts_.find(box);
  if (locked == lockedTexts_.end()) {
    // textChanged runs the change handler when the text differs, as typing does.
    Box(box)->setText(entry::ui::ShownInTypingBox(ToQt(text)));
    return;
  }
  if (locked->second == text) return;
  locked->second = text;
  Box(box)->setText(entry::ui::Shown(text));
  form_->TextChanged(*this, box);
}

// Every box shown again in the digits just chosen; the texts the handlers read stay as they
// were, so no change handler runs.
void EntryWindow::ShowDigitsAgain() {
  for (auto& [name, text] : lockedTexts_) {
    QLineEdit* box = Box(name);
    const QSignalBlocker quiet(box);
    box->setText(entry::ui::Shown(text));
    box->setCursorPosition(0);
  }
  for (auto name : TextBoxes()) {
    if (lockedTexts_.contains(name)) continue;
    QLineEdit* box = Box(name);
    const QSignalBlocker quiet(box);
    ShowChosenDigits(*box);
  }
}

std::vector<std::string_view> EntryWindow::TextBoxes() const {
  std::vector<std::string_view> boxes;
  for (const auto& control : form_->Design().controls)
    if (IsBox(control.kind)) boxes.push_back(control.name);
  return boxes;
}

bool EntryWindow::Enabled(std::string_view control) const { return Control(control)->isEnabled(); }
void EntryWindow::SetEnabled(std::string_view control, bool enabled) {
  Control(control)->setEnabled(enabled);
}
bool EntryWindow::Visible(std::string_view control) const { return !Control(control)->isHidden(); }
void EntryWindow::SetVisible(std::string_view control, bool visible) {
  Control(control)->setVisible(visible);
}

bool EntryWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // A box that still holds the blank mark is taken whole, so what the pupil types replaces
    // it; after the box's own focus handling, which may place the cursor.
    if (auto* box = qobject_cast<QLineEdit*>(watched); box && !box->isReadOnly())
      QTimer::singleShot(0, box, [box] {
        if (box->hasFocus() && box->text() == ToQt(entry::BlankMark)) box->selectAll();
      });
    return false;
  }
  if (event->type() == QEvent::FocusOut) {
    // Left by the pupil: the box shows the start of its number again.
    if (auto* box = qobject_cast<QLineEdit*>(watched)) box->setCursorPosition(0);
    return false;
  }
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto* press = static_cast<QKeyEvent*>(event);
  if (auto* box = qobject_cast<QLineEdit*>(watched); box && !box->hasSelectedText()) {
    // Deleting next to a mark deletes the character beyond it, as the pupil sees it.
    const QString& text = box->text();
    const int at = box->cursorPosition();
    const QSignalBlocker quiet(box);
    if (press->key() == Qt::Key_Delete && at < text.size() && text[at] == kLeftToRightMark)
      box->setCursorPosition(at + 1);
    if (press->key() == Qt::Key_Backspace && at > 0 && text[at - 1] == kLeftToRightMark)
      box->setCursorPosition(at - 1);
  }
  const QString typed = press->text();
  if (typed.isEmpty()) return false;
  const auto name = entry::ui::FromQt(watched->property("control").toString());
  const char32_t key = typed.toUcs4().value(0);
  return !form_->AcceptKey(*this, name, key);
}

}  // namespace zanbar::sections::ui
