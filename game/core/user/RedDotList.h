#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/Engine.h"

namespace engine {
class Node;
}

namespace shoalkin {

// The red dots of one family of things (fish, decorations or themes). A thing gets its dot when a list first shows
// it as available, and loses it for good when the player touches it. The states are stored as "id@state!id@state".
class RedDotList {
public:
    static RedDotList ofFish();
    static RedDotList ofDecos();
    static RedDotList ofThemes();

    // Makes a marker for each thing and applies the stored states. Does nothing when there are markers already.
    void build();
    void save() const;

    // `dot` may be null. Otherwise it is shown while the thing is new, and remembered.
    void show(int id, Node* dot);
    void touch(int id, bool hideDot);
    void forgetDots();
    bool hasNew() const;

private:
    enum class State { Unseen, New, Touched };

    struct Marker {
        int id = 0;
        State state = State::Unseen;
        Weak<Node> dot;
    };

    using IdLister = std::vector<int> (*)();

    RedDotList(const char* key, IdLister listIds) : key_(key), listIds_(listIds) {}

    const char* key_;
    IdLister listIds_;
    std::vector<Marker> markers_;
};

}  // namespace shoalkin
