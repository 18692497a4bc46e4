#pragma once

// The box on the HUD's stage panel in which up to three targets count down, each to a check mark.

#include <array>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/board/map/MapData.h"
#include "game/puzzle_screen/missions/MissionCatalog.h"

namespace shoalkin {

class PuzzlePlay;

class MissionSlots : public Sprite {
public:
    MissionSlots();

    // Opens every target of the stage anew.
    void setUp(const MapDataLight& stage, const BoardAccessors& board);
    // Shows the board's counters, and completes the targets that they meet.
    void refresh(PuzzlePlay& board);
    void pulseOpen(int type);
    static void pulse(Node& icon, float restingScale);
    void hideAll();
    // Until the next setup. The targets of a failed attempt must not be met by the empty board of the next.
    void stopCounting() { count_ = 0; }

    int count() const { return count_; }
    // Null for a slot that is not in use, or whose type has no icon. The next setup removes it.
    Sprite* icon(int slot) const { return slots_.at(slot).icon.get(); }
    bool allChecked() const;
    std::vector<TagMissionInfo> copies() const;

    Vec2 setting_Position(int count, int index) const;

private:
    struct Slot {
        int type = eMISSION_TYPE_NONE;
        int target = 0;
        MissionCompletion completion = MissionCompletion::Chime;
        Ref<Sprite> icon;
        Sprite* check = nullptr;
        Label* label = nullptr;

        bool isOpen() const { return !check->isVisible(); }
    };

    void fill(int index, const MapDataLight& stage, const BoardAccessors& board);
    void complete(Slot& slot, PuzzlePlay& board);

    std::array<Slot, kMissionSlots> slots_;
    std::vector<SpriteFrame> checkFrames_;
    int count_ = 0;
};

}  // namespace shoalkin
