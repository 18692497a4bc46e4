/*
 * Carries a decoration from its arrival in the tank to its sale or its return to the inventory.
 * The tank's `fnInit` builds the body, joins the floor and finds the place; a new arrival is also
 * recorded, and sinks in from above unless it is fixed. The other `fnInit` only shows the
 * decoration, without options or any change to the save. Height in the tank stands for depth:
 * `fitToDepth` turns it into scale and z, and `tintByDepth` reads it back from the scale. Changes
 * of ownership go to the record first and are then saved.
 */
#include "game/aquarium/DecoBase.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/View.h"
#include "game/aquarium/Chance.h"
#include "game/aquarium/Depth.h"
#include "game/aquarium/InventoryFlight.h"
#include "game/aquarium/TankEffects.h"
#include "game/aquarium/deco/DecoEffects.h"
#include "game/aquarium/deco/Footing.h"
#include "game/aquarium/tank/TankFloor.h"
#include "game/core/data/DecoRecord.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GameLabelMgr.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Texts.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {
namespace {

constexpr float kSinkSeconds = 3.f;
constexpr int kGuideFrames = 5;
constexpr Vec2 kNoButtonTarget{1280.f, 360.f};
// Far decorations are tinted blue, up to this much nearer than the farthest.
constexpr float kHazeDepth = 0.2f;

// In the space of the floor, which is scaled to the screen's width.
float heightAboveScreen(const Node& floor, float rise) {
    return floor.toLocal({0.f, view().visibleRect().maxY() + rise}).y;
}

bool hasHazyWater(eAQUARIUM_THEME theme) {
    return theme == eAQUARIUM_THEME_01 || theme == eAQUARIUM_THEME_02;
}

}  // namespace

// `body` must stay declared before `effects`, which is handed a reference to it on construction.
struct DecoBase::Parts {
    explicit Parts(Node& deco) : effects(deco, body) {}

    DecoBody body;
    DecoEffects effects;
    Footing footing;
    // In the parent's space, as of the last move that the floor allowed.
    Vec2 finger;
};

DecoBase::DecoBase() : CreatureBase(Type::Deco), parts_(std::make_unique<Parts>(*this)) {
    setAnchor(anchor::kBottom);
}

DecoBase::~DecoBase() = default;

bool DecoBase::fnInit(tagAQUARIUMBGDATA* theme, tagAQUARIUMDECODATA* record, Vec2 position, eAQUARIUM_COLOR_KIND color,
                      eWHERE_ADD_CREATURE mode) {
    const TankFloor floor(theme);
    // A failure leaves the decoration without record or parent.
    if (!floor || !record || !parts_->body.build(*this, *record, color, DecoBody::Setting::Tank)) return false;
    record_ = record;
    setColorKind(color);
    // Joins the floor before it is placed, as the placing reads `parent()`. The random z lasts
    // only for a fixed decoration; `fitToDepth` replaces it for the others.
    floor.node()->addChild(this, GameMath::fnRandom(10, 100));

    if (isNewArrival(mode)) {
        // A new arrival lands in the middle of the floor; the x passed in is dropped.
        position = {floor.node()->width() / 2, position.y - static_cast<float>(GameMath::fnDPIToPixel())};
    }
    if (isFixed()) {
        hangAtFixedPlace();
    } else {
        setPosition(position);
        // Scale and z are those of the landing place, set before `sinkTo` lifts the decoration
        // above the screen.
        fitToDepth(position.y, floor.top());
    }
    if (isNewArrival(mode)) {
        isFixed() ? fnAddActionComplete() : sinkTo(position);
        // Records the landing place, not the current position, since the fall has only begun.
        recordArrival(position);
    }
    createOptions();
    parts_->effects.fnAddEffect(record->kind);
    return true;
}

