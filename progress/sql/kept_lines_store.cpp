// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/sql/kept_lines_store.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUuid>
#include <vector>

namespace zanbar::progress::sql {
namespace {

struct KeptEvent {
  ProgressEvent event;
  std::vector<MasteryChange> mastery;
};

QString Text(const std::string& text) { return QString::fromStdString(text); }
std::string Text(const QJsonValue& value) { return value.toString().toStdString(); }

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
  if (!input.open(QIODevice::ReadOnly)) return kept;
  while (!input.atEnd()) {
    const auto line = QJsonDocument::fromJson(input.readLine()).object();
    if (line.isEmpty() || line.value("id").toString().isEmpty()) continue;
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
      const auto parts = change.toArray();
      event.mastery.push_back({Text(parts.at(0)), Text(parts.at(1)), parts.at(2).toDouble()});
    }
    kept.push_back(std::move(event));
  }
  return kept;
}

constexpr const char* kCannotKeep = "تعذر حفظ التقدم على هذا الجهاز حتى يعود خادم المدرسة";

}  // namespace

KeptLinesStore::KeptLinesStore(Connect connect, QString keptFile)
    : connect_(std::move(connect)), keptFile_(std::move(keptFile)) {}

ProgressStore& KeptLinesStore::Server() {
  if (!server_) server_ = connect_();
  return *server_;
}

std::vector<std::string> KeptLinesStore::Pupils() { return Server().Pupils(); }
void KeptLinesStore::AddPupil(const std::string& name) { Server().AddPupil(name); }
PupilRecord KeptLinesStore::Load(const std::string& pupil) { return Server().Load(pupil); }
std::vector<StoredExercise> KeptLinesStore::Workings(const std::string& pupil) {
  return Server().Workings(pupil);
}

size_t KeptLinesStore::Kept() const { return ReadKept(keptFile_).size(); }

bool KeptLinesStore::SendKept() {
  if (!QFile::exists(keptFile_)) return true;
  const auto kept = ReadKept(keptFile_);
  size_t sent = 0;
  try {
    for (; sent < kept.size(); ++sent) Server().Record(kept[sent].event, kept[sent].mastery);
  } catch (const StoreFailure&) {
    server_.reset();
  }
  if (sent == kept.size()) return QFile::remove(keptFile_);
  // The rest, written whole before it takes the file's place.
  QSaveFile rest(keptFile_);
  if (!rest.open(QIODevice::WriteOnly)) return false;
  for (size_t at = sent; at < kept.size(); ++at)
    rest.write(LineOf(kept[at].event, kept[at].mastery));
  rest.commit();
  return false;
}

void KeptLinesStore::Record(const ProgressEvent& event, std::span<const MasteryChange> mastery) {
  ProgressEvent named = event;
  if (named.id.empty()) named.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
  // The kept ones go first, so the server has the events in the order they happened.
  if (SendKept()) {
    try {
      Server().Record(named, mastery);
      return;
    } catch (const StoreFailure&) {
      server_.reset();
    }
  }
  QFile file(keptFile_);
  const QByteArray line = LineOf(named, mastery);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(line) != line.size() ||
      !file.flush())
    throw StoreFailure(kCannotKeep);
}

}  // namespace zanbar::progress::sql
