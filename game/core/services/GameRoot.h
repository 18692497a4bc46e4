#pragma once

#include "game/Port.h"
#include "game/core/services/GameStates.h"

namespace engine {
class Node;
}

namespace shoalkin {

enum eGAME_NAME : int;

// Local z orders of the root layer's children, bottom to top.
namespace root_z {
inline constexpr int kScreen = 0;  // the start-item layer, the tank and the title
inline constexpr int kBoard = 500;
inline constexpr int kHuds = 1000;
inline constexpr int kPopups = 2000;
inline constexpr int kBoardEffects = 2100;
inline constexpr int kGuides = 3000;
inline constexpr int kRewardFlights = 4000;
inline constexpr int kCover = 10000;
}  // namespace root_z

// Tags of the root layer's actions that hold back an offer until the result's rewards have landed.
// The aquarium's play button stays locked while one of them runs.
inline constexpr int kDelayedAttendanceTag = 54321;
inline constexpr int kDelayedStarterOfferTag = 67676;
// The same for the review request that follows the attendance gift.
inline constexpr int kDelayedReviewTag = 78787;

// What the rest of the game may ask of `GameBase`, the root layer that ties the screens together.
// Its shared fields are in `RunState`, and its way to the tank in `TankAccess`.
class GameRoot {
public:
    // The layer itself: the parent of every screen, whose actions outlive them all.
    virtual engine::Node& rootNode() = 0;

    // Leaves the current state and enters `state` at once, without the cover.
    virtual void fnChangeState(eGAME_STATE state) = 0;
    // Fades the theme's cover in, enters `target` behind it and fades it out again.
    virtual void fnViewChangeCreate(eGAME_STATE target, eCHANGE_SCREEN kind) = 0;
    // Makes a running screen change swap its screens now.
    virtual void fnViewChangeStateChange() = 0;
    // Drops the cover, so that the next change shows the theme then in force.
    virtual void fnViewChangeDestroy() = 0;
    // Drops all that was built from the settings store, after a cloud copy was written into it.
    virtual void fnCloudLoadGameReload(bool restart) = 0;
    virtual eGAME_NAME fnGetGameNameAtGameState() const = 0;

    // Whether the terms still await consent. Where the language needs none, records it as given.
    virtual bool isTermsShow() = 0;
    virtual void fnNotificationSetting() = 0;
    virtual void fnNotificationCancel() = 0;

    // Whether blocks are moving or the stage is ending.
    virtual bool getIsGame_PlayAction() const = 0;
    // Whether the board's stage introduces a new element.
    virtual bool isTutoBlock() const = 0;
    // Whether the lesson on the gauge or on an in-level item is due on the board's stage.
    virtual bool isTutoGuide() const = 0;
    // Starts the start-item show of a new level, or ends it at once when there is nothing to show.
    virtual void StartItem_Maker() = 0;
    // Shakes every screen for a moment.
    virtual void startCameraShake() = 0;

protected:
    ~GameRoot() = default;
};

inline GameRoot& gameRoot() {
    return port<GameRoot>();
}

}  // namespace shoalkin
