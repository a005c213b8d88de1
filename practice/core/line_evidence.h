// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

#include "check/core/verdict.h"

// What a judged line is evidence of, as the sections' evidence tables name it: a wrong line
// by the id of its named slip, a right line by its kind.
namespace zanbar::practice {

// The id of a wrong line's named slip; empty for a line that is not wrong, and for an error
// carried forward from an earlier line, which is no new evidence.
std::string_view SlipId(const check::Verdict& verdict);

// The line's evidence: its slip's id, or its kind of right line ("right.answer",
// "right.step", ...); empty for a remark, a line that cannot be read, or a carried error.
std::string_view LineEvidence(std::string_view line, const check::Verdict& verdict);

// Every id of evidence a section's table may name: the slips, the kinds of right lines and
// a click on the sheet.
std::span<const std::string_view> EvidenceIds();

}  // namespace zanbar::practice
