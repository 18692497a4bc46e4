// What the settings store holds under a key. A bool is kept as the number 0 or 1.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

using SettingValue = std::variant<int, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

}  // namespace engine
