// SPDX-License-Identifier: GPL-3.0-or-later
// A save goes one of two ways: through QSaveFile for a name Qt can spell, by hand for a name
// that is not UTF-8. Both follow a symbolic link to its target, take a name as long as the
// system allows, leave no temporary behind when the program is interrupted, and refuse a file
// the user may not write. A pipe where the file goes is written in place, and a pipe nobody
// reads, or whose reader leaves, fails the save with its message instead of holding or ending
// the program.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "entry/tests/recording_messages.h"
#include "entry/ui/qt_text.h"
#include "output/ui/file_saving.h"

namespace zanbar::output::ui {
namespace {

using entry::ui::FromQt;
using namespace std::chrono_literals;

constexpr const char* kOld = "old content";
constexpr const char* kNew = "new content";

bool WriteNew(QIODevice& file) { return file.write(kNew) == qint64(std::strlen(kNew)); }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The names in a folder, byte for byte and sorted.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

constexpr std::string_view kNoPermission = "لا توجد صلاحية للكتابة";
constexpr std::string_view kNoReader = "لا يوجد برنامج يقرأ من هذا الأنبوب";

// The save's message: the name, then why it was not saved.
std::string CouldNotSave(const std::string& path, std::string_view why) {
  return FromQt(QString::fromUtf8("تعذر حفظ الملف:\n") + QFile::decodeName(path.c_str())) + "\n" +
         std::string(why);
}

// Saves kNew under the name's bytes; the messages shown, or nothing.
struct Saved {
  bool written = false;
  std::vector<std::string> shown;
};

Saved Save(const std::string& path, const std::function<bool(QIODevice&)>& write = WriteNew) {
  entry::testing::RecordingMessages messages;
  const bool written =
      WriteFile(FileName::FromBytes(QByteArray::fromStdString(path)), write, messages);
  return {written, messages.shown};
}

// How a forked child ended, with what it reported back before ending.
struct ChildEnd {
  std::string report;
  bool exited = false;
  int signal = 0;
};

ChildEnd InChild(const std::function<std::string()>& body) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    const std::string report = body();
    const ssize_t sent = write(channel[1], report.data(), report.size());
    _exit(sent == ssize_t(report.size()) ? 0 : 1);
  }
  close(channel[1]);
  ChildEnd end;
  char buffer[4096];
  for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
    end.report.append(buffer, got);
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  end.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return end;
}

// The two kinds of name, each taking its own way through the save.
struct NameKind {
  const char* name;
  std::string mark;  // stands in every file name the test makes
};

void PrintTo(const NameKind& kind, std::ostream* out) { *out << kind.name; }

const NameKind nameKinds[] = {{"Utf8", "é"}, {"NotUtf8", "\xff"}};

class SavePaths : public ::testing::TestWithParam<NameKind> {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
  std::string Folder() const { return QFile::encodeName(folder_.path()).toStdString(); }
  // A name in the folder, marked with this kind's bytes.
  std::string Name(const std::string& stem) const { return stem + GetParam().mark + ".txt"; }
  std::string Path(const std::string& name) const { return Folder() + "/" + name; }

  QTemporaryDir folder_;
};

TEST_P(SavePaths, SymbolicLinkIsFollowedAndItsTargetReplaced) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // name, where it points
    std::string target;                                      // relative to the folder
    bool targetExists;
  };
  const std::string kept = Name("kept"), link = Name("link"), middle = Name("middle");
  const Case cases[] = {
      {"relative", {{link, kept}}, kept, true},
      {"absolute", {{link, Path(kept)}}, kept, true},
      {"chain of two", {{link, middle}, {middle, kept}}, kept, true},
      {"into a subfolder", {{link, "sub/" + kept}}, "sub/" + kept, true},
      {"dangling", {{link, kept}}, kept, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder() + "/sub");
    if (c.targetExists) std::ofstream(Path(c.target), std::ios::binary) << kOld;
    for (const auto& [name, to] : c.links) std::filesystem::create_symlink(to, Path(name));
    const std::vector<std::string> before = Entries(Folder());

    const Saved saved = Save(Path(link));

    EXPECT_TRUE(saved.written);
    EXPECT_TRUE(saved.shown.empty());
    for (const auto& [name, to] : c.links) {
      EXPECT_TRUE(std::filesystem::is_symlink(Path(name))) << name;
      EXPECT_EQ(std::filesystem::read_symlink(Path(name)).string(), to);
    }
    EXPECT_EQ(ReadFile(Path(c.target)), kNew);
    std::vector<std::string> after = before;
    if (!c.targetExists) after.push_back(kept);
    std::sort(after.begin(), after.end());
    EXPECT_EQ(Entries(Folder()), after);
    const std::vector<std::string> inSub =
        c.target.starts_with("sub/") ? std::vector<std::string>{kept} : std::vector<std::string>{};
    EXPECT_EQ(Entries(Folder() + "/sub"), inSub);
  }
}

