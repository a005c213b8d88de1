// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/core/windows_1256.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <stdexcept>

namespace zanbar::output {
namespace {

// Owns one conversion descriptor.
class Converter {
 public:
  Converter() : descriptor_(iconv_open("WINDOWS-1256", "UTF-8")) {
    if (descriptor_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error("no UTF-8 to WINDOWS-1256 converter");
    }
  }
  ~Converter() { iconv_close(descriptor_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  operator iconv_t() const { return descriptor_; }

 private:
  iconv_t descriptor_;
};

// Bytes taken by the well-formed UTF-8 sequence at the start of text; 1 when it is not one
// (a stray or cut-short byte, an overlong form, a surrogate), so that only that byte is lost.
size_t SequenceLength(std::string_view text) {
  const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  size_t length = 1;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 1;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 1;
  for (size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 1;
  return length;
}

}  // namespace

std::string Windows1256(std::string_view utf8) {
  Converter converter;
  std::string result;
  std::array<char, 256> chunk{};
  char* in = const_cast<char*>(utf8.data());  // iconv's signature; the input is not written
  size_t inLeft = utf8.size();
  while (inLeft > 0) {
    char* out = chunk.data();
    size_t outLeft = chunk.size();
    const size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
    result.append(chunk.data(), chunk.size() - outLeft);
    if (done != static_cast<size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ (no byte for it, or malformed) and EINVAL (cut short at the end) alike.
    const size_t skip = SequenceLength(std::string_view(in, inLeft));
    result.push_back('?');
    in += skip;
    inLeft -= skip;
  }
  return result;
}

}  // namespace zanbar::output