bool DecoBase::fnInit(Node* parent, tagAQUARIUMDECODATA* record, Vec2 position, eAQUARIUM_COLOR_KIND color) {
    if (!parent || !record || !parts_->body.build(*this, *record, color, DecoBody::Setting::Display)) return false;
    record_ = record;
    setColorKind(color);
    if (isFixed()) setAnchor(anchor::kTop);
    // A fixed decoration hangs from the parent's upper edge: a height of 400 at scale 0.5 gives a
    // y of 800.
    setPosition(isFixed() ? Vec2{record->fixedPosition.x, parent->height() / parent->scale()} : position);
    parent->addChild(this);
    parts_->effects.fnAddEffect(record->kind);
    return true;
}

DecoBase* DecoBase::addForDisplay(Node& parent, tagAQUARIUMDECODATA* record, eAQUARIUM_COLOR_KIND color) {
    const auto deco = make<DecoBase>();
    // Once added, the decoration is kept alive by its parent. After a failure the local reference
    // is the last one, and it is freed here.
    return deco->fnInit(&parent, record, {}, color) ? deco.get() : nullptr;
}

void DecoBase::hangAtFixedPlace() {
    const Vec2 place = record_->fixedPosition;
    setScale(record_->scale);
    setAnchor(anchor::kTop);
    // The fixed y counts from the top of the screen: with that edge at 720, a y of 30 puts the
    // decoration's top at 750, out of sight.
    setPosition(GameMath::fnDisPlaySizeToPos(parent()->contentSize(), place).x, heightAboveScreen(*parent(), place.y));
}

void DecoBase::sinkTo(Vec2 target) {
    landing_ = target;
    setPosition(target.x, heightAboveScreen(*parent(), 0.f));
    run(sequence(eased(ease::rateIn(0.55f), moveTo(kSinkSeconds, target)), call([this] { fnAddActionComplete(); })));
}

// Reached at the end of the fall, or at once for a fixed decoration.
void DecoBase::fnAddActionComplete() {
    landing_.reset();
    framesToGuide_ = kGuideFrames;
}

void DecoBase::recordArrival(Vec2 target) {
    const auto ownsEveryColor = [this] { return record_->ownedCellCount() == kColorKindCount; };
    const bool wasComplete = ownsEveryColor();
    record_->fnAddDeco(getColorKind(), userData().getAquariumTheme(), target);
    userData().fnAquariumDecoSave();
    // Comparing before and after keeps the popup to the arrival that adds the last colour. A
    // further copy in a complete set does not bring it up again.
    if (!wasComplete && ownsEveryColor()) popups().fnGamePopupCreatureComplete(nullptr, record_);
    holdBackMoods();
}

void DecoBase::createOptions() {
    fnUICreate(textOf(record_->nameIndex), {.info = [this] { CBCreatureInfoBtn(); },
                                            .gotoInven = [this] { CBGotoInvenBtn(); },
                                            .sell = [this] { CBSellBtn(); }});
    fnCretureNameRePosition();
}

void DecoBase::fnCretureNameRePosition() {
    const DecoTraits traits = traitsOf(record_->kind);
    // Replaces the default place below the middle, so it must follow `fnUICreate`. A `nameAcross`
    // of 0.25 on a width of 200 puts the name at x 50.
    nameLabel()->setPosition(traits.nameAcross * width(), -(nameLabel()->height() + traits.nameGap));
}

bool DecoBase::isFixed() const {
    // The zero position means "not fixed", so no decoration can be fixed at exactly that point.
    return record_ && record_->fixedPosition != Vec2{};
}

Rect DecoBase::fnGetDecoRect() const {
    const Node* body = parts_->body.node();
    return body ? body->boundingBox() : Rect{};
}

Rect DecoBase::hitBox() const {
    Rect box = boundingBox();
    if (record_ && traitsOf(record_->kind).dangles) {
        box.origin.x += box.size.width / 2;
        box.size.height /= 2;
    }
    return box;
}

bool DecoBase::fnCheckBoundary(Vec2 offset) const {
    const Rect visible = view().visibleRect();
    // Tests x plus `offset.x` against the visible width, both edges included. Heights play no
    // part.
    return position().x >= visible.minX() - offset.x && position().x <= visible.maxX() - offset.x;
}

