/*
 * Runs the tank: admits fish and decorations, ticks and orders them, and passes touches, feeding,
 * moods, the chest and the zoom on to helper parts. Several parts share one set of residents, so a
 * creature taken off its roster is gone for them too. Floor and limits come from the current
 * theme, which must be loaded before a creature can be added. fnTick drives it all, and stays
 * mostly idle until the tank has first been seen.
 */
#include "game/aquarium/Aquarium.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/View.h"
#include "game/aquarium/Depth.h"
#include "game/aquarium/fish/FishArrival.h"
#include "game/aquarium/fish/FishBalloon.h"
#include "game/aquarium/tank/TankBackground.h"
#include "game/aquarium/tank/TankFeeding.h"
#include "game/aquarium/tank/TankFloor.h"
#include "game/aquarium/tank/TankMoods.h"
#include "game/aquarium/tank/TankTouch.h"
#include "game/aquarium/tank/TreasureChest.h"
#include "game/aquarium/tank/ZoomSteps.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/ports/TutorialPort.h"

namespace shoalkin {
namespace {

constexpr int kDimLayerZ = 1000000;
constexpr float kWaterBottom = 310.f;
constexpr float kWaterShare = 0.758f;

// Tells the player when there is none.
bool hasRoom(int residents, int limit) {
    // The limit itself is allowed: with a limit of 10 the tenth resident gets in and the eleventh
    // does not.
    if (residents >= limit) popups().fnGamePopupAquariumOverLimit();
    return residents < limit;
}

}  // namespace

// The order of the members matters. They are built from the top down, and moods, feeding and touch
// are handed the residents or the chest, so those two must stay above them.
struct Aquarium::Parts {
    explicit Parts(Aquarium& tank)
        : background(tank),
          chest(tank),
          moods(residents, chest),
          feeding(tank, residents),
          touch(tank, residents),
          zoom(tank) {}

