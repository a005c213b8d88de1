// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "check/core/line_parser.h"
#include "check/core/verdict.h"

namespace zanbar::check {

// The judge of one kind of problem. It remembers what the lines so far established (the last
// correct line, an assumed value), so each working is judged by a fresh copy.
class Judge {
 public:
  virtual ~Judge() = default;
  // The same judge before it has seen any line.
  virtual std::unique_ptr<Judge> Fresh() const = 0;
  // The verdict on one statement of a line; throws detail::Failure for a statement that
  // cannot be right.
  virtual Verdict JudgeStatement(const ParsedLine& line, const Statement& statement) = 0;
};

}  // namespace zanbar::check
