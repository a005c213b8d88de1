// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/core/zip_archive.h"

#include <zlib.h>

#include <cstdint>
#include <limits>

namespace zanbar::output {
namespace {

// Builds a zip package as one string: a local header, name and data for each member, then a
// central directory that repeats those fields with each member's offset, then an end record.
// ZipArchive drives this, calling Deflated for members that are not stored and keeping a Written
// record per member, which PutCommon writes out the same way in both places. Sizes and offsets are
// 32-bit fields, so limits are checked before values are narrowed. A failure returns nothing and
// sets error.
constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kEndOfCentralDirectory = 0x06054b50;
constexpr std::uint16_t kVersion = 20;  // 2.0: deflate
// Made on a Unix-like system, so that readers take the names as they are and give each file
// the ordinary owner-writable, all-readable mode.
constexpr std::uint16_t kMadeBy = (3 << 8) | kVersion;
// The upper 16 bits hold the Unix mode: 0100644 is 0x81A4, a regular file with rw-r--r--, so the
// field is 0x81A40000.
constexpr std::uint32_t kFileMode = 0100644u << 16;
constexpr std::uint16_t kUtf8Names = 0x0800;
constexpr std::uint16_t kStored = 0, kDeflated = 8;
constexpr std::uint16_t kTime = 0;                        // 00:00:00
constexpr std::uint16_t kDate = (0 << 9) | (1 << 5) | 1;  // 1980-01-01
// A 32-bit field of all ones marks a value held in the 64-bit extension, so the checks use >= and
// refuse this value itself too.
constexpr std::uint64_t kLargest = std::numeric_limits<std::uint32_t>::max();

void Put16(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}
void Put32(std::string& out, std::uint32_t value) {
  // Lowest byte first, as zip needs: 0x04034b50 goes out as 50 4B 03 04, which begins with the
  // letters "PK".
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

bool IsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The bytes deflated raw (no zlib header or trailer), as zip members hold them.
std::optional<std::string> Deflated(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK)
    return std::nullopt;
  // Asked after deflateInit2, since the bound depends on its settings. It covers the whole input,
  // so one deflate call with Z_FINISH can end the stream and no output loop is needed.
  std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  const uLong written = stream.total_out;
  deflateEnd(&stream);
  if (result != Z_STREAM_END) return std::nullopt;
  out.resize(written);
  return out;
}

// The name is a view into the caller's member, which outlives the call; the deflated bytes are not
// kept here.
struct Written {
  std::string_view name;
  std::uint16_t flags, method;
  std::uint32_t crc, compressed, size, offset;
};

// The fields a local header and the central directory's entry share, from the version needed on.
void PutCommon(std::string& out, const Written& member) {
  Put16(out, kVersion);
  Put16(out, member.flags);
  Put16(out, member.method);
  Put16(out, kTime);
  Put16(out, kDate);
  Put32(out, member.crc);
  Put32(out, member.compressed);
  Put32(out, member.size);
  Put16(out, static_cast<std::uint16_t>(member.name.size()));
  Put16(out, 0);  // no extra field
}

}  // namespace

std::optional<std::string> ZipArchive(const std::vector<ZipMember>& members, std::string& error) {
  const auto tooLarge = [&error] {
    error = "المستند أكبر مما يحمله ملف مضغوط";
    return std::nullopt;
  };
  if (members.size() > std::numeric_limits<std::uint16_t>::max()) return tooLarge();
  std::string archive;
  std::vector<Written> written;
  written.reserve(members.size());
  for (const ZipMember& member : members) {
    // Checked before the size is cast to zlib's uInt and the name's length to 16 bits.
    if (member.bytes.size() >= kLargest || member.name.size() > 0xFFFF) return tooLarge();
    std::optional<std::string> deflated;
    if (!member.stored) {
      deflated = Deflated(member.bytes);
      if (!deflated) {
        error = "تعذر ضغط أحد أجزاء المستند";
        return std::nullopt;
      }
    }
    const std::string_view data = deflated ? std::string_view(*deflated) : member.bytes;
    if (archive.size() >= kLargest || data.size() >= kLargest) return tooLarge();
    // The checksum and size describe the original bytes even when data is deflated. The offset is
    // taken before the header is appended, so it points at this member's header.
    const Written entry{
        member.name,
        IsAscii(member.name) ? std::uint16_t{0} : kUtf8Names,
        member.stored ? kStored : kDeflated,
        static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0),
                                         reinterpret_cast<const Bytef*>(member.bytes.data()),
                                         static_cast<uInt>(member.bytes.size()))),
        static_cast<std::uint32_t>(data.size()),
        static_cast<std::uint32_t>(member.bytes.size()),
        static_cast<std::uint32_t>(archive.size())};
    Put32(archive, kLocalHeader);
    PutCommon(archive, entry);
    archive += member.name;
    archive += data;
    written.push_back(entry);
  }
  // With one stored member "a" of 3 bytes the directory starts at 30 + 1 + 3 = 34, takes 46 + 1 =
  // 47 bytes, and the 22-byte end record brings the archive to 103.
  const std::uint64_t directoryStart = archive.size();
  for (const Written& entry : written) {
    Put32(archive, kCentralHeader);
    Put16(archive, kMadeBy);
    PutCommon(archive, entry);
    Put16(archive, 0);  // no comment
    Put16(archive, 0);  // on the first disk
    Put16(archive, 0);  // internal attributes
    Put32(archive, kFileMode);
    Put32(archive, entry.offset);
    archive += entry.name;
  }
  const std::uint64_t directorySize = archive.size() - directoryStart;
  if (directoryStart >= kLargest || archive.size() >= kLargest) return tooLarge();
  Put32(archive, kEndOfCentralDirectory);
  Put16(archive, 0);  // this disk
  Put16(archive, 0);  // the disk the directory starts on
  // The count goes in twice: entries on this disk and entries in all, equal in a single-disk
  // archive.
  Put16(archive, static_cast<std::uint16_t>(written.size()));
  Put16(archive, static_cast<std::uint16_t>(written.size()));
  Put32(archive, static_cast<std::uint32_t>(directorySize));
  Put32(archive, static_cast<std::uint32_t>(directoryStart));
  Put16(archive, 0);  // no comment
  return archive;
}

}  // namespace zanbar::output
