// Finds nodes the way a player would point at them: by what they say, by their picture, or by the name that the code
// gave them. Only what is on the screen counts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace playtest {

class NodeQuery {
public:
    // Each is a shell pattern, so "Stage *" finds "Stage 12". In a text, a line break counts as a blank.
    static NodeQuery text(std::string_view pattern) { return {Key::Text, pattern}; }
    // A frame's name or a file's path; its folders may be left out.
    static NodeQuery picture(std::string_view pattern) { return {Key::Picture, pattern}; }
    // "shop/buy" is a node named "buy" anywhere below one named "shop". A node's class counts as a name too.
    static NodeQuery name(std::string_view pattern) { return {Key::Name, pattern}; }

    // Topmost first.
    std::vector<engine::Node*> matches(engine::Node& root) const;
    std::string describe() const;

private:
    enum class Key { Text, Picture, Name };

    NodeQuery(Key key, std::string_view pattern);

    bool accepts(const engine::Node& node) const;
    void collect(engine::Node& node, std::vector<engine::Node*>& found) const;

    Key key_;
    std::string pattern_;
};

// A label's text or a button's title, on one line; empty for other nodes.
std::string textOf(const engine::Node& node);
// The picture of a sprite or a button; empty for other nodes.
std::string pictureOf(const engine::Node& node);
// Without its namespace.
std::string classOf(const engine::Node& node);
// In the world.
engine::Vec2 centreOf(const engine::Node& node);

}  // namespace playtest
