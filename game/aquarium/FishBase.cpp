/*
 * Builds a fish from its record, then hands each tick, swim step and run to the part that does the
 * work. The parts hold a reference back to the fish and share its record, size, state and mood
 * through it. A fish is of use only after fnInit has succeeded, since the record is null until
 * then. A bought or placed fish enters the record on arrival, and storing or selling it from the
 * tank changes the record, saves, and takes the node out of its parent.
 */
#include "game/aquarium/FishBase.h"

#include "engine/actions/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "game/aquarium/Chance.h"
#include "game/aquarium/InventoryFlight.h"
#include "game/aquarium/TankEffects.h"
#include "game/aquarium/fish/ChestVisit.h"
#include "game/aquarium/fish/FishArrival.h"
#include "game/aquarium/fish/FishBody.h"
#include "game/aquarium/fish/FishHaste.h"
#include "game/aquarium/fish/FishMoods.h"
#include "game/aquarium/fish/FishRuns.h"
#include "game/aquarium/fish/FishSwim.h"
#include "game/aquarium/fish/SwimPlanner.h"
#include "game/core/data/FishRecord.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GameImageMgr.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/Texts.h"

namespace shoalkin {
namespace {

constexpr eAQUARIUM_FISH_KIND kWhaleKind = 101;
constexpr int kDartingMoveType = 1;
constexpr int kLargeMoveType = 2;

}  // namespace

// The parts are built while parts_ is still unset, so a part's constructor may keep the reference
// to the fish but must not call body(), swim() or the other accessors.
struct FishBase::Parts {
    explicit Parts(FishBase& fish)
        : body(fish), swim(fish), haste(fish), runs(fish), moods(fish), arrival(fish), chestVisit(fish) {}

