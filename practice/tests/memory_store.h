// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "progress/core/progress_store.h"

namespace zanbar::practice::testing {

// A store that keeps everything in memory, and can be told to fail from some event on.
class MemoryStore : public progress::ProgressStore {
 public:
  std::vector<std::string> Pupils() override { return pupils; }
  void AddPupil(const std::string& name) override {
    // A name already there is passed over without an error, so the list holds each name once, in
    // the order they were added.
    for (const auto& pupil : pupils)
      if (pupil == name) return;
    pupils.push_back(name);
  }
  // One record serves whatever pupil is asked for, so two pupils in a test would share their
  // mastery.
  progress::PupilRecord Load(const std::string&) override { return record; }
  void Record(const progress::ProgressEvent& event,
              std::span<const progress::MasteryChange> mastery) override {
    // Checked before anything is kept, so a refused event changes neither the events nor the
    // mastery. With failFrom 2, two events are stored and the third throws, as does each one after
    // it, since the count stays at 2.
    if (events.size() >= failFrom) throw progress::StoreFailure("القرص ممتلئ");
    events.push_back(event);
    for (const auto& change : mastery)
      record.mastery[{change.section, change.skill}] = change.mastery;
  }
  std::vector<progress::StoredExercise> Workings(const std::string&) override { return {}; }

  std::vector<std::string> pupils;
  progress::PupilRecord record;
  std::vector<progress::ProgressEvent> events;
  size_t failFrom = static_cast<size_t>(-1);
};

}  // namespace zanbar::practice::testing
