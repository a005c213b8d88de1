/*
 * Joins three coefficient texts, unparsed, into one equation: 2, -3 and 5 give 2س+(-3)ص=5.
 */
#include "sections/two/core/preview.h"

namespace zanbar::sections::two {

std::string Preview(std::string_view a, std::string_view b, std::string_view c) {
  std::string text(a);
  return text.append("س+(").append(b).append(")ص=").append(c);
}

}  // namespace zanbar::sections::two
