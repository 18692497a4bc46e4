/*
 * Walks the tree depth first and writes each node on a line before its children. The recursion
 * appends to a single string, while describe() adds only those properties that differ from their
 * usual value, to keep lines short.
 */
#include "tools/playtest/driver/TreeDump.h"

#include "engine/core/Log.h"
#include "engine/widgets/Widget.h"
#include "tools/playtest/driver/NodeQuery.h"

namespace playtest {

using namespace engine;

namespace {

std::string describe(const Node& node) {
    std::string line = classOf(node);
    // The text is an argument and so is built even when the flag is false; it must therefore be
    // valid to compute for every node.
    const auto note = [&line](bool worthSaying, const std::string& text) { line += worthSaying ? " " + text : ""; };
    const Rect box = node.worldBoundingBox();
    const auto* widget = dynamic_cast<const Widget*>(&node);

    note(!node.name().empty(), "name=" + node.name());
    note(!textOf(node).empty(), '"' + textOf(node) + '"');
    note(!pictureOf(node).empty(), pictureOf(node));
    note(true, stringf("at %.0f %.0f", box.centre().x, box.centre().y));
    note(!box.size.empty(), stringf("size %.0fx%.0f", box.size.width, box.size.height));
    note(node.tag() != Node::kNoTag, stringf("tag=%d", node.tag()));
    note(node.localZ() != 0, stringf("z=%d", node.localZ()));
    note(node.globalZ() != 0.f, stringf("globalZ=%g", node.globalZ()));
    note(node.opacity() != 255, stringf("opacity=%d", node.opacity()));
    note(node.actionCount() > 0, stringf("actions=%d", node.actionCount()));
    note(widget && !widget->isEnabled(), "disabled");
    note(!node.isVisible(), "hidden");
    return line;
}

void dump(const Node& node, const TreeOptions& options, int depth, std::string& out) {
    // The return comes before the children are visited, so a hidden node takes its whole subtree
    // with it, including children that are visible themselves. The root has depth 0, so a limit of
    // 1 gives the root and its direct children.
    if (depth > options.depth || !(node.isVisible() || options.includeHidden)) return;
    out += std::string(static_cast<std::size_t>(2 * depth), ' ') + describe(node) + '\n';
    for (const Ref<Node>& child : node.children()) dump(*child, options, depth + 1, out);
}

}  // namespace

std::string dumpTree(const Node& root, const TreeOptions& options) {
    std::string out;
    dump(root, options, 0, out);
    return out;
}

}  // namespace playtest
