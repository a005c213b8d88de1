// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ui/open_document_direction.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace zanbar::output::ui {

std::unique_ptr<QTextDocument> WithRightToLeftParagraphs(const QTextDocument& document) {
  std::unique_ptr<QTextDocument> embedded(document.clone());
  for (QTextBlock block = embedded->begin(); block.isValid(); block = block.next()) {
    if (block.length() <= 1) continue;  // an empty paragraph has nothing to order
    // In the paragraph's own plain format: beside a picture the cursor would take the
    // picture's format, and the mark would become a second copy of it.
    QTextCursor cursor(block);
    cursor.insertText(QString(QChar(0x202B)), block.charFormat());
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QString(QChar(0x202C)), block.charFormat());
  }
  return embedded;
}

}  // namespace zanbar::output::ui
