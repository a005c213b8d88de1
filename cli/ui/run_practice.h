// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/core/command_line.h"

namespace zanbar::cli {

// "zanbar practice --pupil NAME [SECTION]": prints the next exercise as "check" takes it,
// reads the working from stdin, judging and storing each line as it comes (an ordered pair's
// lines are the points clicked, "X Y"), then prints the closing line and each skill's mastery.
// A working with no line leaves the exercise unanswered. Exit status: 0 the answer reached,
// 1 not yet or no new exercise.
int RunPractice(const Request& request, char* program);

// "zanbar progress --pupil NAME": each skill's mastery, section by section.
int RunProgress(const Request& request, char* program);

// "zanbar progress init|class|export": a lab's database made, a pupil put in a class, the class
// view written as CSV; the teacher's store is the settings' teacher-service, else their
// service, else the SQLite store in the data folder. Exit status 0 done, 1 refused.
int RunProgressCommand(const Request& request, char* program);

}  // namespace zanbar::cli
