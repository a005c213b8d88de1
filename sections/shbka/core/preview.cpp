/*
 * Builds the preview of a pair as typed: 3 and 4 give a line break, then (3،4).
 */
#include "sections/shbka/core/preview.h"

namespace zanbar::sections::shbka {

std::string Preview(std::string_view x, std::string_view y) {
  std::string text = "\n(";
  return text.append(x).append("،").append(y).append(")");
}

}  // namespace zanbar::sections::shbka
