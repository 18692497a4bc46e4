/*
 * Walks the visible part of a node tree and gathers the nodes that fit a pattern and lie on the
 * screen, front first. Line breaks become blanks both in the pattern and in a node's text, so that
 * the two can be compared.
 */
#include "tools/playtest/driver/NodeQuery.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <fnmatch.h>

#include "engine/core/View.h"
#include "engine/widgets/Button.h"

namespace playtest {

using namespace engine;

namespace {

std::string onOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

bool fits(const std::string& pattern, const std::string& text) {
    // Equality is tried first because a text may hold pattern characters: read as a pattern, "[1]"
    // fits "1" but not itself. An empty text fits nothing, not even "*".
    return !text.empty() && (pattern == text || fnmatch(pattern.c_str(), text.c_str(), 0) == 0);
}

bool hasNamePath(const Node& node, const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps to 0, and last is the whole path.
    const std::string last = path.substr(slash + 1);
    if (!fits(last, node.name()) && !fits(last, classOf(node))) return false;
    if (slash == path.npos) return true;
    // Trying every ancestor matters: the nearest one with a fitting name may lack the rest of the
    // path above it.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (hasNamePath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

bool isOnScreen(const Node& node) {
    const Rect box = node.worldBoundingBox();
    if (!node.toWorldTransform().invertible() || !view().visibleRect().intersects(box)) return false;
    for (const Node* above = node.parent(); above; above = above->parent()) {
        // A child scrolled out of a clipping widget can still lie within the view.
        const auto* widget = dynamic_cast<const Widget*>(above);
        if (widget && widget->clipsChildren() && !widget->worldBoundingBox().intersects(box)) return false;
    }
    return true;
}

}  // namespace

NodeQuery::NodeQuery(Key key, std::string_view pattern) : key_(key), pattern_(onOneLine(std::string(pattern))) {}

std::vector<Node*> NodeQuery::matches(Node& root) const {
    std::vector<Node*> found;
    collect(root, found);
    // Among equal depths the stable sort keeps tree order, so after the reversal the later node
    // comes first.
    std::ranges::stable_sort(found, {}, &Node::globalZ);
    std::ranges::reverse(found);
    return found;
}

std::string NodeQuery::describe() const {
    if (key_ == Key::Text) return "the text \"" + pattern_ + "\"";
    return (key_ == Key::Picture ? "the picture " : "the node ") + pattern_;
}

bool NodeQuery::accepts(const Node& node) const {
    if (key_ == Key::Name) return hasNamePath(node, pattern_);
    // Names are handled before this, so a fully transparent node can still be found by name.
    if (node.opacity() == 0) return false;
    if (key_ == Key::Text) return fits(pattern_, textOf(node));
    const std::string picture = pictureOf(node);
    return fits(pattern_, picture) || fits("*/" + pattern_, picture);
}

void NodeQuery::collect(Node& node, std::vector<Node*>& found) const {
    // A hidden node hides everything below it, while one that is off the screen or does not fit
    // still has its children searched.
    if (!node.isVisible()) return;
    if (accepts(node) && isOnScreen(node)) found.push_back(&node);
    for (const Ref<Node>& child : node.children()) collect(*child, found);
}

std::string textOf(const Node& node) {
    const auto* button = dynamic_cast<const Button*>(&node);
    const Label* label = button ? button->titleLabel() : dynamic_cast<const Label*>(&node);
    return label ? onOneLine(label->text()) : std::string();
}

std::string pictureOf(const Node& node) {
    const auto* button = dynamic_cast<const Button*>(&node);
    const Sprite* sprite = button ? &button->normalImage() : dynamic_cast<const Sprite*>(&node);
    return sprite ? sprite->frame().name : std::string();
}

std::string classOf(const Node& node) {
    // The demangler allocates with malloc, hence free.
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = full ? full.get() : "";
    return name.substr(name.rfind(':') + 1);
}

Vec2 centreOf(const Node& node) {
    return node.worldBoundingBox().centre();
}

}  // namespace playtest
