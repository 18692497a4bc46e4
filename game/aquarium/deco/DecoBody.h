#pragma once

#include "engine/scene/Node.h"
#include "game/Engine.h"
#include "game/core/data/Kinds.h"

namespace engine {
class Skeleton;
}

namespace shoalkin {

struct tagAQUARIUMDECODATA;

// What is seen of a decoration: a still picture or a skeleton, as its record says.
class DecoBody {
public:
    enum class Setting { Tank, Display };

    // Adds the body to `deco` and sizes `deco` to it. False when the art is missing, or a skeleton has no animation.
    bool build(Node& deco, const tagAQUARIUMDECODATA& record, eAQUARIUM_COLOR_KIND color, Setting setting);

    // One of the two is null.
    Node* picture() const { return picture_.get(); }
    Skeleton* skeleton() const { return skeleton_.get(); }
    // Whichever there is; null until built.
    Node* node() const;

private:
    bool buildPicture(Node& deco, const std::string& path, Setting setting);
    bool buildSkeleton(Node& deco, const tagAQUARIUMDECODATA& record, eAQUARIUM_COLOR_KIND color, Setting setting);

    Ref<Node> picture_;
    Ref<Skeleton> skeleton_;
};

}  // namespace shoalkin
