// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/sql/kept_lines_store.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QUuid>
#include <algorithm>
#include <vector>

namespace zanbar::progress::sql {
namespace {

// Puts a local file of JSON lines between the practice and the server's store. Record first sends
// what the file holds, then the new event, and appends the event to the file when either cannot be
// done. Reads ask the server through Ask, and Pupils and Load also draw on the kept events, while
// Workings has only the server. A StoreFailure from the server drops the connection and starts a
// pause, which Paused tests before most calls. The file lock is taken before the kept file is
// touched, and SendKeptLocked expects its caller to hold it.
struct KeptEvent {
  ProgressEvent event;
  std::vector<MasteryChange> mastery;
};

QString Text(const std::string& text) { return QString::fromStdString(text); }
std::string Text(const QJsonValue& value) { return value.toString().toStdString(); }

// One event makes one line: compact JSON escapes a line break inside a text as \n, so the only
// real one is the end of the record, which is what ReadKept splits on.
QByteArray LineOf(const ProgressEvent& event, std::span<const MasteryChange> mastery) {
  QJsonArray changes;
  for (const auto& change : mastery)
    changes.append(QJsonArray{Text(change.section), Text(change.skill), change.mastery});
  const QJsonObject line{{"id", Text(event.id)},           {"pupil", Text(event.pupil)},
                         {"section", Text(event.section)}, {"exercise", Text(event.exercise)},
                         {"level", event.level},           {"kind", static_cast<int>(event.kind)},
                         {"line", event.lineNumber},       {"text", Text(event.text)},
                         {"mark", Text(event.mark)},       {"slip", Text(event.slip)},
                         {"skills", Text(event.skills)},   {"mastery", changes}};
  return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

// The kept events; a line cut short by a kill is passed over.
std::vector<KeptEvent> ReadKept(const QString& file) {
  std::vector<KeptEvent> kept;
  QFile input(file);
  // No file yet is the usual case and means that nothing is kept.
  if (!input.open(QIODevice::ReadOnly)) return kept;
  while (!input.atEnd()) {
    const auto line = QJsonDocument::fromJson(input.readLine()).object();
    // A line that does not parse gives an empty object. One without an id is passed over as well,
    // since a retry could not be recognised as the same event.
    if (line.isEmpty() || line.value("id").toString().isEmpty()) continue;
    // The kind is stored as the enum's number, so the order of EventKind is part of the file's
    // format: 2 reads back as Solution, and a number outside 0 to 3, such as 7, as Line.
    const int kind = line.value("kind").toInt();
    KeptEvent event{{.pupil = Text(line.value("pupil")),
                     .section = Text(line.value("section")),
                     .exercise = Text(line.value("exercise")),
                     .level = line.value("level").toInt(1),
                     .kind = static_cast<EventKind>(kind >= 0 && kind <= 3 ? kind : 0),
                     .lineNumber = line.value("line").toInt(),
                     .text = Text(line.value("text")),
                     .mark = Text(line.value("mark")),
                     .slip = Text(line.value("slip")),
                     .skills = Text(line.value("skills")),
                     .id = Text(line.value("id"))},
                    {}};
    for (const auto& change : line.value("mastery").toArray()) {
      // A missing part reads as an empty text or 0, as QJsonArray::at gives an undefined value
      // beyond the end.
      const auto parts = change.toArray();
      event.mastery.push_back({Text(parts.at(0)), Text(parts.at(1)), parts.at(2).toDouble()});
    }
    kept.push_back(std::move(event));
  }
  return kept;
}

constexpr const char* kCannotKeep = "تعذر حفظ التقدم على هذا الجهاز حتى يعود خادم المدرسة";
constexpr const char* kKeptHere =
    "خادم المدرسة لا يجيب، فتحفظ أسطرك على هذا الجهاز وترسل إليه حين يعود";

constexpr const char* kNoAnswer = "خادم التقدم في المدرسة لا يجيب";

// Another program on this machine holding the file is waited for this long.
constexpr int kLockWaitMilliseconds = 10000;

// The kept file's lock, beside it; taken when `Locked()` says so.
class KeptFileLock {
 public:
  explicit KeptFileLock(const QString& keptFile) : lock_(keptFile + QStringLiteral(".lock")) {
    // The result is kept rather than thrown, so each caller decides what a missing lock means.
    // QLockFile releases the lock when it is destroyed.
    locked_ = lock_.tryLock(kLockWaitMilliseconds);
  }
  bool Locked() const { return locked_; }

 private:
  QLockFile lock_;
  bool locked_ = false;
};

}  // namespace

KeptLinesStore::KeptLinesStore(Connect connect, QString keptFile,
                               std::chrono::steady_clock::duration retryPause, Clock clock)
    : connect_(std::move(connect)),
      keptFile_(std::move(keptFile)),
      retryPause_(retryPause),
      clock_(std::move(clock)) {}

void KeptLinesStore::Unanswered() {
  // Dropping the store makes the next Server() call connect afresh instead of using a broken
  // connection.
  server_.reset();
  unanswered_ = true;
  unansweredAt_ = clock_();
}

bool KeptLinesStore::Paused() const {
  // With the default pause of 30 seconds, a failure at second 100 holds calls back until second
  // 130, when the difference is no longer below the pause.
  return unanswered_ && clock_() - unansweredAt_ < retryPause_;
}

ProgressStore& KeptLinesStore::Server() {
  // Connects at the first use. When connect_ throws, server_ stays null and a later call tries
  // again.
  if (!server_) server_ = connect_();
  return *server_;
}

template <typename Call>
auto KeptLinesStore::Ask(Call call) -> std::optional<decltype(call(Server()))> {
  // During the pause the caller gets nothing at once, without waiting for a connection. Otherwise
  // each StoreFailure, from connecting or from the call itself, counts as no answer and starts the
  // pause again.
  if (Paused()) return std::nullopt;
  try {
    auto answer = call(Server());
    unanswered_ = false;
    return answer;
  } catch (const StoreFailure&) {
    Unanswered();
    return std::nullopt;
  }
}

std::vector<std::string> KeptLinesStore::Pupils() {
  if (auto names = Ask([](ProgressStore& server) { return server.Pupils(); })) return *names;
  std::vector<std::string> names;
  // The fallback lists each kept pupil once, in the order of their first kept event.
  const KeptFileLock lock(keptFile_);
  for (const auto& kept : ReadKept(keptFile_))
    if (std::find(names.begin(), names.end(), kept.event.pupil) == names.end())
      names.push_back(kept.event.pupil);
  return names;
}

void KeptLinesStore::AddPupil(const std::string& name) {
  // Unanswered, the name reaches the server with the pupil's first kept event.
  Ask([&](ProgressStore& server) {
    server.AddPupil(name);
    // Ask wraps the result in std::optional, which cannot hold void, so the call has to return
    // something.
    return true;
  });
}

PupilRecord KeptLinesStore::Load(const std::string& pupil) {
  PupilRecord record =
      Ask([&](ProgressStore& server) { return server.Load(pupil); }).value_or(PupilRecord{});
  // What is kept is newer than what the server has, and all there is while it does not answer.
  const KeptFileLock lock(keptFile_);
  // The events are replayed in file order, so the latest mastery of a skill wins: 0.4 followed by
  // 0.6 leaves 0.6. The recent slips stay as the server gave them.
  for (const auto& kept : ReadKept(keptFile_)) {
    if (kept.event.pupil != pupil) continue;
    record.done.insert(ExerciseKey(kept.event.section, kept.event.exercise));
    for (const auto& change : kept.mastery)
      record.mastery[{change.section, change.skill}] = change.mastery;
  }
  return record;
}

std::vector<StoredExercise> KeptLinesStore::Workings(const std::string& pupil) {
  if (Paused()) throw StoreFailure(kNoAnswer);
  try {
    auto workings = Server().Workings(pupil);
    unanswered_ = false;
    return workings;
  } catch (const StoreFailure&) {
    Unanswered();
    // The failure goes on to the caller with its own message, because there is no local history to
    // show instead.
    throw;
  }
}

std::string KeptLinesStore::Notice() { return unanswered_ ? kKeptHere : std::string(); }

size_t KeptLinesStore::Kept() const {
  const KeptFileLock lock(keptFile_);
  return ReadKept(keptFile_).size();
}

bool KeptLinesStore::SendKept() {
  const KeptFileLock lock(keptFile_);
  // Paused is not consulted here, so this asks the server even during the pause.
  return lock.Locked() && SendKeptLocked();
}

bool KeptLinesStore::SendKeptLocked() {
  // Without a file there is nothing to send, and no connection is opened to find that out.
  if (!QFile::exists(keptFile_)) return true;
  const auto kept = ReadKept(keptFile_);
  size_t sent = 0;
  try {
    // When Record throws, sent is still the index of the event that failed, so that event stays
    // among the unsent ones.
    for (; sent < kept.size(); ++sent) Server().Record(kept[sent].event, kept[sent].mastery);
    unanswered_ = false;
  } catch (const StoreFailure&) {
    Unanswered();
  }
  if (sent == kept.size()) return QFile::remove(keptFile_);
  // Nothing went out, so the file is already right and is not rewritten.
  if (sent == 0) return false;
  // The rest, written whole before it takes the file's place.
  QSaveFile rest(keptFile_);
  if (!rest.open(QIODevice::WriteOnly)) return false;
  // With five kept and the third failing, sent is 2 and the events at 2, 3 and 4 are written back
  // in their order. The result is still false, as some are left.
  for (size_t at = sent; at < kept.size(); ++at)
    rest.write(LineOf(kept[at].event, kept[at].mastery));
  rest.commit();
  return false;
}

void KeptLinesStore::Record(const ProgressEvent& event, std::span<const MasteryChange> mastery) {
  ProgressEvent named = event;
  // The id is set before the first try, so an event the server stored without its answer arriving
  // goes into the file under the same id.
  if (named.id.empty()) named.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
  const KeptFileLock lock(keptFile_);
  // Without the lock neither the server nor the file is tried, since both ways go through the kept
  // file.
  if (!lock.Locked()) throw StoreFailure(kCannotKeep);
  // The kept ones go first, so the server has the events in the order they happened.
  if (!Paused() && SendKeptLocked()) {
    try {
      Server().Record(named, mastery);
      unanswered_ = false;
      return;
    } catch (const StoreFailure&) {
      Unanswered();
    }
  }
  // Reached during the pause, when older events could not all be sent, or when the server failed
  // on this one. Appending keeps the oldest first. The file is declared after the lock, so it is
  // closed before the lock is released.
  QFile file(keptFile_);
  const QByteArray line = LineOf(named, mastery);
  // The flush brings a failed write to light here, where it can still be reported, rather than at
  // closing.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(line) != line.size() ||
      !file.flush())
    throw StoreFailure(kCannotKeep);
}

}  // namespace zanbar::progress::sql