// The system allows 255 bytes to a name; the temporary beside it must not need more.
TEST_P(SavePaths, LongestNameIsSaved) {
  const std::string mark = GetParam().mark;
  const std::string longest = std::string(255 - mark.size() - 4, 'n') + mark + ".txt";
  ASSERT_EQ(longest.size(), 255u);
  for (const bool replacing : {false, true}) {
    SCOPED_TRACE(replacing ? "replacing" : "new");
    if (replacing) std::ofstream(Path(longest), std::ios::binary) << kOld;

    const Saved saved = Save(Path(longest));

    EXPECT_TRUE(saved.written);
    EXPECT_TRUE(saved.shown.empty());
    EXPECT_EQ(Entries(Folder()), std::vector<std::string>{longest});
    EXPECT_EQ(ReadFile(Path(longest)), kNew);
  }
}

// A save of the name, new or replacing, that the signal ends in the middle of its write: the
// program ends by the signal, and what it was writing is gone with it.
void EndInTheWrite(const std::string& folder, const std::string& target, bool replacing,
                   int ending) {
  std::filesystem::remove(target);
  if (replacing) std::ofstream(target, std::ios::binary) << kOld;
  const std::vector<std::string> before = Entries(folder);

  const ChildEnd end = InChild([&] {
    std::signal(ending, SIG_DFL);
    Save(target, [ending](QIODevice& file) {
      WriteNew(file);
      raise(ending);
      return true;
    });
    return std::string("not ended");
  });

  EXPECT_EQ(end.signal, ending) << end.report;
  EXPECT_EQ(Entries(folder), before);
  EXPECT_EQ(ReadFile(target), replacing ? kOld : "");
}

TEST_P(SavePaths, InterruptLeavesTheFolderAsItWas) {
  for (const int ending : {SIGINT, SIGTERM, SIGHUP}) {
    for (const bool replacing : {false, true}) {
      SCOPED_TRACE(std::string(strsignal(ending)) + (replacing ? ", replacing" : ", new"));
      EndInTheWrite(Folder(), Path(Name("kept")), replacing, ending);
    }
  }
}

// SIGKILL cannot be caught: a save killed in the middle of its write leaves the folder as it
// was, with no temporary, for a short name and for one too long for QSaveFile's temporary (249
// bytes and more), new or replacing, five times each.
TEST_P(SavePaths, KillInTheWriteLeavesTheFolderAsItWas) {
  const std::string mark = GetParam().mark;
  const std::string longName = std::string(250 - mark.size() - 4, 'n') + mark + ".txt";
  int kills = 0;
  for (const std::string& name : {Name("kept"), longName}) {
    for (const bool replacing : {false, true}) {
      for (int run = 0; run < 5; ++run, ++kills) {
        SCOPED_TRACE(std::to_string(name.size()) + " bytes" + (replacing ? ", replacing" : ""));
        EndInTheWrite(Folder(), Path(name), replacing, SIGKILL);
      }
    }
  }
  EXPECT_EQ(kills, 20);
}

