// Writes a scene as text, a node to a line, for finding out what is on the screen and what to call it.
#pragma once

#include <string>

namespace engine {
class Node;
}

namespace playtest {

struct TreeOptions {
    bool includeHidden = false;
    int depth = 99;
};

std::string dumpTree(const engine::Node& root, const TreeOptions& options);

}  // namespace playtest
