// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The teacher's PIN, kept only as a salted slow hash (libsodium's crypto_pwhash, Argon2id, in
// its own text form with the salt and the costs), so a settings file read by a pupil gives
// nothing back.
namespace zanbar::progress {

// Four to twelve digits.
bool IsPinShaped(std::string_view pin);
// The hash to keep; nullopt when the machine cannot spare the memory it takes.
std::optional<std::string> HashPin(std::string_view pin);
// Whether the PIN is the one the hash was made from; false for a hash that is not one.
bool PinMatches(const std::string& hash, std::string_view pin);

}  // namespace zanbar::progress
