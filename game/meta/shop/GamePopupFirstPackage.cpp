/*
 * Shows a bundle of goods on a panel of its own in place of the usual popup frame, with a
 * countdown, a present and a mascot. fnInit builds the parts, and setVisible then animates the
 * panel, the close button and the mascot together. Render_LeftTime keeps the countdown current and
 * closes the popup when it runs out. The take button's handler grants the bundle, updates the
 * offer's state and leaves the reward effect to the root node.
 */
#include "game/meta/shop/GamePopupFirstPackage.h"

#include "engine/actions/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "game/aquarium/CreatureAssets.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameRoot.h"
#include "game/core/user/GameUserData.h"
#include "game/meta/FirstShowings.h"
#include "game/meta/MetaLayout.h"
#include "game/meta/MetaTexts.h"
#include "game/meta/goods/GoodsRewardEffect.h"
#include "game/ui/Countdown.h"

namespace shoalkin {
namespace {

// The slots' amounts, the grant and the reward effect all read this one bundle, so a change here
// keeps them in step.
constexpr GoodsBundle kPackage{40, 2, 2, 2, 2, 2, 2, 7200};
// Fills rows of three from the left: the first starts with the jewels, the third holds only two.
constexpr Goods kSlotOrder[] = {Goods::Jewels, Goods::FreeHeartSeconds, Goods::Item3,    Goods::Item2,
                                Goods::Item1,  Goods::Booster3,         Goods::Booster2, Goods::Booster1};
constexpr std::size_t kSlotColumns = 3;
constexpr Vec2 kFirstSlot{440.f, 340.f};
// The negative height makes later rows go down.
constexpr Size kSlotPitch{150.f, -80.f};

constexpr Size kPanelSize{860.f, 420.f};
constexpr Size kSoftEdge{90.f, 50.f};
constexpr float kPanelScale = 1.2f;
constexpr eAQUARIUM_FISH_KIND kMascotKind = 13;
// That is 454 points to the right of the panel's centre, 0.44 of its enlarged width of 1032.
constexpr Vec2 kMascotOffset{0.44f * kPanelSize.width * kPanelScale, -80.f};
constexpr float kMascotScale = 1.8f;
constexpr float kPopSeconds = 0.1f;
constexpr Color kHeadingOutline{233, 150, 175};

constexpr Vec2 kPresentCentre{200.f, 120.f};
constexpr Vec2 kSparkleMoves[] = {{-80.f, 100.f}, {-10.f, 150.f}, {70.f, 70.f}, {90.f, 100.f}};
constexpr Color kSparkleTints[] = {{255, 88, 56}, {246, 154, 48}, {253, 227, 89}, {150, 210, 78}};

float screenScale() {
    return GameMath::fnScreenViewSizeScale();
}

// Undoes the panel's enlargement for something that stands on it.
template <class Part>
Part* atTrueSize(Part* part, float scale = 1.f) {
    // A part scaled by 1 / 1.2 on a panel enlarged 1.2 times comes out at 1. Null passes through.
    if (part) part->setScale(scale / kPanelScale);
    return part;
}

// The jewel is the shop's large picture, which would otherwise stand over its slot's edge and its amount.
float slotIconScale(Goods kind) {
    if (kind == Goods::Jewels) return 0.75f;
    return boosterNumber(kind) != 0 ? 0.8f : 0.7f;
}

// A fish's skeleton has its eye shut; the open eye is a picture laid over it.
void openMascotsEye(Node& mascot) {
    constexpr auto kColor = eAQUARIUM_COLOR_KIND_AD;
    constexpr auto kSize = eAQUARIUM_FISH_SIZE_KIND_M;
    const tagAQUARIUMFISHDATA* fish = gameData().fnFindAquariumFishDataAtKind(kMascotKind);
    if (fish) addImage(mascot, fishEyePath(*fish, kColor, kSize), fish->cell(kColor, kSize)->eyeOffset);
}

}  // namespace

void GamePopupFirstPackage::fnInit() {
    panel_ = addFineFrame(*this, "package_back_01.png", kPanelSize, centreOnScreen(), -1);
    // Without the panel no button or label is made, and setVisible falls back to the base class.
    if (!panel_) return;
    panel_->setScale(kPanelScale * screenScale());
    addHeading();
    addPresent();
    for (std::size_t slot = 0; slot < std::size(kSlotOrder); ++slot) Make_PackageItems(slot);
    // Added to the popup, not to the panel, so playOpening and playClosing have to scale it
    // separately.
    CloseBtn = &addScreenCloseButton(*this);
    bindClose(CloseBtn);
    addOkButton();
    addMascot();
}

void GamePopupFirstPackage::addHeading() {
    const float titleSize = GameLabelMgr::fnCheckSameLanguage("ja") ? 40.f : 55.f;
    atTrueSize(&addLabel(*panel_, textOf(text_id::kStarterPackTitle), {320.f, 350.f},
                         {.size = titleSize, .outline = kHeadingOutline, .anchor = anchor::kRight, .maxWidth = 315.f}));
    // Kept in a member for Render_LeftTime to rewrite.
    countdown_ = atTrueSize(&addLabel(*panel_, shortClockText(userData().fnFirtPackageTimer()),
                                      {215.f, 300.f + FirstShowings::takeCountdownLift()},
                                      {.size = 30.f, .outline = kHeadingOutline, .anchor = anchor::kLeft}));
    atTrueSize(addFrame(*panel_, "package_time.png", {190.f, 300.f}));
}

void GamePopupFirstPackage::addPresent() {
    // The sparkles start at the box's centre and fly apart for 1 s; then Rotation_Effect takes
    // over for good.
    for (const Vec2 move : kSparkleMoves) {
        Sprite* sparkle = addFrame(*panel_, "eff_package.png", kPresentCentre);
        if (!sparkle) break;
        sparkle->setColor(kSparkleTints[GameMath::fnRandom(0, std::ssize(kSparkleTints) - 1)]);
        // A scale from 0.5 to 1.1 in steps of 0.01.
        atTrueSize(sparkle, 0.01f * static_cast<float>(GameMath::fnRandom(50, 110)));
        sparkle->run(sequence(eased(ease::kSineOut, spawn(moveBy(1.f, move), rotateBy(1.f, 360.f))),
                              call([](Node& landed) { Rotation_Effect(landed); })));
    }
    Sprite* box = atTrueSize(addFrame(*panel_, "package_box.png", kPresentCentre));
    if (!box) return;
    box->setRotation(-10.f);
    // The turns of -20, 40 and -20 add up to 0, so the box is back at its tilt of -10 after a
    // shake. One round takes 3.28 s.
    box->run(forever(
        sequence(delay(1.f), rotateBy(0.07f, -20.f), rotateBy(0.14f, 40.f), rotateBy(0.07f, -20.f), delay(2.f))));
}

// Both targets are taken from the scale that the sparkle has on landing, so the pulse does not
// drift: one of 0.8 swings between 1.0 and 0.6.
void GamePopupFirstPackage::Rotation_Effect(Node& sparkle) {
    const auto turnAndScale = [&](float factor) {
        return spawn(scaleTo(2.f, factor * sparkle.scale()), rotateBy(2.f, 360.f));
    };
    sparkle.run(forever(sequence(turnAndScale(1.25f), turnAndScale(0.75f))));
}

// Slot 4, for example, is column 1 of row 1, which puts its centre at 440 + 150 = 590 and 340 - 80
// = 260.
void GamePopupFirstPackage::Make_PackageItems(std::size_t slot) {
    const Goods kind = kSlotOrder[slot];
    const std::size_t column = slot % kSlotColumns;
    const std::size_t row = slot / kSlotColumns;
    const Vec2 centre = kFirstSlot + kSlotPitch.at(static_cast<float>(column), static_cast<float>(row));
    atTrueSize(addFrame(*panel_, "package_back_02.png", centre));
    atTrueSize(addFrame(*panel_, goodsShelfIcon(kind), centre + Vec2{-25.f, -10.f}), slotIconScale(kind));
    atTrueSize(&addLabel(*panel_, goodsAmountText(kind, kPackage[kind]), centre + Vec2{30.f, -5.f},
                         {.size = 35.f, .outline = Color{226, 106, 137}, .outlineWidth = 3.f}));
}

void GamePopupFirstPackage::addOkButton() {
    constexpr ButtonStyle kStyle{{221, 98, 135}, Color{170, 50, 95}, {200.f, 75.f}, 35.f};
    OKBtn = atTrueSize(&addTintedButton(*panel_, kStyle, {30.f + kPanelSize.width / 2, 32.f}));
    OKBtn->setName("take");
    OneBtnLB = &addCaption(*OKBtn, textOf(text_id::kTakeGoods), kStyle);
    bindButton(OKBtn, CBOkBtn, {.noGuide = true, .feedback = {.keepButtonsAndEffects = true}});
}

void GamePopupFirstPackage::addMascot() {
    const Ref<Skeleton> mascot =
        GameImageMgr::fnCreateSpine("aquarium/fish/13_Platypus/Platypus_ad_m/normal/Platypus_ad_m.json",
                                    "aquarium/fish/13_Platypus/Platypus_ad_m/normal/Platypus_ad_m.atlas");
    // Measured from the panel, so that it stays clear of the slots in a window of any shape.
    mascot_ = place(*this, mascot, panel_->position() + kMascotOffset * screenScale());
    if (!mascot) return;
    // The negative width mirrors the mascot; playOpening has to repeat the sign, or the mascot
    // would face the other way.
    mascot->setScale(-kMascotScale * screenScale(), kMascotScale * screenScale());
    mascot->setAnimation(0, "normal", true);
    openMascotsEye(*mascot);
}

// The panel's area less a margin: at screen scale 1, 860 - 90 by 420 - 50 enlarged 1.2 times is
// 924 by 444. Without a panel the area is empty.
Rect GamePopupFirstPackage::getFirstPackageRect() const {
    if (!panel_) return {};
    const Size size = (kPanelSize - kSoftEdge) * panel_->scale();
    return {panel_->position() - size.centre(), size};
}

void GamePopupFirstPackage::setVisible(bool visible) {
    if (!panel_) return GamePopupBase::setVisible(visible);
    if (!beginFramelessChange(visible)) return;
    // An opening cut short would otherwise go on growing the panel against the closing.
    panel_->stopAllActions();
    if (visible) {
        playOpening();
    } else {
        playClosing();
    }
}

void GamePopupFirstPackage::playOpening() {
    const float scale = screenScale();
    panel_->setScale(0.f);
    panel_->run(bounceIn(kPanelScale * scale));
    // After a closing the button starts from 0, where playClosing left it.
    CloseBtn->run(scaleTo(kPopSeconds, scale));
    if (mascot_) {
        mascot_->setScale(0.f);
        mascot_->run(scaleTo(kPopSeconds, -kMascotScale * scale, kMascotScale * scale));
    }
    setVisibleAtOnce(true);
}

void GamePopupFirstPackage::playClosing() {
    setCloseAction(true);
    fnPopupCloseAction(*panel_);
    // Hiding waits for the end of the panel's shrinking, or the animation would be cut off.
    panel_->run(sequence(shrinkAway(kPanelScale * screenScale()), call([this] { fnHideAction(); })));
    CloseBtn->run(scaleTo(kPopSeconds, 0.f));
    if (mascot_) mascot_->run(scaleTo(kPopSeconds, 0.f));
}

// At 0 the popup closes itself, unless the bundle has been bought or a closing is under way, which
// a further call would otherwise start again.
void GamePopupFirstPackage::Render_LeftTime() {
    const int seconds = userData().fnFirtPackageTimer();
    if (seconds > 0) {
        if (countdown_) countdown_->setText(shortClockText(seconds));
    } else if (!userData().getFirstPackageBuyCheck() && !getCloseAction()) {
        close();
    }
}

void GamePopupFirstPackage::CBOkBtn() {
    grantGoods(kPackage);
    if (userData().fnFirstPackageState() != StarterOffer::kOver) userData().fnFirstPackageBuyUpdate(false);
    // Run by the root node, so that the effect does not depend on the actions of this popup, which
    // may be closing by then.
    gameRoot().rootNode().run(call([] { Buyfx(); }));
}

void GamePopupFirstPackage::Buyfx() {
    GoodsRewardEffect::playOverAquarium(kPackage);
}

}  // namespace shoalkin
