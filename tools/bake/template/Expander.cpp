/*
 * Walks the tree of an art file and writes a new one in which the template tags have been carried
 * out. expandFile declares the library in one scope and then expands the file beneath it.
 * expandChildren opens a scope for a list of children and passes them to expandElement, whose
 * handlers come back to expandChildren for what is nested. The random state, the call count and
 * the depth are members shared by the whole walk, so the order in which elements are expanded
 * affects the result.
 */
#include "tools/bake/template/Expander.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "tools/bake/base/Strings.h"
#include "tools/bake/template/Expression.h"
#include "tools/bake/template/TemplateTable.h"

namespace bake {
namespace {

// Bounds the recursion when a part calls itself or files import each other.
constexpr int kDeepestNesting = 100;
constexpr double kLongestRange = 100000;
constexpr std::string_view kPlacementAttributes[] = {"at", "rotate", "scale", "blur", "opacity", "transform"};

// Holds one level of depth for as long as it lives, so the count falls again when an exception
// unwinds the stack. The check comes before the increment because a constructor that throws gets
// no destructor call.
class Nesting {
public:
    explicit Nesting(int& depth) : depth_(depth) {
        if (depth_ >= kDeepestNesting) throw ValueError("parts or imports nest without end");
        ++depth_;
    }
    ~Nesting() { --depth_; }

private:
    int& depth_;
};

// "2..5" is 2 3 4 5, and "5..2" is empty, so that "1..{n}" may run no times.
std::vector<Value> loopValues(const Value& given) {
    // A list is used as it is. Other values are split into words, so "a 2..4 b" gives a, 2, 3, 4
    // and b.
    if (given.isList()) return given.items();
    std::vector<Value> values;
    for (const std::string& word : splitWords(given.text())) {
        const size_t dots = word.find("..");
        if (dots == word.npos) {
            values.emplace_back(word);
            continue;
        }
        const double first = toNumber(word.substr(0, dots));
        const double last = toNumber(word.substr(dots + 2));
        if (last - first > kLongestRange) throw ValueError("the range " + word + " is too long");
        // Steps by one from the first number, so "0.5..3" gives 0.5, 1.5 and 2.5.
        for (double value = first; value <= last; ++value) values.emplace_back(value);
    }
    return values;
}

std::vector<std::string> namesDefinedBy(const Element& element) {
    std::vector<std::string> names;
    // The angle brackets keep parts apart from values, so a part and a table may share a name.
    if (element.name == "part") names.push_back("<" + element.textOr("name", "") + ">");
    if (element.name == "table") names.push_back(element.textOr("name", ""));
    if (element.name == "let") {
        for (const Element::Attribute& attribute : element.attributes) names.push_back(attribute.name);
    }
    return names;
}

}  // namespace

Expander::Elements Expander::expandFile(const Element& file) {
    Elements out;
    Scope library;
    std::vector<const Element*> definitions;
    for (const auto& [name, libraryFile] : files_) {
        if (isLibrary(name)) declare(libraryFile, library, definitions);
    }
    // Waits until the whole library is declared, since a <defs> may use names from a file that
    // comes later in the map.
    for (const Element* defs : definitions) out.push_back(copyExpanded(*defs, library));
    // Starts chance and the call count afresh, so that what the library's <defs> used up does not
    // show in the file.
    state_.randomState = 1;
    callCount_ = 0;
    expandChildren(file, library, out);
    return out;
}

// Names set among these children last until the end of the list. `branchTaken` starts as true, so
// an <elif> or <else> with no <if> before it is skipped. Other elements leave it alone and may
// stand between an <if> and its <else>. Once a branch is taken, the later tests are not worked
// out.
void Expander::expandChildren(const Element& parent, const Scope& outer, Elements& out) {
    Scope scope(&outer);
    bool branchTaken = true;
    for (const Element& child : parent.children) {
        try {
            if (child.name == "if") branchTaken = false;
            if (child.name != "if" && child.name != "elif" && child.name != "else") {
                expandElement(child, scope, out);
            } else if (!branchTaken && chooses(child, scope)) {
                branchTaken = true;
                expandChildren(child, scope, out);
            }
        } catch (const ValueError& error) {
            // An expression's ValueError has no line, so the nearest child around it lends its
            // own.
            child.fail(error.what());
        }
    }
}

// The scope can be written to because <let>, <table>, <part> and <import> add names for the
// siblings that follow.
void Expander::expandElement(const Element& element, Scope& scope, Elements& out) {
    const std::string& name = element.name;
    if (element.isText()) {
        out.push_back({.text = valueOf(element.text, scope).text(), .place = element.place});
    } else if (name == "let") {
        // Attributes are set in order, so a later one can use an earlier one: a="1" b="{a + 1}"
        // makes b 2.
        for (const auto& [key, text] : element.attributes) scope.set(key, valueOf(text, scope));
    } else if (name == "table") {
        scope.set(element.require("name"), readTemplateTable(element, scope, state_));
    } else if (name == "part") {
        scope.setPart(valueOf(element.require("name"), scope).text(), element);
    } else if (name == "import") {
        import(importedFile(element, scope), scope, out);
    } else if (name == "seed") {
        state_.randomState = std::llround(valueOf(element.require("value"), scope).number());
    } else if (name == "for") {
        repeatOverValues(element, scope, out);
    } else if (name == "each") {
        repeatOverRows(element, scope, out);
    } else if (name == "children") {
        // Expands what the caller wrote between the call's tags, in the caller's scope, so the
        // part's own values are not seen there.
        const Scope::Call call = scope.call();
        expandChildren(*call.element, *call.scope, out);
    } else if (name == "call" || std::isupper(static_cast<unsigned char>(name[0]))) {
        // A capital letter marks a part, so <Leaf/> does the same as <call part="Leaf"/>.
        callPart(element, scope, out);
    } else if (name == "picture" || name == "skeleton") {
        out.push_back(copyArtwork(element, scope));
    } else {
        out.push_back(copyExpanded(element, scope));
    }
}

bool Expander::chooses(const Element& branch, const Scope& scope) {
    if (branch.name == "else") return true;
    const std::string& test = branch.require("test");
    // Both "n > 2" and "{n > 2}" work: without a brace the whole test is read as one expression.
    return (test.find('{') == test.npos ? evaluate(test, scope, state_) : valueOf(test, scope)).truth();
}

// The attributes run side by side: x="1..3" y="a b c" makes three turns, with x 1 and y a in the
// first. The lists are worked out once, before the first turn, and must be equally long.
void Expander::repeatOverValues(const Element& loop, const Scope& scope, Elements& out) {
    std::vector<std::vector<Value>> lists;
    for (const auto& [name, text] : loop.attributes) {
        lists.push_back(loopValues(valueOf(text, scope)));
        if (lists.back().size() != lists[0].size()) {
            loop.fail(fmt::format("'{}' has {} values, not {}", name, lists.back().size(), lists[0].size()));
        }
    }
    if (lists.empty()) loop.fail("<for> needs something to run over");
    for (size_t index = 0; index < lists[0].size(); ++index) {
        Scope turn(&scope);
        turn.set("index", static_cast<double>(index));
        for (size_t i = 0; i < lists.size(); ++i) turn.set(loop.attributes[i].name, lists[i][index]);
        expandChildren(loop, turn, out);
    }
}

void Expander::repeatOverRows(const Element& loop, const Scope& scope, Elements& out) {
    loop.allowOnly({"table", "where"});
    const Value given = valueOf(loop.require("table"), scope);
    const std::string* filter = loop.find("where");
    double index = 0;
    // The table may be given as a value, "{rows}", or by its name, "rows".
    for (const Value& row : (given.isList() ? given : scope.value(given.text())).items()) {
        Scope turn(&scope);
        // The index counts rows before the filter, so if the first and third rows pass, it reads 0
        // and 2.
        turn.set("index", index++);
        for (const std::string& column : row.columns()) turn.set(column, row.cell(column));
        if (!filter || valueOf(*filter, turn).truth()) expandChildren(loop, turn, out);
    }
}

// Expands a part in a scope that hangs from the caller's, so its body sees the caller's names as
// well as its arguments.
void Expander::callPart(const Element& call, const Scope& scope, Elements& out) {
    const Nesting nesting(depth_);
    const bool byName = call.name == "call";
    const Element& part = scope.part(byName ? valueOf(call.require("part"), scope).text() : call.name);

    Scope inside(&scope);
    inside.setCall({&call, &scope});
    // Gives each call its own uid, such as f1 and then f2, so that ids built from it differ
    // between calls in the same file.
    inside.set("uid", uidPrefix_ + std::to_string(++callCount_));
    Element group{.name = "g", .place = call.place};
    for (const auto& [name, text] : call.attributes) {
        // Placement goes on a <g> around the part, unless the part declares an attribute of that
        // name and so wants the value itself.
        if (std::ranges::count(kPlacementAttributes, name) > 0 && !part.find(name)) {
            group.attributes.push_back({name, valueOf(text, scope).text()});
        } else if (!byName || name != "part") {
            inside.set(name, valueOf(text, scope));
        }
    }
    try {
        for (const auto& [name, text] : part.attributes) {
            // Defaults come after the arguments and are worked out in the part's scope, so they
            // can build on them: with w="4" h="{w * 2}" on the part, a call with w="5" gets h 10.
            if (name != "name" && !call.find(name)) inside.set(name, valueOf(text, inside));
        }
        // Without placement the children go straight to the output and no <g> is made.
        expandChildren(part, inside, group.attributes.empty() ? out : group.children);
    } catch (const SourceError& error) {
        // The outermost eight levels each add their call to the message; deeper ones pass it on as
        // it is, which keeps the message short when a part calls itself.
        if (depth_ > 8) throw;
        call.fail(fmt::format("in this call:\n  {}", error.what()));
    }
    if (!group.attributes.empty()) out.push_back(std::move(group));
}

const Element& Expander::importedFile(const Element& import, const Scope& scope) {
    // The keys of files_ have no extension, so the path may be written with or without it.
    const std::string path = withoutSuffix(valueOf(import.require("path"), scope).text(), ".art");
    const auto file = files_.find(path);
    if (file == files_.end()) import.fail(fmt::format("there is no art file '{}'", path));
    return file->second;
}

void Expander::import(const Element& file, Scope& scope, Elements& out) {
    std::vector<const Element*> definitions;
    declare(file, scope, definitions);
    for (const Element* defs : definitions) out.push_back(copyExpanded(*defs, scope));
}

// Takes in the definitions of a file and of those it imports; its other elements are not drawn.
// Values and tables wait in lambdas until they are needed, so they may use names declared further
// down. The lambdas hold references to the element and the scope, and both must outlive them.
void Expander::declare(const Element& file, Scope& scope, std::vector<const Element*>& definitions) {
    const Nesting nesting(depth_);
    for (const Element& element : file.children) {
        if (element.name == "let") {
            for (const Element::Attribute& value : element.attributes) {
                scope.setLazily(value.name, [this, &value, &scope] { return valueOf(value.value, scope); });
            }
        } else if (element.name == "table") {
            scope.setLazily(element.require("name"),
                            [this, &element, &scope] { return readTemplateTable(element, scope, state_); });
        } else if (element.name == "part") {
            scope.setPart(element.require("name"), element);
        } else if (element.name == "import") {
            declare(importedFile(element, scope), scope, definitions);
        } else if (element.name == "defs") {
            definitions.push_back(&element);
        }
    }
}

Element Expander::copyExpanded(const Element& element, const Scope& scope) {
    Element copy{.name = element.name, .place = element.place};
    for (const auto& [name, text] : element.attributes) copy.attributes.push_back({name, valueOf(text, scope).text()});
    expandChildren(element, scope, copy.children);
    return copy;
}

// Chance and ids start afresh, so that an edit to one picture leaves the recipes of its neighbours as they were.
Element Expander::copyArtwork(const Element& element, const Scope& scope) {
    const auto outerRandom = std::exchange(state_.randomState, 1);
    // The prefix "p" keeps a picture's uids apart from the "f" ones of the file around it.
    const auto outerPrefix = std::exchange(uidPrefix_, "p");
    const auto outerCount = std::exchange(callCount_, 0);
    Element copy = copyExpanded(element, scope);
    state_.randomState = outerRandom;
    uidPrefix_ = outerPrefix;
    callCount_ = outerCount;
    return copy;
}

Value Expander::valueOf(std::string_view text, const Scope& scope) {
    return interpolate(text, scope, state_);
}

void checkLibrary(const TemplateFiles& files, Problems& problems) {
    std::map<std::string, Place> defined;
    for (const auto& [fileName, file] : files) {
        if (!Expander::isLibrary(fileName)) continue;
        for (const Element& element : file.children) {
            for (const std::string& name : namesDefinedBy(element)) {
                // emplace keeps the first definition, so each later one is reported against that
                // place.
                const auto [first, isNew] = defined.emplace(name, element.place);
                if (!isNew) problems.add(element.place, name + " is also defined at " + first->second.text());
            }
        }
    }
}

}  // namespace bake
