// A fuzz target is a file NameFuzzer.cpp that defines `fuzz`, with its seed inputs in corpus/Name. It fails by
// crashing, hanging, throwing or breaking a `require`.
#pragma once

#include <stdexcept>
#include <string_view>

void fuzz(std::string_view input);

inline void require(bool holds, const char* rule) {
    if (!holds) throw std::logic_error(rule);
}
