// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/core/worksheet_exercise.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "sections/common/core/random.h"
#include "sections/section_table.h"

namespace zanbar::worksheet {
namespace {

// How often a level's maker is drawn from one fixed seed to find its distinct exercises.
constexpr int kPoolDraws = 20000;
constexpr std::uint64_t kPoolSeed = 20240901;

using Boxes = std::vector<std::string>;

// The level's distinct exercises, in the order the fixed seed first draws them; found once.
const std::vector<Boxes>& Pool(const sections::ExerciseLevel& level) {
  static std::mutex guard;
  static std::map<const sections::ExerciseLevel*, std::vector<Boxes>> pools;
  const std::lock_guard<std::mutex> lock(guard);
  auto [found, made] = pools.try_emplace(&level);
  if (made) {
    sections::Random random(kPoolSeed);
    std::set<Boxes> seen;
    for (int draw = 0; draw < kPoolDraws; ++draw) {
      Boxes boxes = level.make(random);
      if (seen.insert(boxes).second) found->second.push_back(std::move(boxes));
    }
  }
  return found->second;
}

}  // namespace

std::vector<const sections::Section*> SectionsWithExercises() {
  std::vector<const sections::Section*> found;
  for (const auto& section : sections::AllSections())
    if (section.exercises) found.push_back(&section);
  return found;
}

// The pool is cut into runs of `count`, and the seed chooses which: two seeds share an
// exercise only when they choose the same run, and the versions of one seed take the runs that
// follow it. Within its run the seed shuffles the order.
std::vector<WorksheetExercise> MakeExercises(const sections::Section& section,
                                             const sections::ExerciseLevel& level, int count,
                                             std::uint64_t seed, int version) {
  const std::vector<Boxes>& pool = Pool(level);
  const std::uint64_t size = pool.size();
  const std::uint64_t runs = std::max<std::uint64_t>(1, size / static_cast<std::uint64_t>(count));
  const std::uint64_t run = (seed % runs + static_cast<std::uint64_t>(version)) % runs;
  std::vector<WorksheetExercise> exercises;
  for (std::uint64_t made = 0; made < static_cast<std::uint64_t>(count); ++made)
    exercises.push_back({&section, pool[(run * static_cast<std::uint64_t>(count) + made) % size]});
  sections::Random order(seed);
  for (size_t i = exercises.size(); i > 1; --i)
    std::swap(exercises[i - 1], exercises[static_cast<size_t>(order.Between(0, int(i) - 1))]);
  return exercises;
}

std::vector<WorksheetExercise> MakeExercises(std::span<const sections::Section* const> sections,
                                             int level, int count, std::uint64_t seed,
                                             int version) {
  std::vector<WorksheetExercise> exercises;
  for (const sections::Section* section : sections) {
    const auto made = MakeExercises(*section, *sections::FindLevel(section->exercises(), level),
                                    count, seed, version);
    exercises.insert(exercises.end(), made.begin(), made.end());
  }
  return exercises;
}

int DistinctExercises(const sections::ExerciseLevel& level) {
  return static_cast<int>(Pool(level).size());
}

}  // namespace zanbar::worksheet
