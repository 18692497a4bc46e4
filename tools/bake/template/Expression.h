#pragma once

#include <string_view>

#include "tools/bake/template/Functions.h"
#include "tools/bake/template/Scope.h"

// The expressions that templates hold between braces. Mistakes throw a ValueError.
namespace bake {

Value evaluate(std::string_view expression, const Scope& scope, FunctionState& state);

// Replaces each "{expression}" in the text. A text that is one expression and nothing else keeps that value's type.
Value interpolate(std::string_view text, const Scope& scope, FunctionState& state);

}  // namespace bake
