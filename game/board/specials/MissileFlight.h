// Launches the fish missiles, flies them to their targets and sets off what they carry. The turn
// stays open while any is in the air.
#pragma once

#include <optional>
#include <vector>

#include "game/board/play/PlayContext.h"

namespace shoalkin {

class MissileFlight : public PlayPart {
public:
    using PlayPart::PlayPart;

    void Serch_CrashBlock_for_Fish(const MissileLaunch& launch);
    void tick_for_Fish_Missile(float seconds);

    const std::vector<MissileInfo>& inFlight() const { return Missiles; }
    bool anyInFlight() const { return !Missiles.empty(); }
    void clear();

    // The point that a shot at the cell flies to. A big block there counts the shot as on its way.
    Vec2 aimAt(Cell cell);
    // A shot's hit with nothing carried: the boat's as well as a missile's.
    void hitAndRefill(Cell cell, std::string_view sound, float fallAfter);

private:
    bool advance(MissileInfo& missile, float seconds);
    std::optional<Cell> getTargetPos_Serch_CrashBlock_for_Fish(const MissileInfo& missile);
    BigBlockInfo* getBigBlockInfo_at_MapPos_for_Missile(Cell cell);

    void land(const MissileInfo& missile);
    void hit(Cell cell);
    void Remove_Block_at_BubbleGun_Fish(Cell cell);
    void Remove_Block_at_BubbleGun_Width(Cell cell) { landSweep(cell, LineAxis::Row); }
    void Remove_Block_at_BubbleGun_Height(Cell cell);
    void Remove_Block_at_BubbleGun_Boom(Cell cell);
    void landSweep(Cell cell, LineAxis axis);

    std::vector<MissileInfo> Missiles;
};

}  // namespace shoalkin