// A file the user may not write is refused, though the folder would let it be replaced (a new
// file beside it is written). As root the child saves as nobody, since root may write any file.
TEST_P(SavePaths, FileTheUserMayNotWriteIsRefused) {
  std::filesystem::permissions(Folder(), std::filesystem::perms::all);
  const std::string target = Path(Name("kept")), beside = Path(Name("beside"));
  std::ofstream(target, std::ios::binary) << kOld;
  std::filesystem::permissions(target, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);

  const ChildEnd end = InChild([&] {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
      return std::string("could not become nobody");
    std::string report;
    for (const std::string& path : {target, beside}) {
      const Saved saved = Save(path);
      report += saved.written ? "written" : "refused";
      for (const auto& message : saved.shown) report += "|" + message;
      report += "\n";
    }
    return report;
  });

  ASSERT_TRUE(end.exited);
  EXPECT_EQ(end.report, "refused|" + CouldNotSave(target, kNoPermission) + "\nwritten\n");
  EXPECT_EQ(ReadFile(target), kOld);
  EXPECT_EQ(ReadFile(beside), kNew);
  EXPECT_EQ(Entries(Folder()), (std::vector<std::string>{Name("beside"), Name("kept")}));
}

// Nobody reads the pipe: the save fails at once instead of waiting for a reader that may never
// come. Should it wait, a reader is opened after a while to free it, and the test fails.
// The message says why, in words the pupil can act on, for each kind of name.
TEST_P(SavePaths, MessageSaysWhyTheSaveFailed) {
  std::ofstream(Path("plain"), std::ios::binary) << "old";
  std::filesystem::create_directory(Path(Name("folder")));
  struct Case {
    std::string path;
    std::string_view why;
  };
  const Case cases[] = {
      {Path("missing") + "/" + Name("kept"), "المجلد غير موجود"},
      {Path("plain") + "/" + Name("kept"), "جزء من المسار ليس مجلدا"},
      {Path(Name("folder")), "المسار مجلد"},
      {Path(std::string(300, 'n') + Name("")), "اسم الملف أطول مما يسمح به النظام"},
      {"/dev/full", "القرص ممتلئ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const Saved saved = Save(c.path);
    EXPECT_FALSE(saved.written);
    EXPECT_EQ(saved.shown, std::vector<std::string>{CouldNotSave(c.path, c.why)});
  }
}

TEST_P(SavePaths, PipeNobodyReadsFailsAtOnce) {
  const std::string fifo = Path(Name("fifo"));
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

  auto saving = std::async(std::launch::async, [&] { return Save(fifo); });
  const bool atOnce = saving.wait_for(20s) == std::future_status::ready;
  const int rescue = atOnce ? -1 : open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  const Saved saved = saving.get();
  if (rescue >= 0) close(rescue);

  EXPECT_TRUE(atOnce) << "the save waited for a reader";
  EXPECT_FALSE(saved.written);
  EXPECT_EQ(saved.shown, std::vector<std::string>{CouldNotSave(fifo, kNoReader)});
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_EQ(Entries(Folder()), std::vector<std::string>{Name("fifo")});
}

// Ignored, as the program ignores it from its start, for the length of a test.
class IgnoredBrokenPipe {
 public:
  IgnoredBrokenPipe() : previous_(std::signal(SIGPIPE, SIG_IGN)) {}
  ~IgnoredBrokenPipe() { std::signal(SIGPIPE, previous_); }
  IgnoredBrokenPipe(const IgnoredBrokenPipe&) = delete;
  IgnoredBrokenPipe& operator=(const IgnoredBrokenPipe&) = delete;

 private:
  void (*previous_)(int);
};

// The reader leaves after the first bytes; the rest, more than the pipe holds, cannot go.
TEST_P(SavePaths, PipeWhoseReaderLeavesFailsTheSave) {
  IgnoredBrokenPipe ignored;
  const std::string fifo = Path(Name("fifo"));
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const QByteArray large(4 << 20, 'x');

  auto saving = std::async(std::launch::async, [&] {
    return Save(fifo, [&large](QIODevice& file) { return file.write(large) == large.size(); });
  });
  pollfd waiting{reader, POLLIN, 0};
  const bool reached = poll(&waiting, 1, 20000) == 1;
  close(reader);
  const Saved saved = saving.get();

  EXPECT_TRUE(reached);
  EXPECT_FALSE(saved.written);
  EXPECT_EQ(saved.shown, std::vector<std::string>{CouldNotSave(fifo, kNoReader)});
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

INSTANTIATE_TEST_SUITE_P(Names, SavePaths, ::testing::ValuesIn(nameKinds),
                         [](const ::testing::TestParamInfo<NameKind>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zanbar::output::ui
