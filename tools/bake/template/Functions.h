#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "tools/bake/template/Element.h"
#include "tools/bake/template/Value.h"

// The functions that template expressions can call.
namespace bake {

// SVG elements that drawings refer to, by id.
using Definitions = std::map<std::string, Element>;

// What functions keep between calls, while one file is expanded.
struct FunctionState {
    std::uint64_t randomState = 1;
    Definitions gradients;
};

using Arguments = std::span<const Value>;

struct Function {
    static constexpr size_t kMany = 1000;

    std::string_view name;
    size_t fewestArguments;
    size_t mostArguments;
    Value (*call)(Arguments, FunctionState&);
};

std::span<const Function> colourFunctions();
std::span<const Function> pathFunctions();

// Throws a ValueError for an unknown name or unfit arguments.
Value callFunction(std::string_view name, Arguments arguments, FunctionState& state);

}  // namespace bake
