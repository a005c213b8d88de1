// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// What the practice keeps of each pupil, and the port it keeps it through. The program's
// store is SQLite through Qt SQL (progress/sql/); the engine is chosen when it is opened, so
// a school's database server can take its place behind the same port.
namespace zanbar::progress {

enum class EventKind { Line, Hint, Solution, Click };

// One thing that happened in an exercise, stored as it happens.
struct ProgressEvent {
  std::string pupil;
  std::string section;   // its command word
  std::string exercise;  // the boxes, as the command line takes them: "2 3 7"
  int level = 1;
  EventKind kind = EventKind::Line;
  int lineNumber = 0;     // Line: counted from 1 in the working; otherwise the lines before it
  std::string text;       // the line, the hint shown, the solution or the point clicked
  std::string mark;       // ✓ ≈ – ✗ ؟; empty for a hint or a solution
  std::string slip;       // the named slip of a wrong line, or the one a hint explains
  std::string skills;     // the skills it is evidence of, space-separated
  std::int64_t time = 0;  // seconds since 1970, written by the store
  // The event's own id, the same on every try to store it, so a retry never stores it twice;
  // the store makes one when it is empty.
  std::string id;
};

// A skill's mastery after an event.
struct MasteryChange {
  std::string section, skill;
  double mastery = 0;
};

// The most recent slips of a section a record holds.
inline constexpr size_t kRecentSlips = 3;

// What the practice needs to choose a pupil's next exercise.
struct PupilRecord {
  std::map<std::pair<std::string, std::string>, double> mastery;  // (section, skill)
  std::set<std::string> done;  // exercises with a stored event: "linear 2 3 7"
  // Each section's latest slips (their skills), oldest first.
  std::map<std::string, std::vector<std::string>> recentSlips;
};

// One exercise a pupil worked, with everything stored of it, for the progress page.
struct StoredExercise {
  std::string section, exercise;
  int level = 1;
  std::vector<ProgressEvent> events;  // in the order they happened
};

// The store could not do what was asked: the message says why, in Arabic, for the pupil.
class StoreFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every call either does all it says or throws StoreFailure and changes nothing.
class ProgressStore {
 public:
  virtual ~ProgressStore() = default;
  virtual std::vector<std::string> Pupils() = 0;
  // Adds a pupil, or does nothing for a name already there.
  virtual void AddPupil(const std::string& name) = 0;
  virtual PupilRecord Load(const std::string& pupil) = 0;
  // The event and the mastery it changed, in one transaction: both are kept or neither.
  virtual void Record(const ProgressEvent& event, std::span<const MasteryChange> mastery) = 0;
  virtual std::vector<StoredExercise> Workings(const std::string& pupil) = 0;
  // What the pupil is told while the lines are kept somewhere other than the store itself
  // (a school's server that does not answer), in Arabic; empty when they reach it.
  virtual std::string Notice() { return {}; }
};

// The exercise's key among the done ones: "linear 2 3 7".
std::string ExerciseKey(const std::string& section, const std::string& exercise);
// The box texts as the command line takes them, space-separated.
std::string JoinBoxes(std::span<const std::string> boxes);

}  // namespace zanbar::progress
