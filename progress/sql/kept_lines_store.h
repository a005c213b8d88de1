// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>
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
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // Connect opens the server's store or throws StoreFailure; it is called again after a failure,
  // but not before the pause has passed by the clock (a server that does not answer takes its
  // connection's timeout to say so, which the pupil would wait at every line). SendKept asks
  // at once.
  KeptLinesStore(Connect connect, QString keptFile,
                 std::chrono::steady_clock::duration retryPause = std::chrono::seconds(30),
                 Clock clock = std::chrono::steady_clock::now);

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
  void Unanswered();
  // The server did not answer a moment ago: it is not asked again yet.
  bool Paused() const;

  Connect connect_;
  QString keptFile_;
  std::unique_ptr<ProgressStore> server_;
  std::chrono::steady_clock::duration retryPause_;
  Clock clock_;
  bool unanswered_ = false;  // the last call could not reach the server
  std::chrono::steady_clock::time_point unansweredAt_;
};

}  // namespace zanbar::progress::sql
