#pragma once

#include "tools/bake/template/Functions.h"
#include "tools/bake/template/Scope.h"

namespace bake {

// The rows of a `<table>` element. A cell's expressions see the cells to its left.
Value readTemplateTable(const Element& table, const Scope& scope, FunctionState& state);

}  // namespace bake
