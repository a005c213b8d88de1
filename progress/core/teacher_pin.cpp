// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/core/teacher_pin.h"

#include <sodium.h>

#include <algorithm>

namespace zanbar::progress {

// Checks the form of a PIN, hashes it for keeping and later tests an entered PIN against that
// hash. Hashing and testing each call sodium_init first, which may be repeated: it returns 1 when
// already done, so only a negative result is a failure.
bool IsPinShaped(std::string_view pin) {
  return pin.size() >= 4 && pin.size() <= 12 &&
         std::all_of(pin.begin(), pin.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::string> HashPin(std::string_view pin) {
  if (sodium_init() < 0) return std::nullopt;
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, pin.data(), pin.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    return std::nullopt;
  return std::string(hash);
}

bool PinMatches(const std::string& hash, std::string_view pin) {
  // crypto_pwhash_STRBYTES counts the closing null, so a hash text must be shorter than it.
  if (sodium_init() < 0 || hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  return crypto_pwhash_str_verify(hash.c_str(), pin.data(), pin.size()) == 0;
}

}  // namespace zanbar::progress
