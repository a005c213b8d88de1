// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "worksheet/core/worksheet_order.h"

namespace zanbar::cli {

// A request of the command line: which handler to run on which box texts.
struct Request {
  enum class Kind {
    Help,
    Version,
    Solve,
    Graph,
    Check,
    Worksheet,
    Practice,
    Progress,
    ProgressInit,    // progress init --service ADMIN [--database NAME]
    ProgressExport,  // progress export [--class NAME] -o FILE.csv|FILE.ods
    ProgressClass    // progress class NAME --pupil NAME | --from LIST
  } kind = Kind::Help;
  std::string section;               // "linear", "pair", ...
  std::vector<std::string> values;   // the box texts exactly as typed
  std::optional<std::string> save;   // solve --save FILE
  std::optional<std::string> image;  // graph -o FILE
  std::optional<worksheet::WorksheetOrder> worksheet;
  std::string pupil;    // practice and progress: --pupil NAME; practice's section may be empty
  std::string service;  // progress init: the administrator's libpq service
  std::string database = "zanbar";  // progress init: the database made, and its roles' prefix
  std::string className;            // progress export and class
  std::string output;               // progress export -o FILE.csv|FILE.ods
  std::string nameList;             // progress class --from LIST: the pupils' names
};

struct ParseResult {
  std::optional<Request> request;
  std::string error;  // why the arguments are not a request
};

ParseResult ParseArguments(const std::vector<std::string_view>& arguments);

std::string_view UsageText();

// Whether a request draws, and so needs the graphics system.
inline bool NeedsGraphics(const Request& request) { return request.kind == Request::Kind::Graph; }

}  // namespace zanbar::cli
