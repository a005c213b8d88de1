// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <string>

namespace zanbar::entry {

// Why code at the path may not be trusted to run in the program, in Arabic; empty when it may.
// It may when the file and every folder above it, its symbolic links followed, belong to root
// or to the user and none of them can be written by anyone else (its group or all users): only
// they could have put the file there. A folder anyone may write lets any local user plant a
// file below it, unless it is sticky (as the system's temporary folder is): there others may
// add entries of their own but not replace ours, and what lies below must still be ours.
std::string DistrustOf(const std::string& path, uid_t user);

}  // namespace zanbar::entry
