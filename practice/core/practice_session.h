// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/core/verdict.h"
#include "check/core/working_checker.h"
#include "practice/core/knowledge_tracing.h"
#include "practice/core/next_exercise.h"
#include "progress/core/progress_store.h"

// One pupil practising, one exercise at a time: each line judged, each hint and shown
// solution counted against the skills, mastery traced and every event stored as it happens.
// The practice window and `zanbar practice` both run it.
namespace zanbar::practice {

struct SkillBar {
  std::string_view id, name;
  double mastery = 0;
  bool mastered = false;
};

// The section's skills and the pupil's mastery of each, in the table's order.
std::vector<SkillBar> BarsOf(const progress::PupilRecord& record, const sections::Section& section);

// Half a square either way: a click that near the point places it.
inline constexpr double kClickTolerance = 0.5;

class PracticeSession {
 public:
  // A null store, or one that fails, leaves the practice going without saving; `notSaving`
  // says why a store could not be opened.
  PracticeSession(progress::ProgressStore* store, std::string pupil, std::string notSaving = {});

  const std::string& Pupil() const { return pupil_; }
  const progress::PupilRecord& Record() const { return record_; }

  // The next exercise of the section, or of any section for null; started at once.
  std::optional<Exercise> Next(const sections::Section* section);
  // Starts an exercise chosen elsewhere (a test's own).
  void Begin(Exercise exercise);
  const Exercise& Current() const { return exercise_; }

  // The next line of the working, judged and stored.
  check::Verdict Line(std::string_view text);
  // The hint for the latest wrong line at stage 1, 2 or 3 (verdict.h); evidence that its
  // slip's skills are not yet known, or the exercise's aim when no line is wrong.
  std::string Hint(int stage);
  // The program's own worked solution of the exercise: every skill it practises is not yet
  // known.
  std::string ShowSolution();
  // Ordered pair: the pupil's click on the sheet, in graph units; right within half a square.
  bool Click(double x, double y);
  // The working reached the answer (or the click placed the point).
  bool Finished() const { return finished_; }
  // The closing line, as the check command gives it for the same lines: praise only for a
  // working that reached the answer with no wrong or unreadable line.
  std::string Closing() const;

  // The section's skills and their mastery, in the table's order.
  std::vector<SkillBar> Bars(const sections::Section& section) const;
  // The skills the last event brought to mastery.
  const std::vector<std::string_view>& NewlyMastered() const { return newlyMastered_; }
  // Empty while every event is stored; once the store failed, why, and nothing more is saved.
  const std::string& NotSaving() const { return notSaving_; }

 private:
  // The exercise's skills that evidence of this kind shows, per the section's table.
  std::vector<std::string_view> SkillsOf(std::string_view evidence) const;
  std::vector<std::string_view> Practised() const;
  void Store(progress::ProgressEvent event, const std::vector<std::string_view>& skills, Step step);

  progress::ProgressStore* store_;
  std::string pupil_;
  progress::PupilRecord record_;
  std::string notSaving_;
  Exercise exercise_;
  std::unique_ptr<check::WorkingChecker> checker_;
  check::CheckReport report_;                  // the verdicts so far, for the hints
  std::vector<std::string_view> wrongSkills_;  // of the latest wrong line
  std::string wrongSlip_;
  int lines_ = 0;
  bool finished_ = false;
  std::vector<std::string_view> newlyMastered_;
};

}  // namespace zanbar::practice
