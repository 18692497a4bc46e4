#pragma once

#include <array>
#include <string_view>

namespace shoalkin {

// Each heads one column of the language table. "zh" is simplified Chinese and "zt" traditional.
inline constexpr std::array<std::string_view, 14> kLanguageCodes = {"en", "ko",     "ja", "de",    "fr", "it", "ru",
                                                                    "es", "es_419", "pt", "pt_BR", "zh", "zt", "ar"};

}  // namespace shoalkin
