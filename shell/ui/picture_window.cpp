// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/picture_window.h"

#include <QLabel>
#include <QPushButton>
#include <string>

#include "entry/ui/label_fit.h"
#include "entry/ui/program_files.h"
#include "entry/ui/qt_text.h"
#include "entry/ui/shown_numbers.h"
#include "shell/core/web_pages.h"
#include "shell/ui/picture_box.h"

namespace zanbar::shell::ui {
namespace {

using entry::ui::Px;
using entry::ui::ToQt;

// "Sorry.. the picture could not be shown:"
constexpr std::string_view kPictureMissing = "عفوا.. تعذر عرض الصورة:";

// Both open over the sheet's top left corner, the exercises under the quick help, so that
// neither hides the other nor the entry window.
const entry::ui::WindowDesign kQuickHelpDesign{.name = "frmhelp",
                                               .caption = "مساعدة",
                                               .width = 4455,
                                               .height = 2265,
                                               .clientSize = true,
                                               .top = 400,
                                               .left = 1700};
// The quick help starts at 400 and is 2265 high, so it ends at 2665, and a top of 3300 leaves 635
// units between the two. The height of 2805 holds the picture box, 2295 high, and below it the
// maker's button, which runs from 2400 to 2775.
const entry::ui::WindowDesign kExercisesDesign{.name = "frmtd",
                                               .caption = " تدريبات",
                                               .width = 4455,
                                               .height = 2805,
                                               .clientSize = true,
                                               .top = 3300,
                                               .left = 1700};
// Without the maker's page the exercise window is the picture alone, as the quick help is.
const entry::ui::WindowDesign kExercisesAloneDesign = [] {
  // Copies the design above, so name, caption, width and place stay shared and only the height
  // differs. Both designs it reads must stay defined earlier in this file, since these constants
  // are initialised in order of definition.
  entry::ui::WindowDesign design = kExercisesDesign;
  design.height = kQuickHelpDesign.height;
  return design;
}();

// Adds the label and button below the picture. Both are children of the window, which deletes
// them, and the window is also the connection's context, so the callback cannot run after it is
// gone.
void AddMakerInvitation(QWidget& window, const std::function<void()>& openMakerPage) {
  // "For more exercises visit the site of"
  auto* invitation = new QLabel(QString::fromUtf8(" لمزيد من التدريبات قم بزيارة موقع"), &window);
  invitation->setObjectName("SkinLabel1");
  invitation->setProperty("control", "SkinLabel1");
  invitation->setGeometry(Px(1800), Px(2490), Px(2535), Px(255));
  QFont bold = invitation->font();
  bold.setBold(true);
  invitation->setFont(bold);
  // Qt mirrors AlignRight for right-to-left text unless AlignAbsolute is set, so the words sit at
  // the label's left edge, next to the button.
  invitation->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* maker = new QPushButton(ToQt(kMakerName), &window);
  maker->setObjectName("Command1");
  maker->setGeometry(Px(120), Px(2400), Px(1695), Px(375));
  entry::ui::CondenseToFit(*invitation);  // clear of the button
  QObject::connect(maker, &QPushButton::clicked, &window, openMakerPage);
}

}  // namespace

// The invitation needs both the exercises kind and a non-empty callback; the quick help ignores
// any callback it is given.
PictureWindow::PictureWindow(entry::PictureWindow kind, const std::function<void()>& openMakerPage,
                             QWidget* parent)
    : QWidget(parent),
      kind_(kind),
      invitation_(kind == entry::PictureWindow::Exercises && openMakerPage),
      picture_(new PictureBox(this)) {
  // Design() reads kind_ and invitation_, so it can be called only once both are set.
  setObjectName(ToQt(Design().name));
  setLayoutDirection(Qt::RightToLeft);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  picture_->setObjectName("Picture1");
  picture_->setGeometry(0, 0, Px(4455), Px(2295));
  if (invitation_) AddMakerInvitation(*this, openMakerPage);
  // The same picture again in the digits just chosen.
  connect(&entry::ui::ShownDigits::Setting(), &entry::ui::ShownDigits::Changed, this, [this] {
    // Before the first ShowFile there is no name to read again.
    if (pictureFile_.isEmpty()) return;
    std::string problem;
    picture_->SetPicture(entry::ui::ReadPictureAt(
        entry::ui::ProgramPicture(entry::ui::FromQt(pictureFile_)), problem));
  });
}

// Keeps the name before reading, so a later change of digits tries the same file again even if
// this read failed.
void PictureWindow::ShowFile(std::string_view pictureFile, entry::Messages& messages) {
  pictureFile_ = ToQt(pictureFile);
  std::string problem;
  const QImage picture = entry::ui::ReadPictureAt(entry::ui::ProgramPicture(pictureFile), problem);
  // A null picture is set too: it clears the previous one, and the box then paints nothing.
  picture_->SetPicture(picture);
  if (picture.isNull())
    messages.ShowMessage(std::string(kPictureMissing) + " " + std::string(pictureFile) + " (" +
                         problem + ")");
}

const entry::ui::WindowDesign& PictureWindow::Design() const {
  if (kind_ == entry::PictureWindow::QuickHelp) return kQuickHelpDesign;
  return invitation_ ? kExercisesDesign : kExercisesAloneDesign;
}

}  // namespace zanbar::shell::ui
