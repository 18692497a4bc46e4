#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/Engine.h"
#include "game/aquarium/fish/FishBalloon.h"

namespace shoalkin {

// A fish's answer to a waiting treasure chest: it notices the chest, swims up to it, starts, and
// circles it a few times. Each swim step of the fish takes the visit a stage further.
class ChestVisit {
public:
    enum class Stage { None, Notice, Approach, Pause, PlanPasses, Wonder, Pass, Over };

    explicit ChestVisit(FishBase& fish) : fish_(fish) {}

    // Starts a visit if the chest waits for a fish and this one is near and faces it.
    void beginIfCalled();
    // False when the visit has ended or been called off, and the fish is to wander on.
    bool step();
    Stage getTreasureBoxConnectStep() const { return stage_; }

private:
    enum class AfterMark { Wait, Step };

    void notice(const Node& chest);
    void approach(const Node& chest);
    void planPasses(const Node& chest);
    void pass(const Node& chest);
    void showMarkThenAdvance(Mark mark, float wait, AfterMark then);
    void fnTreasureBoxConnectStepUpdate();
    // 1 when the fish is to the right of the chest, otherwise -1.
    float sideOf(const Node& chest) const;

    FishBase& fish_;
    Stage stage_ = Stage::None;
    std::vector<Vec2> passes_;
};

}  // namespace shoalkin
