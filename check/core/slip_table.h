// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/core/slip_id.h"
#include "check/core/verdict.h"

// The slips teachers see every day, named, each with how the checker tells it, the reason it
// gives and the three stages of its hint. A slip's key stays the same from version to version:
// what is learnt from the marks (the skills a pupil practises next) is stored under it.
namespace zanbar::check {

struct SlipRow {
  SlipId id;
  std::string_view key;        // stable, for what is stored under it
  std::string_view title;      // its short Arabic name, for the teacher's lists
  std::string_view detection;  // how the checker tells it, for the reader of the table
  // The reason and the hint's stages: the rule, where (in words), the corrected line. Each may
  // hold {names} the slip's detector fills in.
  std::string_view reason, rule, where, corrected;
};

std::span<const SlipRow> SlipTable();
const SlipRow& SlipOf(SlipId id);

// The names a slip fills into its texts: {"term", "3"}, {"line", "السطر 2"}.
using SlipFill = std::vector<std::pair<std::string_view, std::string>>;

// The slip's texts filled in; a stage whose text is empty stays empty.
struct NamedSlip {
  SlipId id;
  std::string reason;
  Hint hint;
};
NamedSlip Named(SlipId id, const SlipFill& fill);
Verdict WrongBySlip(SlipId id, const SlipFill& fill);

}  // namespace zanbar::check
