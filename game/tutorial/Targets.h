#pragma once

// The nodes that the screens have named for arrows to point at. A screen need not withdraw them: one that
// has gone reads as null.

#include <map>

#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace shoalkin {

template <class Name>
class Targets {
public:
    void set(Name name, Node* node) { nodes_[name] = node; }

    Node* operator[](Name name) const {
        const auto found = nodes_.find(name);
        return found == nodes_.end() ? nullptr : found->second.get();
    }

private:
    std::map<Name, Weak<Node>> nodes_;
};

}  // namespace shoalkin
