// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QTextDocument;

namespace zanbar::output::ui {

// The document as it goes to an OpenDocument file. Qt's OpenDocument writer keeps a
// paragraph's alignment but not its direction, so a word processor would lay each Arabic line
// out left to right, and a number or a bracket at its end would jump to its start ("=0
// س2+…"). Each paragraph's text is therefore embedded right to left (U+202B … U+202C), which
// every bidirectional text engine honours, whatever the paragraph's own direction.
std::unique_ptr<QTextDocument> WithRightToLeftParagraphs(const QTextDocument& document);

}  // namespace zanbar::output::ui
