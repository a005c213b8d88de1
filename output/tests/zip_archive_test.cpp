// SPDX-License-Identifier: GPL-3.0-or-later
// The archive read back by the unzip tool, as any other reader would read it.
#include "output/core/zip_archive.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace zanbar::output {
namespace {

// Builds archives in memory with ZipArchive and checks them both by their raw bytes and by what
// the unzip command prints about them. The fixture gives a test its own folder; Written puts the
// bytes there as a.zip and returns the path, which the tests quote into a shell command for
// Output. Output returns the command's standard output and fails the test when the exit status is
// not zero, so an unzip complaint counts even when the printed text looks right.
std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  // Appended by length, not as a C string: the noise member holds zero bytes, which would
  // otherwise cut the text short.
  for (size_t read = 0; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    out.append(buffer, read);
  EXPECT_EQ(pclose(pipe), 0) << command;
  return out;
}

class ZipArchiveTest : public ::testing::Test {
 protected:
  // The running test's name is part of the path, so tests of this fixture run side by side do not
  // overwrite each other's a.zip.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("zip-archive-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string Written(const std::string& bytes) {
    const auto path = (folder / "a.zip").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before unzip opens it.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
};

TEST_F(ZipArchiveTest, EveryMemberReadsBackWhetherStoredOrDeflated) {
  // A fixed seed gives the same noise on every run, and random bytes do not shrink under
  // compression.
  std::mt19937 random(7);
  std::string noise(200000, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  std::string xml;
  for (int i = 0; i < 5000; ++i) xml += "<text:p>سطر " + std::to_string(i) + "</text:p>";
  const std::vector<ZipMember> members = {
      {"mimetype", "application/vnd.oasis.opendocument.text", true},
      {"content.xml", xml, false},
      {"Pictures/noise.png", noise, true},
      {"empty.txt", "", false},
      {"ملاحظات/اسم.txt", "نص", false},
      {"META-INF/manifest.xml", "<manifest/>", false}};
  std::string error;
  const auto archive = ZipArchive(members, error);
  ASSERT_TRUE(archive) << error;
  const std::string path = Written(*archive);
  // The tool's own check of every member's sizes and checksums.
  EXPECT_NE(Output("LC_ALL=C.UTF-8 unzip -tqq '" + path + "' && echo ok").find("ok"),
            std::string::npos);
  for (const ZipMember& member : members)
    EXPECT_EQ(Output("LC_ALL=C.UTF-8 unzip -p '" + path + "' '" + std::string(member.name) + "'"),
              member.bytes)
        << member.name;
  // The members in the order given; the text compressed, the picture kept as it is.
  const std::string listing = Output("LC_ALL=C.UTF-8 unzip -v '" + path + "'");
  // A missing name gives npos, the largest value, so the second comparison fails if content.xml is
  // absent.
  EXPECT_LT(listing.find("mimetype"), listing.find("content.xml"));
  EXPECT_LT(listing.find("content.xml"), listing.find("META-INF/manifest.xml"));
  EXPECT_LT(Output("LC_ALL=C.UTF-8 unzip -v '" + path + "' content.xml").find("Defl"),
            std::string::npos);
  EXPECT_NE(Output("LC_ALL=C.UTF-8 unzip -v '" + path + "' Pictures/noise.png").find("Stored"),
            std::string::npos);
  // The noise counts at full size and the headers get 2000 bytes, so the repetitive XML must
  // shrink to about a quarter.
  EXPECT_LT(archive->size(), xml.size() / 4 + noise.size() + 2000);
}

// An OpenDocument reader looks for the type, stored, at a fixed place, and the same members
// make the same bytes.
TEST_F(ZipArchiveTest, TheTypeStandsWhereReadersLookAndTheBytesNeverVary) {
  const std::vector<ZipMember> members = {
      {"mimetype", "application/vnd.oasis.opendocument.spreadsheet", true},
      {"content.xml", "<office:document-content/>", false}};
  std::string error;
  const auto first = ZipArchive(members, error);
  const auto second = ZipArchive(members, error);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(*first, *second);
  EXPECT_EQ(first->substr(0, 4), "PK\3\4");
  // A local header has 30 fixed bytes, then the name: 8 letters from 30 put the content at 38,
  // provided no extra field comes between.
  EXPECT_EQ(first->substr(30, 8), "mimetype");
  EXPECT_EQ(first->substr(38, 46), "application/vnd.oasis.opendocument.spreadsheet");
  // Dated 1980-01-01 00:00, the first date a zip can hold.
  EXPECT_NE(Output("LC_ALL=C.UTF-8 unzip -l '" + Written(*first) + "'").find("1980-01-01 00:00"),
            std::string::npos);
}

TEST_F(ZipArchiveTest, AnArchiveTooLargeForAPlainZipIsRefusedInWords) {
  // A plain zip counts its members in 16 bits: 65536 is one too many, 65535 just fits.
  std::vector<ZipMember> members(65536, ZipMember{"x", "", true});
  std::string error;
  EXPECT_FALSE(ZipArchive(members, error));
  EXPECT_EQ(error, "المستند أكبر مما يحمله ملف مضغوط");
  members.resize(65535);
  EXPECT_TRUE(ZipArchive(members, error));
}

}  // namespace
}  // namespace zanbar::output
