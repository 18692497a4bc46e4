// A copy of a block that shows above the darkened board. It holds its place for as long as it
// runs actions, and then removes itself.
#pragma once

#include "game/board/fx/BoardSprites.h"

namespace shoalkin {

class TagUppderEffectBlock : public Node {
public:
    static TagUppderEffectBlock& addTo(Node& board, Sprite& block) {
        auto& copy = board.add<TagUppderEffectBlock>(block);
        copy.setLocalZ(999);
        return copy;
    }

    explicit TagUppderEffectBlock(Sprite& block)
        : UpperSprite(add<Sprite>(block.frame())), OriginBlock(block), OriginPosition(block.position()) {
        setName("Tag_UPPER_BLOCK");
        setPosition(OriginPosition);
        setScale(kBlockScale);
        scheduleUpdate();
    }

    void update(float /*seconds*/) override {
        if (actionCount() == 0) return removeFromParent();
        setPosition(OriginPosition);
    }

    const Ref<Sprite> UpperSprite;
    const Weak<Node> OriginBlock;
    const Vec2 OriginPosition;
};

}  // namespace shoalkin
