// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/about_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>
#include <algorithm>

#include "entry/ui/program_files.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "shell/core/web_pages.h"
#include "shell/ui/picture_box.h"
#include "shell/ui/web_addresses.h"

namespace zanbar::shell::ui {
namespace {

using entry::ui::Px;
using entry::ui::ToQt;

// Builds the about window from two picture files with labels laid over them. The constructor
// places everything in twips, turned into pixels by Px, while Design gives the frame its size and
// position from the constants here. Place fits each small label to its text, so a label must have
// its text before it is placed. A click on the address only emits MakerPageRequested; opening the
// page is left to whoever listens.
constexpr int kWidth = 4530;
constexpr int kHeight = 2265;

// The maker's address, underlined in blue like a link; a click on it asks for the page.
class AddressLabel : public QLabel {
 public:
  AddressLabel(const QString& text, QWidget* parent, std::function<void()> clicked)
      : QLabel(text, parent), clicked_(std::move(clicked)) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  // Counts as a click only if the left button is let go while still over the label, so the pupil
  // can change his mind by dragging off it.
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
      clicked_();
  }

 private:
  std::function<void()> clicked_;
};

// A picture beside the program; one that cannot be read leaves its place empty but for a line
// that says why.
QImage ReadPicture(const char* file, QWidget& place) {
  std::string problem;
  QImage picture = entry::ui::ReadPictureAt(entry::ui::ProgramPicture(file), problem);
  if (picture.isNull()) {
    auto* why = new QLabel(
        ToQt("عفوا.. تعذر عرض الصورة: " + std::string(file) + " (" + problem + ")"), &place);
    why->setWordWrap(true);
    why->setAlignment(Qt::AlignRight | Qt::AlignTop);
    why->setGeometry(place.rect().adjusted(8, 8, -8, -8));
  }
  return picture;
}

// The small lines over the lower, plain part of the about picture, each in the largest size
// at which it is whole.
void Place(QLabel* label, const char* name, QRect twips) {
  label->setObjectName(name);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setAttribute(Qt::WA_TranslucentBackground);
  const int width = Px(twips.width());
  QFont font("Tahoma");
  // Tries 11 down to 8 pixels. A text too wide even at 8 keeps that size, the last one set.
  for (int pixels = 11; pixels > 7; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).horizontalAdvance(label->text()) <= width) break;
  }
  label->setFont(font);
  // Arabic fonts stand taller than the designed lines: grow about the same middle.
  const int height = std::max(Px(twips.height()), QFontMetrics(font).height());
  // With a designed height of 13 and a font 19 high, the label starts 3 pixels above its designed
  // top and ends 3 below its bottom.
  const int middle = Px(twips.y()) + Px(twips.height()) / 2;
  label->setGeometry(Px(twips.x()), middle - height / 2, width, height);
}

}  // namespace

AboutWindow::AboutWindow(const QUrl& makerPage, QWidget* parent) : QWidget(parent) {
  setObjectName("frmshow2");
  setLayoutDirection(Qt::RightToLeft);
  auto* picture = new PictureBox(this);
  picture->setObjectName("Picture1");
  picture->setGeometry(0, 0, Px(4575), Px(2295));
  picture->SetPicture(ReadPicture("about.png", *picture));
  connect(&entry::ui::ShownDigits::Setting(), &entry::ui::ShownDigits::Changed, picture,
          [picture] { picture->SetPicture(ReadPicture("about.png", *picture)); });
  auto* logo = new QLabel(this);
  logo->setObjectName("Image1");
  logo->setGeometry(Px(240), Px(1200), Px(615), Px(495));
  logo->setScaledContents(true);
  logo->setPixmap(QPixmap::fromImage(ReadPicture("logo.png", *logo)));
  if (!makerPage.isEmpty()) {
    auto* link =
        new AddressLabel(ShownHost(makerPage), this, [this] { emit MakerPageRequested(); });
    Place(link, "Label4", {1320, 1200, 2040, 240});
    link->setStyleSheet("color: #0000ff; text-decoration: underline;");
  }
  const char* names[] = {"Label1", "Label2", "Label3"};
  const QRect places[] = {{840, 1440, 1665, 195}, {2520, 1440, 1935, 195}, {2040, 1680, 2190, 195}};
  for (size_t line = 0; line < kMakerContactLines.size(); ++line)
    Place(new QLabel(ToQt(kMakerContactLines[line]), this), names[line], places[line]);
}

// On a screen 19200 twips wide, left is (19200 - 4530) / 2 = 7335. With clientSize set, width and
// height measure the content without its frame.
entry::ui::WindowDesign AboutWindow::Design(int screenWidthTwips) {
  return {.name = "frmshow2",
          .caption = " زنبار فى حل المعادلات   الاصدار 1",
          .width = kWidth,
          .height = kHeight,
          .clientSize = true,
          .top = 400,
          .left = (screenWidthTwips - kWidth) / 2};
}

}  // namespace zanbar::shell::ui
