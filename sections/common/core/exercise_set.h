// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zanbar::sections {

class Random;

// How hard a worksheet's exercises are, and so what kind of answer they have: whole numbers,
// then one decimal, then negative and decimal coefficients with the special cases.
enum class Level { Basic = 1, Intermediate = 2, Advanced = 3 };

// What a section offers a worksheet. Each section's folder defines its own
// (<folder>/core/<folder>_exercises.cpp); the worksheet reads it from the section's row.
struct ExerciseSet {
  // What the pupil is asked to do with each exercise, in Arabic.
  std::string_view task;
  // An exercise at the level: the box texts in the order of the section's boxes. Its answer
  // is of the level's kind, and the section's handlers answer it without a message.
  std::vector<std::string> (*make)(Level level, Random& random) = nullptr;
  // The exercise's equations (or pair) as the section's preview shows them, a line each.
  std::vector<std::string> (*preview)(std::span<const std::string> boxes) = nullptr;
};

// A section's maker for the level, among its three.
template <typename Made>
Made AtLevel(Level level, Random& random, Made (*basic)(Random&), Made (*intermediate)(Random&),
             Made (*advanced)(Random&)) {
  switch (level) {
    case Level::Basic:
      return basic(random);
    case Level::Intermediate:
      return intermediate(random);
    case Level::Advanced:
      break;
  }
  return advanced(random);
}

}  // namespace zanbar::sections
