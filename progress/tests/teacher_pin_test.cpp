// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's PIN: only its salted hash is kept, the same PIN matches, another does not, and a
// kept text that is no hash matches nothing.
#include "progress/core/teacher_pin.h"

#include <gtest/gtest.h>

namespace zanbar::progress {
namespace {

TEST(TeacherPin, OnlyTheSamePinMatchesItsSaltedHash) {
  const auto hash = HashPin("4821");
  ASSERT_TRUE(hash);
  EXPECT_EQ(hash->find("4821"), std::string::npos);
  EXPECT_EQ(hash->rfind("$argon2id$", 0), 0u);
  EXPECT_TRUE(PinMatches(*hash, "4821"));
  for (const char* other : {"4822", "48210", "", "1284"}) {
    SCOPED_TRACE(other);
    EXPECT_FALSE(PinMatches(*hash, other));
  }
  // Salted: the same PIN hashes differently each time.
  EXPECT_NE(*HashPin("4821"), *hash);
  for (const char* kept : {"", "4821", "$argon2id$v=19$m=65536,t=2,p=1$broken"}) {
    SCOPED_TRACE(kept);
    EXPECT_FALSE(PinMatches(kept, "4821"));
  }
}

TEST(TeacherPin, APinIsFourToTwelveDigits) {
  for (const char* good : {"0000", "123456789012", "4821"}) EXPECT_TRUE(IsPinShaped(good)) << good;
  for (const char* bad : {"", "123", "1234567890123", "12a4", "١٢٣٤", "12 34"})
    EXPECT_FALSE(IsPinShaped(bad)) << bad;
}

}  // namespace
}  // namespace zanbar::progress
