#pragma once

// Small decorative animations that the tank, its creatures, the guide character and several popups
// share: bubbles, hearts and the badge of a coin gain. Only the swaying bubbles need state and a tick.

#include <vector>

#include "engine/core/Singleton.h"
#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace shoalkin {

struct RisingBubble {
    float seconds = 1.f;
    bool reversed = false;  // sways to the left first
    float scale = 1.f;
    float height = 0.f;  // 0: a screen's height and a little more
};

class GameCommonActionMgr : public Node {
public:
    static GameCommonActionMgr& getShareGameCommonActionMgr() { return singleton<GameCommonActionMgr>(); }
    void onSingletonCreated();

    // Has a bubble rise through its parent again and again; it rests while the low-spec option is on.
    static void fnCreateRepeatBubbleAction(Node* bubble);
    // The same at an even pace, and sized for a parent that is not scaled to the screen.
    static void fnCreateRepeatBubbleActionSound(Node* bubble);
    // Dresses a popup's picture with six such bubbles, unless the low-spec option is on.
    static void addRisingBubbles(Node& picture);

    // A coin and "+count" that float up and fade.
    static void fnGetCoinAction(Node* parent, Vec2 position, int count);
    void fnFastUpHeart(Node* parent, Vec2 position, bool mirrored);
    void fnFastUpBubble(Node* parent, Vec2 start, const RisingBubble& rise);

    // Sways the fast bubbles, by a step for each call, and removes those that have arrived.
    void fnTick(float dt);
    // Both forget the fast bubbles, which stay with their parents.
    void fnFastUpBubbleAllDestroy() { bubbles_.clear(); }
    void fnDestroy() { bubbles_.clear(); }

    static void fnDestroyImg(Node* node);

private:
    struct tagFASTMOVEBUBBLE {
        Weak<Node> sprite;
        float baseX;
        float restingGlobalZ;
        int degreesPerFrame;
        int amplitude;
        int phase = 0;
    };

    // False once the bubble is gone.
    static bool sway(tagFASTMOVEBUBBLE& bubble);

    std::vector<tagFASTMOVEBUBBLE> bubbles_;
    bool bubbleTextureKept_ = false;
    bool heartTextureKept_ = false;
};

inline GameCommonActionMgr& commonActions() {
    return GameCommonActionMgr::getShareGameCommonActionMgr();
}

}  // namespace shoalkin
