#pragma once

#include <memory>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "game/core/services/TankAccess.h"

namespace shoalkin {

class TankFeeding;
class TankFloor;
class TreasureChest;
struct tagAQUARIUMBGDATA;

// The tank: the theme's background, the fish and the decorations. There is one at a time. It admits
// and dismisses creatures and sets the order of each frame; the rest is the work of the parts in tank/.
//
// A change of theme builds the next tank in the frame that removes this one, and a cloud load destroys the tables
// right after removing it, so what it has to hand back it hands back in `onExit`, not in its destructor.
class Aquarium : public Node {
public:
    static constexpr int kNoDecoZ = -1000;

    Aquarium();
    ~Aquarium() override;

    // Builds the current theme and restores its creatures. `runState().getAquarium()` must already answer this tank.
    void fnInit();
    void fnTick(float dt);
    void fnBackGroundEffect(eAQUARIUM_THEME theme);
    // Null for a stored theme that the table lacks. Such a tank stays empty.
    tagAQUARIUMBGDATA* getThemeInfo() const;
    TankFloor floor() const;

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    FishBase* getTouchFish() const;

    // A full tank refuses a bought or placed creature, and says so in a popup. One from the save always fits.
    bool fnFishLoading(tagAQUARIUMFISHDATA* record, eAQUARIUM_COLOR_KIND color, eAQUARIUM_FISH_SIZE_KIND size,
                       eWHERE_ADD_CREATURE mode);
    // `position` is read only for a decoration from the save.
    bool fnDecoLoading(tagAQUARIUMDECODATA* record, eAQUARIUM_COLOR_KIND color, Vec2 position,
                       eWHERE_ADD_CREATURE mode);

    // In the order of their coming.
    std::vector<Ref<FishBase>> getFishs() const;
    std::vector<Ref<DecoBase>> getDecos() const;
    FishBase* fnFindFish(const tagAQUARIUMFISHDATA* record, eAQUARIUM_COLOR_KIND color,
                         eAQUARIUM_FISH_SIZE_KIND size) const;
    // Leaves out a fish that is still in its bubble.
    int fnFishCount() const;
    DecoBase* fnGuideDeco() const;
    // That of the frontmost decoration.
    int fnGetDecoZorder() const;
    void showAllCreatures() { setCreaturesVisible(true); }
    void hideAllCreatures() { setCreaturesVisible(false); }
    void fnCreatureNameChange();

    // Each ignores a creature that is null or does not live here. The seller pays the coins.
    void fnFishGotoInvenAction(FishBase* fish);
    void fnDecoGotoInven(DecoBase* deco);
    void Sell_Fish(FishBase* fish, eWHERE_SELL_CREATURE where);
    void Sell_Deco(DecoBase* deco, eWHERE_SELL_CREATURE where);

    void fnFishFeeding(Button* feedButton);
    const TankFeeding& feeding() const;
    void fnEMotionListSetting(eMOTION_LIST mood);

    int getZoominAction() const;
    void fnZoomInCameraNextStep();

    TreasureChest& chest() const;
    void setTreasureBoxConnectFish(int link);
    void fnTreasureBoxOpenActionStart();
    void fnTreasureBoxNotOpenAction();

protected:
    void onExit() override;

private:
    struct Parts;

    void addDimLayer();
    void setCreaturesVisible(bool visible);
    void releaseWaitingFish();
    // The fish greet the player once in a run, as soon as the tank is in plain view.
    void greetWhenSeen();
    void orderByDepth();
    void tickCreatures(float dt);
    void dimUnlessInFront();

    std::unique_ptr<Parts> parts_;
    Ref<Node> dimLayer_;
};

}  // namespace shoalkin
