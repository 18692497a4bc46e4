#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bake/template/Functions.h"
#include "tools/bake/template/Scope.h"

namespace bake {

// Every art file, parsed, by its path from the art folder without the extension.
using TemplateFiles = std::map<std::string, Element>;

// Carries out the loops, conditions, parts and expressions of one art file, and leaves plain elements.
class Expander {
public:
    using Elements = std::vector<Element>;

    explicit Expander(const TemplateFiles& files) : files_(files) {}

    // The library's `<defs>` come first.
    Elements expandFile(const Element& file);
    // What the gradient functions have made.
    Definitions takeGradients() { return std::move(state_.gradients); }

    static bool isLibrary(const std::string& name) { return name.starts_with("lib/"); }

private:
    void expandChildren(const Element& parent, const Scope& outer, Elements& out);
    void expandElement(const Element& element, Scope& scope, Elements& out);
    bool chooses(const Element& branch, const Scope& scope);
    void repeatOverValues(const Element& loop, const Scope& scope, Elements& out);
    void repeatOverRows(const Element& loop, const Scope& scope, Elements& out);
    void callPart(const Element& call, const Scope& scope, Elements& out);
    void import(const Element& file, Scope& scope, Elements& out);
    void declare(const Element& file, Scope& scope, std::vector<const Element*>& definitions);
    Element copyExpanded(const Element& element, const Scope& scope);
    Element copyArtwork(const Element& element, const Scope& scope);
    const Element& importedFile(const Element& import, const Scope& scope);
    Value valueOf(std::string_view text, const Scope& scope);

    const TemplateFiles& files_;
    FunctionState state_;
    std::string uidPrefix_ = "f";
    int callCount_ = 0;
    int depth_ = 0;
};

// Reports a value, table or part that two library files both define.
void checkLibrary(const TemplateFiles& files, Problems& problems);

}  // namespace bake
