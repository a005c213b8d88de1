#pragma once

#include <string_view>

namespace zanbar::sections::linear2 {

// Messages the section's handlers share.
inline constexpr std::string_view kCheckData = "يجب التأكد من ادخال البيانات بصورة سليمة";
inline constexpr std::string_view kNoEquation = "لا يمكن تكوين معادلة";

}  // namespace zanbar::sections::linear2
