// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the main window: a dialog whose OK (Enter) opens an empty window shown
// maximized, as the tutor's intro opens its main window.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QWidget>
#include <memory>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  std::unique_ptr<QWidget> window;
  QDialog intro;
  intro.setWindowTitle("bare intro");
  intro.resize(414, 278);
  auto* ok = new QPushButton("OK", &intro);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &intro, [&] {
    window = std::make_unique<QWidget>();
    window->setWindowTitle("bare window");
    window->showMaximized();
    intro.accept();
  });
  if (intro.exec() != QDialog::Accepted) return 0;
  return application.exec();
}
