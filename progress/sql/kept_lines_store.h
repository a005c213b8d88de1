// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "progress/core/progress_store.h"

namespace zanbar::progress::sql {

// A school server's store that a lesson outlives: an event the server cannot take (it went
// away, or was never reached) is kept in a local file, and the kept ones are sent, oldest
// first, before the next event once the server answers again. Each event keeps its id, so one
// whose answer was lost and is sent again is stored once. While the server does not answer,
// the pupils' names and a pupil's record are read from the kept events (each names its
// pupil), so practice starts and goes on; the working's history needs the server. The file is
// read and written under a lock file beside it, so two programs on one machine share it.
class KeptLinesStore : public ProgressStore {
 public:
  using Connect = std::function<std::unique_ptr<ProgressStore>()>;
  // Connect opens the server's store or throws StoreFailure; it is called again after a failure.
  KeptLinesStore(Connect connect, QString keptFile);

  std::vector<std::string> Pupils() override;
  void AddPupil(const std::string& name) override;
  PupilRecord Load(const std::string& pupil) override;
  // Throws only when the event can be neither sent nor kept.
  void Record(const ProgressEvent& event, std::span<const MasteryChange> mastery) override;
  std::vector<StoredExercise> Workings(const std::string& pupil) override;
  // While the server does not answer.
  std::string Notice() override;

  // How many events wait in the file for the server.
  size_t Kept() const;
  // Sends what is kept; whether nothing is left.
  bool SendKept();

 private:
  ProgressStore& Server();
  // The server's answer to the call, or nothing when it does not answer.
  template <typename Call>
  auto Ask(Call call) -> std::optional<decltype(call(Server()))>;
  bool SendKeptLocked();

  Connect connect_;
  QString keptFile_;
  std::unique_ptr<ProgressStore> server_;
  bool unanswered_ = false;  // the last call could not reach the server
};

}  // namespace zanbar::progress::sql
