// SPDX-License-Identifier: GPL-3.0-or-later
// The command line under hostile conditions: a full disk, a command that stops, targets that
// are not regular files, names that are not UTF-8, box values that look like options, and no
// display at all. Whatever happens, no file is left half-written and nothing aborts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/tests/zanbar_process.h"
#include "output/tests/pipe_reader.h"

namespace {

namespace fs = std::filesystem;
using zanbar::cli::testing::Slurp;
using zanbar::cli::testing::Start;

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

constexpr const char* kOld = "old content that must survive\n";
constexpr const char* kWrongNumber = "عفوا ...يجب ادخال الاعداد بطريقة سليمة \n";
constexpr const char* kPairCheckData = "يجب التأكد من ادخال البيانات بصورة سليمة\n";

class SafeOutput : public zanbar::cli::testing::ZanbarProcess {
 protected:
  // The names in the folder.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(SafeOutput, ExponentsOfAnyLengthAreNumbersOrFailures) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {{"solve", "linear", "2", "1", "1e9223372036854775807"}, 1, kWrongNumber},
      {{"solve", "linear", "2", "1", "1e99999999999999999999"}, 1, kWrongNumber},
      {{"graph", "pair", "1e99999999999999999999", "1"}, 1, kPairCheckData},
      {{"graph", "pair", "1", "-1e9223372036854775808"}, 1, kPairCheckData},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[0] + " " + c.arguments[2] + " " + c.arguments.back());
    const auto run = Run({c.arguments});
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
  // Too small is zero, whatever digits stand before the exponent: 2x + 0 = 6.
  const auto tiny = Run({{"solve", "linear", "2", "0.01e-99999999999999999999", "6"}});
  EXPECT_EQ(tiny.status, 0);
  EXPECT_NE(tiny.out.find("حل المعادلة 2س=6\n"), std::string::npos) << tiny.out;
}

// A full disk or a command that stops: the file named is left exactly as it was.
// An argument quoted back reaches the terminal as printable text: its escape and bell bytes
// written out, a byte that is not UTF-8 replaced; it cannot set the terminal's title.
TEST_F(SafeOutput, AnArgumentQuotedBackIsPrintable) {
  const auto run = Run({{"solve", "\x1b]0;PWNED\a\xff", "1", "2"}});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(
      run.err.starts_with("zanbar: unknown command: solve \\x1b]0;PWNED\\x07\xEF\xBF\xBD\n"))
      << run.err;
}

TEST_F(SafeOutput, FailedOrStoppedCommandLeavesTheFileAsItWas) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;  // the file is added after the option
    std::optional<rlim_t> fileSizeLimit;
    std::string err;
  };
  const Case cases[] = {
      {"text on a full disk",
       {"solve", "linear", "2", "0", "6", "--save"},
       40,
       "تعذر حفظ الملف:\n"},
      {"bitmap on a full disk", {"graph", "pair", "1", "1", "-o"}, 40, "تعذر حفظ الملف:\n"},
      {"stopped on a check",
       {"solve", "linear", "0", "1", "2", "--save"},
       {},
       "عفوا .. يجب ان يكون معامل س  لا يساوى الصفر\n"},
      {"stopped on the range",
       {"graph", "pair", "9", "1", "-o"},
       {},
       "لا يمكن التمثيل لاحداثي سينى اكبر من 7 لصغر مساحة الشبكة\n"},
      {"stopped on the error branch",
       {"solve", "linear", "2", "x", "1", "--save"},
       {},
       kWrongNumber},
  };
  for (const auto& c : cases) {
    for (const char* file : {"keep.txt", "keep.png"}) {
      SCOPED_TRACE(std::string(c.name) + ", " + file);
      const fs::path target = dir_ / file;
      WriteBytes(target, kOld);
      const auto before = fs::last_write_time(target);
      Start start{.arguments = c.arguments, .fileSizeLimit = c.fileSizeLimit};
      start.arguments.push_back(target.string());

      const auto run = Run(start);

      EXPECT_EQ(run.status, 1);
      const std::string err =
          c.fileSizeLimit ? c.err + target.string() + "\nالملف أكبر مما يسمح به النظام\n" : c.err;
      EXPECT_EQ(run.err, err);
      EXPECT_TRUE(Slurp(target) == kOld) << "the old file changed";
      EXPECT_EQ(fs::last_write_time(target), before);
      EXPECT_EQ(Entries(), std::vector<std::string>{file});
      fs::remove(target);

      // Nor is a missing file created.
      Run(start);
      EXPECT_TRUE(Entries().empty());
    }
  }
}

