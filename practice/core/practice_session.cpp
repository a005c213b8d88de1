// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/core/practice_session.h"

#include <algorithm>
#include <cmath>

#include "check/core/reasons.h"
#include "entry/core/number_text.h"
#include "entry/core/windowless_messages.h"
#include "graph/core/sheet_ops.h"
#include "practice/core/knowledge_tracing.h"
#include "practice/core/line_evidence.h"
#include "sections/common/core/headless_section.h"
#include "sections/common/core/skill_set.h"

namespace zanbar::practice {
namespace {

// Runs one pupil's practice: it chooses an exercise, judges each line or click, and turns the
// result into evidence that moves the mastery of skills. Begin, directly or through Next, must
// come before a click, a hint or the solution, which read the exercise's section. Those steps and
// judged lines all end in Store, which updates record_ and then the store if there is one. The
// next choice of exercise reads that same record_, so practice adapts even when nothing is saved.
std::string Joined(const std::vector<std::string_view>& words) {
  std::string joined;
  for (const auto word : words) {
    if (!joined.empty()) joined += ' ';
    joined += word;
  }
  return joined;
}

}  // namespace

PracticeSession::PracticeSession(progress::ProgressStore* store, std::string pupil,
                                 std::string notSaving)
    : store_(store), pupil_(std::move(pupil)), notSaving_(std::move(notSaving)) {
  if (!store_) return;
  // If either call throws, record_ stays as constructed, so each skill starts from its initial
  // chance and later steps are kept in memory only.
  try {
    store_->AddPupil(pupil_);
    record_ = store_->Load(pupil_);
  } catch (const progress::StoreFailure& failure) {
    notSaving_ = failure.what();
    store_ = nullptr;
  }
}

std::optional<Exercise> PracticeSession::Next(const sections::Section* section) {
  // The seed depends on the name alone. A different exercise follows only because Store changes
  // record_; calling Next twice with nothing stored between gives the same one.
  const auto seed = PupilSeed(pupil_);
  auto next = section ? NextExercise(record_, *section, seed) : NextExerciseOfAny(record_, seed);
  if (next) Begin(*next);
  return next;
}

void PracticeSession::Begin(Exercise exercise) {
  exercise_ = std::move(exercise);
  checker_.reset();
  // checker_ stays null when the section has no checkProblem, the boxes give an error or there is
  // no judge; Line then answers with a Remark and stores nothing.
  if (exercise_.section->checkProblem) {
    const auto problem = sections::CheckProblemOf(*exercise_.section, exercise_.boxes);
    if (problem.error.empty() && problem.judge)
      checker_ = std::make_unique<check::WorkingChecker>(problem);
  }
  // Hint reads the report and the last wrong line's skills, so leftovers would charge this
  // exercise with the slips of the one before.
  report_ = {};
  wrongSkills_.clear();
  wrongSlip_.clear();
  lines_ = 0;
  finished_ = false;
  newlyMastered_.clear();
}

std::vector<std::string_view> PracticeSession::Practised() const {
  return exercise_.section->skills().practised(exercise_.boxes);
}

// Keeps the table's order, names each skill once and drops those the exercise does not practise:
// rows a, b, a for one evidence, with only a practised, give just a.
std::vector<std::string_view> PracticeSession::SkillsOf(std::string_view evidence) const {
  std::vector<std::string_view> skills;
  if (evidence.empty()) return skills;
  const auto practised = Practised();
  for (const auto& row : exercise_.section->skills().evidence)
    if (row.evidence == evidence &&
        std::find(practised.begin(), practised.end(), row.skill) != practised.end() &&
        std::find(skills.begin(), skills.end(), row.skill) == skills.end())
      skills.push_back(row.skill);
  return skills;
}

void PracticeSession::Store(progress::ProgressEvent event,
                            const std::vector<std::string_view>& skills, Step step) {
  const auto& section = *exercise_.section;
  const std::string command(section.command);
  newlyMastered_.clear();
  std::vector<progress::MasteryChange> changes;
  for (const auto id : skills) {
    const auto* skill = sections::FindSkill(section.skills(), id);
    if (!skill) continue;
    const double before = MasteryOf(record_, section, *skill);
    const double after = Traced(before, step, skill->tracing);
    // Only a crossing counts: 0.94 to 0.96 is reported, 0.96 to 0.97 is not. The list is cleared
    // at each Store, so it tells of the latest step alone.
    if (!IsMastered(before) && IsMastered(after)) newlyMastered_.push_back(skill->id);
    changes.push_back({command, std::string(id), after});
  }
  event.pupil = pupil_;
  event.section = command;
  event.exercise = progress::JoinBoxes(exercise_.boxes);
  event.level = exercise_.level;
  event.skills = Joined(skills);
  // Kept in memory first: practice goes on the same whether or not the store keeps it.
  for (const auto& change : changes) record_.mastery[{command, change.skill}] = change.mastery;
  // Any stored step, even a hint, marks the exercise done, so it is not drawn again.
  record_.done.insert(progress::ExerciseKey(command, event.exercise));
  const bool slipped =
      event.kind == progress::EventKind::Line || event.kind == progress::EventKind::Click;
  // A hint also carries the slip but is left out by its kind, so asking for help does not count
  // the same mistake twice. A right step leaves the list as it is.
  if (slipped && !event.slip.empty() && !skills.empty()) {
    auto& slips = record_.recentSlips[command];
    slips.push_back(event.skills);
    if (slips.size() > progress::kRecentSlips) slips.erase(slips.begin());
  }
  if (!store_) return;
  try {
    store_->Record(event, changes);
  } catch (const progress::StoreFailure& failure) {
    notSaving_ = failure.what();
    store_ = nullptr;
  }
}

check::Verdict PracticeSession::Line(std::string_view text) {
  if (!checker_) return {check::Mark::Remark};
  check::Verdict verdict = checker_->CheckNext(text);
  finished_ = checker_->Finished();
  report_.verdicts.push_back(verdict);
  const auto evidence = LineEvidence(text, verdict);
  const auto skills = SkillsOf(evidence);
  const std::string slip(SlipId(verdict));
  // A later right line keeps these, so a hint still concerns the last wrong line. A carried error
  // empties both.
  if (verdict.mark == check::Mark::Wrong) wrongSkills_ = skills, wrongSlip_ = slip;
  progress::ProgressEvent event{.kind = progress::EventKind::Line,
                                .lineNumber = ++lines_,
                                .text = std::string(text),
                                .mark = std::string(check::MarkSymbol(verdict.mark)),
                                .slip = slip};
  const bool right = verdict.mark == check::Mark::Correct || verdict.mark == check::Mark::Rounded;
  // Remarks also pass Step::Wrong, harmlessly for mastery: their evidence is empty, so there are
  // no skills to update.
  Store(std::move(event), skills, right ? Step::Right : Step::Wrong);
  return verdict;
}

std::string PracticeSession::Hint(int stage) {
  std::string hint = check::HintFor(report_, stage);
  auto skills = wrongSkills_;
  // With no wrong line yet, or after one that names no skill, the help counts against the skill
  // the exercise aims at.
  if (skills.empty() && !exercise_.aim.empty()) skills.push_back(exercise_.aim);
  Store({.kind = progress::EventKind::Hint, .lineNumber = lines_, .text = hint, .slip = wrongSlip_},
        skills, Step::Helped);
  return hint;
}

std::string PracticeSession::ShowSolution() {
  const auto& section = *exercise_.section;
  std::string solution;
  // With no solve button the boxes themselves are the answer, so at least two are needed: "3" and
  // "2" give "(3، 2)".
  if (section.solveButton.empty()) {
    solution = "(" + exercise_.boxes[0] + "، " + exercise_.boxes[1] + ")";
  } else {
    entry::KeptMessages messages;
    graph::SheetRecorder sheet;
    solution = sections::RunSectionCommand(section, sections::Verb::Solve, exercise_.boxes,
                                           messages, sheet)
                   .solutionText;
  }
  // The whole solution was shown, so every practised skill is weighed as helped, not just the
  // slipped one.
  Store({.kind = progress::EventKind::Solution, .lineNumber = lines_, .text = solution},
        Practised(), Step::Helped);
  return solution;
}

std::string PracticeSession::Closing() const {
  if (checker_) return checker_->Closing();
  return std::string(finished_ ? check::reasons::kFinished : check::reasons::kNotYet);
}

bool PracticeSession::Click(double x, double y) {
  const auto values = sections::BoxValues(exercise_.boxes);
  // Boxes that do not give exactly two values make any click wrong; a distance equal to the
  // tolerance is still right.
  const bool right = values && values->size() == 2 &&
                     std::abs(x - (*values)[0]) <= kClickTolerance &&
                     std::abs(y - (*values)[1]) <= kClickTolerance;
  // A wrong click after a right one does not reopen the exercise.
  finished_ = finished_ || right;
  const std::string point = "(" + entry::NumberText(entry::RoundTo(x, 1)) + "، " +
                            entry::NumberText(entry::RoundTo(y, 1)) + ")";
  Store({.kind = progress::EventKind::Click,
         .lineNumber = ++lines_,
         .text = point,
         .mark = std::string(check::MarkSymbol(right ? check::Mark::Correct : check::Mark::Wrong)),
         .slip = right ? "" : "click"},
        SkillsOf("click"), right ? Step::Right : Step::Wrong);
  return right;
}

std::vector<SkillBar> PracticeSession::Bars(const sections::Section& section) const {
  return BarsOf(record_, section);
}

std::vector<SkillBar> BarsOf(const progress::PupilRecord& record,
                             const sections::Section& section) {
  std::vector<SkillBar> bars;
  // A section without skills gives no bars; a skill with no evidence yet shows its initial chance.
  if (!section.skills) return bars;
  for (const auto& skill : section.skills().skills) {
    const double mastery = MasteryOf(record, section, skill);
    bars.push_back({skill.id, skill.name, mastery, IsMastered(mastery)});
  }
  return bars;
}

}  // namespace zanbar::practice
