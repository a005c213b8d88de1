// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace zanbar::graph {

// The pointer's place in graph units, each rounded to one decimal, for the strip:
// x, the Arabic comma, two spaces, y.
std::string ReadoutText(double sx, double sy);

}  // namespace zanbar::graph