TEST_F(SafeOutput, StandardOutputIsWrittenInPlace) {
  const auto run = Run({{"solve", "linear", "2", "0", "6", "--save", "/dev/stdout"}});
  EXPECT_EQ(run.status, 0);
  // The printed solution, then the saved file's bytes in windows-1256 ending in CR LF.
  const std::string printed = "حل المعادلة 2س=6\n";
  ASSERT_EQ(run.out.substr(0, printed.size()), printed);
  EXPECT_NE(run.out.find("\xcd\xe1 \xc7\xe1\xe3\xda\xc7\xcf\xe1\xc9 2\xd3=6\r\n"),
            std::string::npos);
  EXPECT_EQ(run.out.substr(run.out.size() - 5), "{3}\r\n");
  EXPECT_EQ(run.err, "");
}

// Output redirected to a file keeps the printed text, and the saved file follows it.
TEST_F(SafeOutput, RedirectedStandardOutputIsWrittenInPlace) {
  Start start{{"solve", "linear", "2", "0", "6", "--save", "/dev/stdout"}};
  start.outputFile = dir_ / "out.txt";
  EXPECT_EQ(Run(start).status, 0);
  const std::string out = Slurp(*start.outputFile);
  const std::string printed = "حل المعادلة 2س=6\n";
  EXPECT_EQ(out.substr(0, printed.size()), printed);
  EXPECT_NE(out.find("\n\xcd\xe1 \xc7\xe1\xe3\xda\xc7\xcf\xe1\xc9 2\xd3=6\r\n"), std::string::npos);
  EXPECT_TRUE(out.ends_with("{3}\r\n"));
}

// A pipe standing where the file goes stays a pipe, and its reader gets the file.
TEST_F(SafeOutput, PipeIsWrittenInPlaceNotReplaced) {
  const auto fifo = dir_ / "fifo";
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"solve", "linear", "2", "0", "6", "--save"}, {"graph", "pair", "1", "1", "-o"}}) {
    SCOPED_TRACE(arguments[0]);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    zanbar::output::testing::FifoReader reader(fifo.string());
    ASSERT_TRUE(reader.IsOpen());
    Start start{arguments};
    start.arguments.push_back(fifo.string());

    const auto run = Run(start);

    const std::string received = reader.WriterDone();
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(Entries(), std::vector<std::string>{"fifo"});
    EXPECT_TRUE(received.ends_with("\r\n") || received.starts_with("BM")) << received.size();
    fs::remove(fifo);
  }
}

TEST_F(SafeOutput, FileNamesAreBytes) {
  const std::string text =
                        "na\xff"
                        "me.txt",
                    picture = "sheet\xfe\x80.bmp";
  EXPECT_EQ(Run({{"solve", "linear", "2", "0", "6", "--save", (dir_ / text).string()}}).status, 0);
  EXPECT_EQ(Run({{"graph", "pair", "1", "1", "-o", (dir_ / picture).string()}}).status, 0);
  EXPECT_EQ(Entries(), (std::vector<std::string>{text, picture}));
  EXPECT_TRUE(Slurp(dir_ / text).ends_with("{3}\r\n"));
  EXPECT_TRUE(Slurp(dir_ / picture).starts_with("BM"));
}

// A value that looks like one of the toolkit's options is a box text like any other.
TEST_F(SafeOutput, BoxValuesAreNeverToolkitOptions) {
  for (const auto& arguments :
       std::vector<std::vector<std::string>>{{"graph", "pair", "-platform", "xcb"},
                                             {"graph", "pair", "1", "-platform"},
                                             {"graph", "pair", "-style", "fusion"}}) {
    SCOPED_TRACE(arguments[2] + " " + arguments[3]);
    const auto run = Run({arguments});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, kPairCheckData);
  }
}

TEST_F(SafeOutput, TutorWithoutADisplaySaysSoInOneLine) {
  const std::map<std::string, std::optional<std::string>> environments[] = {
      {{"WAYLAND_DISPLAY", {}}, {"XDG_SESSION_TYPE", {}}},
      {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1999"}, {"WAYLAND_DISPLAY", {}}},
  };
  for (const auto& environment : environments) {
    SCOPED_TRACE(environment.size());
    const auto run = Run({.environment = environment});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("zanbar: no display")) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

}  // namespace
