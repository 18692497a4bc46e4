// A player who has finished the tutorial, and is shown only the guides that a test allows.
#pragma once

#include "engine/core/Log.h"
#include "game/board/PuzzleBoard.h"
#include "game/board/fx/BoardSprites.h"
#include "game/core/user/GameUserData.h"
#include "game/tutorial/GameGuideMgr.h"
#include "game/ui/GamePopupMgr.h"
#include "tests/support/ReturningPlayerTest.h"
#include "tools/playtest/driver/Pupil.h"

namespace shoalkin {

class GuideTest : public ReturningPlayerTest {
protected:
    static eGUIDE_KIND running() { return guides().getGuideIndex(); }
    static std::string keyOf(int kind) { return stringf("guide%02d", kind); }

    void allow(int kind) { store().setBool(keyOf(kind), false); }
    void waitForGuide(int kind) { playtest::waitForGuide(*this, static_cast<eGUIDE_KIND>(kind)); }

    // Also starts over, on the same device.
    void launchWithClears(int clears) {
        if (isLaunched()) quit();
        setClears(clears);
        launchToAquarium();
    }

    static bool showsHint(const PuzzleBoard& board) {
        return std::ranges::any_of(board.state().BlockGrid, [](const BlockType& block) {
            return block.BlockSprite && block.BlockSprite->hasAction(sprite_tag::kHint);
        });
    }

    int dimming() const { return find(playtest::NodeQuery::name("Dimmer")).opacity(); }
    bool isDimmed() const { return showsNamed("Dimmer") && dimming() > 0; }
};

}  // namespace shoalkin
