#pragma once

#include <memory>

#include "game/aquarium/CreatureBase.h"

namespace shoalkin {

class ChestVisit;
class FishArrival;
class FishBody;
class FishHaste;
class FishMoods;
class FishRuns;
class FishSwim;
struct tagAQUARIUMFISHDATA;

// The fish that the tutorial has the player buy.
inline constexpr eAQUARIUM_FISH_KIND kTutorialFishKind = 4;

enum eFISH_ACTION_STATE : int {
    eFISH_ACTION_STATE_IDLE,    // the tank starts its next step
    eFISH_ACTION_STATE_ARRIVE,  // new, and still in its bubble
    eFISH_ACTION_STATE_REST,    // gliding out its last move
    eFISH_ACTION_STATE_SWIM,
    eFISH_ACTION_STATE_FEED,
    eFISH_ACTION_STATE_RUN,  // fleeing, or passing the chest
    eFISH_ACTION_STATE_GO_INVEN,
    eFISH_ACTION_STATE_SLEEP,
    eFISH_ACTION_STATE_SELECTED,
};

// A fish's mood. The numbers are those of `eMOTION_LIST`.
enum eFISH_MOTION : int {
    eFISH_MOTION_NONE,
    eFISH_MOTION_LOVE,
    eFISH_MOTION_HUNGRY,
    eFISH_MOTION_SLEEP,
    eFISH_MOTION_WISH,
    eFISH_MOTION_EXCITED,
    eFISH_MOTION_TREASURE_BOX,
    eFISH_MOTION_OPEN_INFO,
};

// One fish, in the tank or on display in a popup. It is anchored at its middle and owned by its parent.
// This class knows what the fish is and what it is doing; how it looks, swims and feels is the work
// of the parts in fish/.
class FishBase : public CreatureBase {
public:
    FishBase();
    ~FishBase() override;

    // Builds the fish under `parent`; one that was bought or placed is also recorded and saved. On
    // false, such as when its art is missing, nothing was added or recorded.
    bool fnInit(Node* parent, tagAQUARIUMFISHDATA* record, eAQUARIUM_COLOR_KIND color, eAQUARIUM_FISH_SIZE_KIND size,
                eWHERE_ADD_CREATURE mode, float depthLimitY = 0.f);
    // A fish that swims on the spot under `parent`, for the caller to place and scale; null on failure.
    static FishBase* addForDisplay(Node& parent, tagAQUARIUMFISHDATA* record, eAQUARIUM_COLOR_KIND color,
                                   eAQUARIUM_FISH_SIZE_KIND size);

    tagAQUARIUMFISHDATA* getFishData() const { return record_; }
    eAQUARIUM_FISH_SIZE_KIND getSizeKind() const { return size_; }
    bool isWhale() const;
    bool isLarge() const;
    bool isDarting() const;
    // The body's box at scale 1.
    Rect fnGetFishRect() const;

    eFISH_ACTION_STATE getActionState() const { return state_; }
    void setActionState(eFISH_ACTION_STATE state) { state_ = state; }
    // Whether a run or a feeding has the fish, which no swim step may then take from it.
    bool isOnRun() const { return state_ == eFISH_ACTION_STATE_FEED || state_ == eFISH_ACTION_STATE_RUN; }
    eFISH_MOTION getMotion() const { return motion_; }
    void setMotion(eFISH_MOTION motion) { motion_ = motion; }
    // The bubble in which a new fish waits; null once it has burst.
    Button* getFishBubble() const;

    void fnTick(float dt);
    // Starts the next swim step in place of whatever the fish is doing.
    void fnMove();
    // While set, the fish takes no more swim steps.
    bool getisAllStop() const { return allStop_; }
    void setisAllStop(bool stop) { allStop_ = stop; }
    // Both swim to a point of the parent's space and hover there until the next `fnMove`.
    void fnSpecificPoint(Vec2 target);
    void fnSpeedSpecificPoint(Vec2 target);

    // Flies to the HUD's creature-list button and is gone. A display fish's mode leaves the record alone.
    void fnGotoInven(eWHERE_ADD_CREATURE mode);
    void Sell_FishFromAqua();
    // Takes one fish like this out of the inventory, without saving.
    void Sell_FishFromInv();
    void fnNameChange();

    FishBody& body() const;
    FishSwim& swim() const;
    FishHaste& haste() const;
    FishRuns& runs() const;
    FishMoods& moods() const;
    FishArrival& arrival() const;
    ChestVisit& chestVisit() const;

private:
    struct Parts;

    void placeAtRandom();
    void createOptions();
    void recordArrival();
    void CBCreatureInfoBtn();
    void CBGotoInvenBtn();
    void CBSellBtn();

    tagAQUARIUMFISHDATA* record_ = nullptr;
    eAQUARIUM_FISH_SIZE_KIND size_ = eAQUARIUM_FISH_SIZE_KIND_NONE;
    eFISH_ACTION_STATE state_ = eFISH_ACTION_STATE_IDLE;
    eFISH_MOTION motion_ = eFISH_MOTION_NONE;
    bool allStop_ = false;
    std::unique_ptr<Parts> parts_;
};

}  // namespace shoalkin
