#pragma once

// Fills the placeholders of a text from the language table. Those texts are data, so they never
// reach printf: a translation with a stray or mismatched placeholder shows it literally instead of
// reading memory that is not there.

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace shoalkin {

using FormatArg = std::variant<int, std::string_view>;

// Each "%d" (also "%i" and widths such as "%02d") or "%s" takes the next argument if that is of its
// kind, and "%%" gives a percent sign. Everything else is copied as it stands.
std::string formatArgs(std::string_view format, std::initializer_list<FormatArg> args);

template <class... Args>
std::string formatText(std::string_view format, const Args&... args) {
    return formatArgs(format, {FormatArg(args)...});
}

}  // namespace shoalkin