void DecoBase::fitToDepth(float y, float floorTop) {
    // Capped at 1, so a decoration never grows beyond its record's scale. A record scale of 0.8 at
    // depth 0.5 gives 0.4.
    const float depth = std::min(1.f, depthAt(y, floorTop));
    setScale(record_->scale * depth);
    setLocalZ(zAtDepth(depth));
}

void DecoBase::fnTick(float dt) {
    // While a popup holds up the countdown, tint and effects pause as well.
    if (!countDownToGuide()) return;
    if (hasHazyWater(userData().getAquariumTheme())) tintByDepth();
    parts_->effects.tick(dt);
}

bool DecoBase::countDownToGuide() {
    if (framesToGuide_ == 0) return true;
    if (popups().fnGetTopPopupKind() != ePOPUP_NUMBER_NONE) return false;
    // Counts only frames without a popup, so the guide is called on the fifth of them. From then
    // on the count stays at 0 until another arrival.
    if (--framesToGuide_ == 0) guides().fnGuideSetting(eGUIDE_KIND_01);
    return true;
}

void DecoBase::tintByDepth() {
    // Dividing by the record's scale recovers the depth. At 0.1 above the farthest, nearness is
    // 0.5 and the tint 210, 240, 255; from 0.2 above, it is plain white.
    const float nearness = std::clamp((scale() / record_->scale - kFarthestDepth) / kHazeDepth, 0.f, 1.f);
    parts_->body.node()->setColor(
        rgb(static_cast<int>(166.f + 89.f * nearness), static_cast<int>(225.f + 30.f * nearness), 255));
}

void DecoBase::fnTouchObjectAction() {
    parts_->effects.fnTouchObjectAction();
}

// Must precede the first `fnMove` of a drag, which measures from this point.
void DecoBase::fnSetBeforeTouchPos(const Touch& touch) {
    parts_->finger = parent()->toLocal(touch.location);
}

void DecoBase::fnMove(const Touch& touch, const tagAQUARIUMBGDATA* theme) {
    if (!theme || isFixed()) return;
    const Vec2 finger = parent()->toLocal(touch.location);
    const Vec2 wanted = position() + (finger - parts_->finger);
    // A refused move leaves `finger` as it was, so the decoration catches up later. With the
    // finger last at 100 and the decoration at 300, a refused 130 followed by an allowed 140 moves
    // it to 340.
    if (!parts_->footing.holds(*theme, record_->decoCondition, wanted, width() * scale())) return;
    parts_->finger = finger;
    setPosition(wanted);
}

void DecoBase::fnGotoInven(eWHERE_ADD_CREATURE mode) {
    if (!record_) return;
    // In popup mode only the flight is played; record and save stay untouched.
    if (mode != eWHERE_ADD_CREATURE_POPUP) {
        record_->fnGoToInve(getColorKind(), userData().getAquariumTheme(), restingPosition());
        userData().fnAquariumDecoSave();
    }
    fnUIVIsible(false);
    InventoryFlight flight(*this, record_->scale, kNoButtonTarget);
    flight.start(eased(ease::kSineOut, moveTo(0.8f, flight.target())), 0.f);
    flight.shrinkAway(*parts_->body.node(), 0.8f, {0.7f, 0.7f});
}

void DecoBase::Sell_DecoFromAqua(int index) {
    if (record_) record_->fnDecoToSellFromAqua(getColorKind(), userData().getAquariumTheme(), 1, index);
    userData().fnAquariumDecoSave();
    // Comes last, as the parent may hold the last reference to this decoration.
    removeFromParent();
}

void DecoBase::fnNameChange() {
    if (record_) fnUICreatureNameChange(textOf(record_->nameIndex));
}

void DecoBase::CBCreatureInfoBtn() {
    fnUIVIsible(false);
    popups().fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_DECO, false);
    popups().fnGamePopupBuyDeco(record_, true);
}

// Only opens the popup; the record changes in `fnGotoInven`.
void DecoBase::CBGotoInvenBtn() {
    popups().fnGoToInvenPopupView(nullptr, this);
}

void DecoBase::CBSellBtn() {
    popups().fnGamePopupSellCreature(nullptr, this, eWHERE_SELL_CREATURE_AQUARIUM);
}

}  // namespace shoalkin
