#include "output/core/windows_1256.h"

#include <iconv.h>

#include <algorithm>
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

// Bytes taken by the UTF-8 sequence that starts with this byte; 1 for a stray byte, so a
// malformed sequence is replaced one byte at a time.
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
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
    const size_t skip = std::min(SequenceLength(static_cast<unsigned char>(*in)), inLeft);
    result.push_back('?');
    in += skip;
    inLeft -= skip;
  }
  return result;
}

}  // namespace zanbar::output