    FishBody body;
    FishSwim swim;
    FishHaste haste;
    FishRuns runs;
    FishMoods moods;
    FishArrival arrival;
    ChestVisit chestVisit;
};

FishBase::FishBase() : CreatureBase(Type::Fish), parts_(std::make_unique<Parts>(*this)) {}

// Defined here because unique_ptr can destroy Parts only where the type is complete.
FishBase::~FishBase() = default;

bool FishBase::fnInit(Node* parent, tagAQUARIUMFISHDATA* record, eAQUARIUM_COLOR_KIND color,
                      eAQUARIUM_FISH_SIZE_KIND size, eWHERE_ADD_CREATURE mode, float depthLimitY) {
    if (!parent || !record || mode == eWHERE_ADD_CREATURE_NONE) return false;
    record_ = record;
    size_ = size;
    setColorKind(color);
    // This is the last step that can fail, and it comes before addChild, so a false return leaves
    // the parent as it was.
    if (!body().load()) return false;

    parent->addChild(this);
    setAnchor(anchor::kMiddle);
    setContentSize(body().size());
    setScale(record->scale);
    // The fish must have its parent by now, because the random place is measured against the
    // parent's content size.
    isNewArrival(mode) ? arrival().begin() : placeAtRandom();
    body().attach();
    // A display fish ends here: it gets no swim steps, name or buttons, and the record is not
    // changed.
    if (mode == eWHERE_ADD_CREATURE_POPUP) return true;

    swim().setMoveLock(mode == eWHERE_ADD_CREATURE_LOAD && !isLarge() && runState().getFromTItle());
    swim().start(depthLimitY);
    createOptions();
    if (isNewArrival(mode)) recordArrival();
    return true;
}

FishBase* FishBase::addForDisplay(Node& parent, tagAQUARIUMFISHDATA* record, eAQUARIUM_COLOR_KIND color,
                                  eAQUARIUM_FISH_SIZE_KIND size) {
    const auto fish = make<FishBase>();
    return fish->fnInit(&parent, record, color, size, eWHERE_ADD_CREATURE_POPUP) ? fish.get() : nullptr;
}

void FishBase::placeAtRandom() {
    const Rect box = homeBox(parent()->contentSize(), isLarge());
    // Drawn on its own line because C++ leaves the order of argument evaluation open, and two
    // draws in one call could swap. The range of 0.1 to 0.9 keeps the fish a tenth of the box away
    // from each edge.
    const float across = randomTenths(1, 9);
    setPosition(box.origin + box.size.at(across, randomTenths(1, 9)));
}

void FishBase::createOptions() {
    Options options{.info = [this] { CBCreatureInfoBtn(); }, .gotoInven = [this] { CBGotoInvenBtn(); }, .sell = {}};
    // A daily or event fish gets no sell handler.
    const bool isGift = record_->daily != 0 || record_->event == tagAQUARIUMFISHDATA::kEventFish;
    if (!isGift) options.sell = [this] { CBSellBtn(); };
    fnUICreate(textOf(record_->nameIndex), options);
}

void FishBase::recordArrival() {
    const auto ownsEveryVariant = [this] { return record_->ownedCellCount() == std::ssize(record_->cells); };
    // Taken before the fish is added, so that the popup comes only with the arrival that fills the
    // last cell. Going from 11 to 12 of 12 cells shows it; another fish of a full set does not.
    const bool wasComplete = ownsEveryVariant();
    record_->fnAddFish(getColorKind(), size_, userData().getAquariumTheme(), 1);
    userData().fnAquariumFishSave();
    if (!wasComplete && ownsEveryVariant()) popups().fnGamePopupCreatureComplete(record_, nullptr);
    holdBackMoods();
}

bool FishBase::isWhale() const {
    return record_ && record_->kind == kWhaleKind;
}

bool FishBase::isLarge() const {
    return record_ && record_->moveType == kLargeMoveType;
}

bool FishBase::isDarting() const {
    return record_ && record_->moveType == kDartingMoveType;
}

Rect FishBase::fnGetFishRect() const {
    return GameImageMgr::fnSpineSize(body().skeleton());
}

Button* FishBase::getFishBubble() const {
    return arrival().bubble();
}

void FishBase::fnTick(float dt) {
    // During a puzzle the whole fish stands still in time: bubble, haste and moods.
    if (runState().fnIsPuzzleGame()) return;
    if (fnGetUIVisible()) fnUIPosition();
    arrival().tick();
    haste().tick(dt);
    if (!haste().isQuick()) moods().tick(dt);
}

void FishBase::fnMove() {
    if (!allStop_ && body().skeleton()) swim().step();
}

void FishBase::fnSpecificPoint(Vec2 target) {
    if (body().skeleton()) runs().fnSpecificPoint(target);
}

void FishBase::fnSpeedSpecificPoint(Vec2 target) {
    if (body().skeleton()) runs().fnSpeedSpecificPoint(target);
}

void FishBase::fnGotoInven(eWHERE_ADD_CREATURE mode) {
    // Without a skeleton nothing is recorded and the fish stays where it is.
    if (!body().skeleton()) return;
    if (mode != eWHERE_ADD_CREATURE_POPUP) {
        record_->fnFishToGoInven(getColorKind(), size_, userData().getAquariumTheme(), 1);
    }
    userData().fnAquariumFishSave();
    state_ = eFISH_ACTION_STATE_GO_INVEN;
    fnUIVIsible(false);

    InventoryFlight flight(*this, GameMath::fnScreenViewSizeScale() * record_->scale, GameUIMgr::kNoCounterPosition);
    const Vec2 target = flight.target();
    // A negative product means that the fish faces away from the button. With the target 300 to
    // the left and a flip value of 1 it is -300, so the fish turns round during the jump.
    if ((target.x - position().x) * body().getFlipValue() < 0.f) body().fnFlipX(flight.takeOffSeconds());
    const float heading = GameMath::fnDegreeOfPointInPoint(position(), target);
    // A fish that flies left is already mirrored, so half a turn is taken off its heading: 170
    // degrees becomes a tilt of -10, where the full angle would put it on its back.
    const float tilt = target.x < position().x ? heading - 180.f : heading;
    flight.start(spawn(eased(ease::kSineOut, moveTo(1.f, target)), rotateTo(0.3f, tilt)),
                 InventoryFlight::gulpSeconds());

    // The flip value carries the mirroring into the end scale. A fish flipped by -1 shrinks to
    // -0.7 across; a plain 0.7 would turn it round on the way.
    flight.shrinkAway(*body().skeleton(), 1.f, {0.7f * body().getFlipValue(), 0.7f});
    // The eye is lifted one step above the body, which has just been raised over the HUD and would
    // otherwise cover it.
    if (Node* eye = body().eye()) {
        eye->setGlobalZ(InventoryFlight::kGlobalZ + 1.f);
        flight.fadeAway(*eye, 1.f);
    }
}

void FishBase::Sell_FishFromAqua() {
    if (record_) record_->fnFishToSellFromAqua(getColorKind(), size_, userData().getAquariumTheme(), 1);
    userData().fnAquariumFishSave();
    // Comes last, because the parent owns the fish and it may be gone after this.
    removeFromParent();
}

void FishBase::Sell_FishFromInv() {
    if (record_) record_->fnFishToSellFromInv(getColorKind(), size_, 1);
}

void FishBase::fnNameChange() {
    if (record_) fnUICreatureNameChange(textOf(record_->nameIndex));
}

void FishBase::CBCreatureInfoBtn() {
    fnUIVIsible(false);
    popups().fnGamePopupAquariumCreatureList(record_->event == 0 ? eCREATURE_SHOP_OPEN_FISH : eCREATURE_SHOP_OPEN_EVENT,
                                             false);
    popups().fnGamePopupBuyFish(record_, true);
}

void FishBase::CBGotoInvenBtn() {
    popups().fnGoToInvenPopupView(this, nullptr);
}

void FishBase::CBSellBtn() {
    popups().fnGamePopupSellCreature(this, nullptr, eWHERE_SELL_CREATURE_AQUARIUM);
}

// These accessors are const yet return a part that can be changed, since unique_ptr does not pass
// its own constness on to what it points to.
FishBody& FishBase::body() const {
    return parts_->body;
}

FishSwim& FishBase::swim() const {
    return parts_->swim;
}

FishHaste& FishBase::haste() const {
    return parts_->haste;
}

FishRuns& FishBase::runs() const {
    return parts_->runs;
}

FishMoods& FishBase::moods() const {
    return parts_->moods;
}

FishArrival& FishBase::arrival() const {
    return parts_->arrival;
}

ChestVisit& FishBase::chestVisit() const {
    return parts_->chestVisit;
}

}  // namespace shoalkin