    TankResidents residents;
    TankBackground background;
    TreasureChest chest;
    TankMoods moods;
    TankFeeding feeding;
    TankTouch touch;
    ZoomSteps zoom;
};

// The parts receive a tank that is still being built and whose parts_ is not set yet. Their
// constructors must not call anything here that goes through parts_, such as getThemeInfo().
Aquarium::Aquarium() : parts_(std::make_unique<Parts>(*this)) {
    setAnchor(anchor::kMiddle);
    setContentSize(view().visibleSize());
    // The anchor is the middle, so this puts the tank's bottom-left corner on its parent's origin.
    setPosition(contentSize().centre());
    FishBalloon::preload(*this);
}

// Defined here because the unique_ptr can only delete Parts where that type is complete.
Aquarium::~Aquarium() = default;

void Aquarium::fnInit() {
    // The theme comes first, since fnFishLoading and fnDecoLoading turn everything away while
    // floor() is empty.
    parts_->background.fnLoadingBackGroundInfo(userData().getAquariumTheme());
    GameImageMgr::fnImageFileReadPlist("img/ui/ui.plist");
    gameData().fnAquariumInFish();
    gameData().fnAquariumDeco();
    addDimLayer();
}

void Aquarium::addDimLayer() {
    dimLayer_ = addImage(*this, "common/bg_color.png", screenPoint(kDesignSize.centre()), kDimLayerZ);
    if (!dimLayer_) return;
    dimLayer_->setColor({51, 51, 51});
    dimLayer_->setOpacity(25);
    dimLayer_->setContentSize(contentSize());
    // Hidden until dimUnlessInFront finds another screen in front.
    dimLayer_->setVisible(false);
}

void Aquarium::onExit() {
    parts_->background.release();
}

// False means that no fish was added. Only a new arrival is held to the theme's limit; with any
// other mode the fish comes in even when the tank is full.
bool Aquarium::fnFishLoading(tagAQUARIUMFISHDATA* record, eAQUARIUM_COLOR_KIND color, eAQUARIUM_FISH_SIZE_KIND size,
                             eWHERE_ADD_CREATURE mode) {
    if (!floor()) return false;
    Roster<FishBase>& roster = parts_->residents.fish;
    if (isNewArrival(mode)) {
        // Done before the room is checked, so the fish already here are released even if the new
        // one is then refused.
        releaseWaitingFish();
        if (!hasRoom(roster.count(), getThemeInfo()->fishLimit)) return false;
    }
    const auto fish = make<FishBase>();
    // The fish joins the roster only after its setup has succeeded, so a failed one is never
    // ticked or counted.
    if (!fish->fnInit(floor().node(), record, color, size, mode, floor().top())) return false;
    if (isNewArrival(mode) && fish->isDarting()) parts_->zoom.expectDartingFish();
    // At scale 1, a tank 1000 high gives the fish an area 758 high that starts at kWaterBottom.
    fish->fnSetRect({{0.f, kWaterBottom}, {width() * scale(), height() * scale() * kWaterShare}});
    roster.add(*fish);
    return true;
}

bool Aquarium::fnDecoLoading(tagAQUARIUMDECODATA* record, eAQUARIUM_COLOR_KIND color, Vec2 position,
                             eWHERE_ADD_CREATURE mode) {
    if (!floor()) return false;
    Roster<DecoBase>& roster = parts_->residents.decos;
    if (isNewArrival(mode)) {
        if (!hasRoom(roster.count(), getThemeInfo()->decoLimit)) return false;
        // A new decoration ignores the position passed in and starts where the theme says. Any
        // other keeps the caller's.
        position = getThemeInfo()->decoStartPosition;
    }
    const auto deco = make<DecoBase>();
    if (!deco->fnInit(getThemeInfo(), record, position, color, mode)) return false;
    // The share of the height that the fish area does not take, from the bottom up: 242 of 1000 at
    // scale 1.
    deco->fnSetRect({{}, {width() * scale(), height() * scale() * (1.f - kWaterShare)}});
    roster.add(*deco);
    return true;
}

void Aquarium::fnFishGotoInvenAction(FishBase* fish) {
    // A fish that is not on the roster is left alone, so a repeated call does nothing.
    if (!parts_->residents.fish.remove(fish)) return;
    fish->fnGotoInven(eWHERE_ADD_CREATURE_NONE);
    // Otherwise getTouchFish() could go on returning a fish that has left the tank.
    parts_->touch.forgetFish();
}

void Aquarium::fnDecoGotoInven(DecoBase* deco) {
    if (!parts_->residents.decos.remove(deco)) return;
    deco->fnGotoInven(eWHERE_ADD_CREATURE_NONE);
    parts_->touch.forgetDeco();
}

void Aquarium::Sell_Fish(FishBase* fish, eWHERE_SELL_CREATURE where) {
    logInfo("fish");
    // A fish sold from the inventory touches neither the roster nor the touch state. One sold from
    // the tank must come off the roster first, which keeps it from being sold twice.
    if (fish && where == eWHERE_SELL_CREATURE_INVEN) return fish->Sell_FishFromInv();
    if (where != eWHERE_SELL_CREATURE_AQUARIUM || !parts_->residents.fish.remove(fish)) return;
    fish->Sell_FishFromAqua();
    parts_->touch.forgetFish();
}

void Aquarium::Sell_Deco(DecoBase* deco, eWHERE_SELL_CREATURE where) {
    logInfo("Deco");
    if (!deco || where != eWHERE_SELL_CREATURE_AQUARIUM) return;
    // The place among its like must be found while the decoration is still on the roster. The last
    // of three alike is sold as index 2.
    const std::vector<DecoBase*> like = parts_->residents.decosLike(*deco);
    if (!parts_->residents.decos.remove(deco)) return;
    deco->Sell_DecoFromAqua(static_cast<int>(std::ranges::find(like, deco) - like.begin()));
    parts_->touch.forgetDeco();
}

// Nothing runs on the title screen. On any screen but the tank's, waiting fish are released, and
// until the greeting has been given the tick ends there.
void Aquarium::fnTick(float dt) {
    const eGAME_STATE state = runState().geteGameState();
    if (state == eGAME_STATE_TITLE) return;
    if (state != eGAME_STATE_AQUARIUM) releaseWaitingFish();
    if (!runState().getAppStart()) return greetWhenSeen();

    parts_->moods.tick(dt);
    if (floor()) orderByDepth();
    tickCreatures(dt);
    parts_->feeding.tick();
    // Comes after the creatures' tick, so whatever they show of their UI behind another screen is
    // hidden again in the same frame.
    dimUnlessInFront();
    parts_->background.tick(dt);
    parts_->chest.fnTreasureBoxCondition();
    parts_->touch.tickBubbleStream();
}

void Aquarium::releaseWaitingFish() {
    for (const Ref<FishBase>& fish : parts_->residents.fish) fish->arrival().fnBubbleInFishNomalAction();
}

void Aquarium::greetWhenSeen() {
    // Tried again on each tick until the tank is on screen with no popup over it. Setting the flag
    // below makes the greeting happen once and lets the next tick run in full.
    if (runState().geteGameState() != eGAME_STATE_AQUARIUM || popups().fnPopupOpenCheck()) return;
    fnEMotionListSetting(eMOTION_LIST_EXCITED);
    runState().setAppStart(true);
}

// Needs a floor, which fnTick checks before the call.
void Aquarium::orderByDepth() {
    const float top = floor().top();
    for (const Ref<DecoBase>& deco : parts_->residents.decos) {
        // A decoration with a running action is left alone, as is a fixed one.
        if (deco->actionCount() == 0 && !deco->isFixed()) deco->fitToDepth(deco->position().y, top);
    }
    for (const Ref<FishBase>& fish : parts_->residents.fish) {
        if (fish->getMotion() == eFISH_MOTION_TREASURE_BOX) continue;
        // Below the floor's top edge, a fish is sorted by its height on the screen, as if it stood
        // there. Above it, its size tells the depth: scale 0.6 for a kind whose own scale is 0.8
        // gives 0.75.
        const bool overFloor = fish->position().y < top;
        fish->setLocalZ(
            zAtDepth(overFloor ? depthAt(fish->toWorld({}).y, top) : fish->scale() / fish->getFishData()->scale));
    }
}

void Aquarium::tickCreatures(float dt) {
    for (const Ref<FishBase>& fish : parts_->residents.fish) {
        const bool idle = fish->getActionState() == eFISH_ACTION_STATE_IDLE;
        // An idle fish swims off only while its UI is hidden, so one that the player is looking at
        // stays put. The UI closes once the fish is busy and no fish is being touched.
        if (!fish->fnGetUIVisible()) {
            if (idle) fish->fnMove();
        } else if (!idle && !getTouchFish()) {
            fish->fnUIVIsible(false);
        }
        fish->fnTick(dt);
    }
    // Until the tutorial is finished, decorations and the picked creature do not tick, though the
    // fish do.
    if (!tutorial().isFinished()) return;
    for (const Ref<DecoBase>& deco : parts_->residents.decos) deco->fnTick(dt);
    parts_->touch.tickPicked();
}

void Aquarium::dimUnlessInFront() {
    const eGAME_STATE state = runState().geteGameState();
    // A change of screen still counts as in front, so the tank is not dimmed during it.
    const bool inFront = state == eGAME_STATE_AQUARIUM || state == eGAME_STATE_CHANGE_SCREEN;
    if (floor()) floor().node()->setVisible(true);
    if (dimLayer_) dimLayer_->setVisible(!inFront);
    if (inFront) return;
    for (const Ref<FishBase>& fish : parts_->residents.fish) fish->fnUIVIsible(false);
    for (const Ref<DecoBase>& deco : parts_->residents.decos) deco->fnUIVIsible(false);
}

FishBase* Aquarium::fnFindFish(const tagAQUARIUMFISHDATA* record, eAQUARIUM_COLOR_KIND color,
                               eAQUARIUM_FISH_SIZE_KIND size) const {
    if (!record) return nullptr;
    for (const Ref<FishBase>& fish : parts_->residents.fish) {
        // Compares the kind and not the record's address, so another record of the same kind also
        // matches. Among fish that are alike, the first on the roster is returned.
        if (fish->getFishData()->kind == record->kind && fish->getColorKind() == color && fish->getSizeKind() == size) {
            return fish.get();
        }
    }
    return nullptr;
}

int Aquarium::fnFishCount() const {
    const TankResidents& residents = parts_->residents;
    // Arriving fish are left out here, yet fnFishLoading counts them against the limit. Five on
    // the roster with two arriving give 3.
    return residents.fish.count() - static_cast<int>(residents.fishIn(eFISH_ACTION_STATE_ARRIVE).size());
}

DecoBase* Aquarium::fnGuideDeco() const {
    const Roster<DecoBase>::List& decos = parts_->residents.decos.list();
    return decos.empty() ? nullptr : decos.front().get();
}

int Aquarium::fnGetDecoZorder() const {
    // Also the result when there are no decorations, so a caller must expect kNoDecoZ.
    int front = kNoDecoZ;
    for (const Ref<DecoBase>& deco : parts_->residents.decos) front = std::max(front, deco->localZ());
    return front;
}

void Aquarium::setCreaturesVisible(bool visible) {
    for (const Ref<FishBase>& fish : parts_->residents.fish) fish->setVisible(visible);
    for (const Ref<DecoBase>& deco : parts_->residents.decos) deco->setVisible(visible);
}

void Aquarium::fnCreatureNameChange() {
    for (const Ref<FishBase>& fish : parts_->residents.fish) {
        if (fish->getActionState() != eFISH_ACTION_STATE_ARRIVE) fish->fnNameChange();
    }
    for (const Ref<DecoBase>& deco : parts_->residents.decos) deco->fnNameChange();
}

bool Aquarium::onTouchBegan(const Touch& touch) {
    parts_->touch.began(touch);
    // Takes each touch it is offered, whether or not it meets a creature; TankTouch sorts out what
    // was hit.
    return true;
}

void Aquarium::onTouchMoved(const Touch& touch) {
    parts_->touch.moved(touch);
}

void Aquarium::onTouchEnded(const Touch& touch) {
    parts_->touch.ended(touch);
}

FishBase* Aquarium::getTouchFish() const {
    return parts_->touch.fish();
}

void Aquarium::fnBackGroundEffect(eAQUARIUM_THEME theme) {
    parts_->background.fnBackGroundEffect(theme);
}

tagAQUARIUMBGDATA* Aquarium::getThemeInfo() const {
    return parts_->background.theme();
}

TankFloor Aquarium::floor() const {
    // Made anew on each call, so it follows a change of theme and need not be stored.
    return TankFloor(getThemeInfo());
}

std::vector<Ref<FishBase>> Aquarium::getFishs() const {
    // The caller gets its own copy, whose references keep the fish alive even if the roster
    // changes while it is being walked.
    return parts_->residents.fish.list();
}

std::vector<Ref<DecoBase>> Aquarium::getDecos() const {
    return parts_->residents.decos.list();
}

void Aquarium::fnFishFeeding(Button* feedButton) {
    parts_->feeding.fnFishFeeding(feedButton);
}

const TankFeeding& Aquarium::feeding() const {
    return parts_->feeding;
}

void Aquarium::fnEMotionListSetting(eMOTION_LIST mood) {
    parts_->moods.fnEMotionListSetting(mood);
}

int Aquarium::getZoominAction() const {
    return parts_->zoom.step();
}

void Aquarium::fnZoomInCameraNextStep() {
    parts_->zoom.fnZoomInCameraNextStep();
}

TreasureChest& Aquarium::chest() const {
    // A const tank still hands out a chest that can be changed, since the constness of the pointer
    // does not reach what it points to.
    return parts_->chest;
}

void Aquarium::setTreasureBoxConnectFish(int link) {
    chest().setTreasureBoxConnectFish(link);
}

void Aquarium::fnTreasureBoxOpenActionStart() {
    chest().fnTreasureBoxOpenActionStart();
}

void Aquarium::fnTreasureBoxNotOpenAction() {
    chest().fnTreasureBoxNotOpenAction();
}

}  // namespace shoalkin
