/*
 * Draws one booster as a button made of layered parts, and animates it. paint sets the resting
 * look from the state and the selection, and the animations start from what it left, so a slot
 * should be painted before they run. Those of the automatic choice share one tag, by which the
 * next paint stops them; the others carry no tag.
 */
#include "game/puzzle_screen/popups/BoosterSlot.h"

#include "engine/actions/Actions.h"
#include "game/core/user/GameUserData.h"
#include "game/puzzle_screen/Level.h"
#include "game/ui/Layout.h"
#include "game/ui/TextFormat.h"

namespace shoalkin {

namespace {

constexpr std::string_view kSlotImage = "ui_item_02.png";
constexpr std::string_view kUsualBacking = "ui/ui02/ui_item_02.png";
constexpr std::string_view kFreeBacking = "ui/ui02/ui_item_04.png";
constexpr std::string_view kCheckMark = "ui/ui01/common_check.png";
constexpr std::string_view kUnlimitedMark = "ui/ui01/common_ulim.png";
constexpr std::string_view kGiftBadge = "ui/ui01/play_item_free.png";
constexpr std::string_view kUnlimitedBadge = "ui/ui01/play_item_unlim.png";

constexpr Color kLockedTint{217, 236, 255};
constexpr Color kSelectedTint{243, 254, 205};
constexpr int kIconZ = 2;
constexpr int kMarkZ = 5;
constexpr int kAutomaticChoiceTag = 43;
constexpr float kSwellSeconds = 0.175f;

Action pop() {
    return sequence(eased(ease::kBackOut, scaleTo(0.125f, 1.1f)), eased(ease::kBackIn, scaleTo(0.25f, 1.f)));
}

// Four swings of 0.2 s and four quick turns of 0.05 s last 1 s together. The last turn, to 0,
// leaves the part upright.
Action rattle(float degrees) {
    return sequence(repeat(sequence(rotateTo(0.1f, degrees), rotateTo(0.1f, -degrees)), 4), rotateTo(0.05f, degrees),
                    rotateTo(0.05f, -degrees), rotateTo(0.05f, degrees), rotateTo(0.05f, 0.f));
}

}  // namespace

std::string boosterImage(int booster) {
    return formatText("item_%02d.png", booster);
}

BoosterSlot::BoosterSlot(int booster) : Button(SpriteFrame::named(kSlotImage)), booster_(booster) {
    setZoomOnPress(true);
    const Vec2 corner{width() - 20.f, 20.f};
    icon_ = &addPart(SpriteFrame::named(boosterImage(booster)), contentSize().centre(), kIconZ);
    // The mark, the lock and the stock share one corner and start out visible. They overlap until
    // paint chooses among them.
    mark_ = &addPart(SpriteFrame::fromFile(kCheckMark), corner, kMarkZ);
    lock_ = &addPart(SpriteFrame::named("common_hold.png"), corner, kMarkZ);
    stockBadge_ = &addPart(SpriteFrame::named("ui_item_03.png"), corner, kIconZ);
    stock_ = place(*this, makeLabel("", {.size = 25.f, .outline = Color{153, 191, 29}}), corner, kIconZ + 1);
    freeBadge_ = &addPart(SpriteFrame::fromFile(kGiftBadge), {width() / 2, height() - 10.f}, kIconZ);
    // As a child of the badge, the countdown disappears with it, whatever showCountdown has set.
    countdown_ = &addLabel(*freeBadge_, "00:00", freeBadge_->contentSize().centre() + Vec2{0.f, 5.f}, {.size = 20.f});
    countdown_->setVisible(false);
}

Sprite& BoosterSlot::addPart(SpriteFrame frame, Vec2 position, int localZ) {
    return *place(*this, make<Sprite>(std::move(frame)), position, localZ);
}

void BoosterSlot::setBacking(std::string_view file) {
    normalImage().setFrame(SpriteFrame::fromFile(file));
}

void BoosterSlot::showStock(bool shown) {
    stockBadge_->setVisible(shown);
    stock_->setVisible(shown);
}

void BoosterSlot::paint(BoosterState state, bool selected) {
    using enum BoosterState;
    const bool locked = state == Locked || state == AwaitingGift;
    const bool costsNothing = state == Gift || state == Free;
    // This comes first, because pending actions would later overwrite the tint and visibility set
    // below.
    stopAutomaticChoice();

    setBacking(costsNothing ? kFreeBacking : kUsualBacking);
    setColor(locked ? kLockedTint : selected ? kSelectedTint : kWhite);
    icon_->setOpacity(state == AwaitingGift ? 100 : 255);
    lock_->setVisible(locked);

    const int owned = userData().boosterCount(booster_);
    showStock(state == FromStock);
    // The text is set in any state, though only FromStock shows it here, so playAutomaticChoice
    // can reveal a current number.
    stock_->setText(owned < 1 ? "+" : std::to_string(owned));
    stock_->setScale(owned < 1 ? 1.2f : 1.f);

    mark_->setFrame(SpriteFrame::fromFile(costsNothing ? kUnlimitedMark : kCheckMark));
    // A gift shows its badge but no mark, even when selected. A selected Free booster gets the
    // unlimited mark.
    mark_->setVisible(selected && state != Gift);
    mark_->setColor(selected && state == FromStock ? kSelectedTint : kWhite);
    freeBadge_->setFrame(SpriteFrame::fromFile(state == Free ? kUnlimitedBadge : kGiftBadge));
    freeBadge_->setVisible(costsNothing);
}

void BoosterSlot::showCountdown(std::string_view text) {
    countdown_->setVisible(!text.empty());
    countdown_->setText(text);
}

// Starts from the unchosen look and turns it into the chosen one: the number goes at 0.3 s, the
// mark appears at 0.5 s and the stock badge goes at 0.7 s. The mark begins at scale 0 so that its
// pop grows from nothing.
void BoosterSlot::playAutomaticChoice() {
    setColor(kWhite);
    showStock(true);
    mark_->setVisible(false);
    mark_->setScale(0.f);
    // This pop has no tag, so a repaint does not cut it short. It returns the icon to scale 1 by
    // itself.
    icon_->run(sequence(delay(0.5f), pop()));
    run(sequence(delay(0.5f), tintTo(1.f, kSelectedTint)), kAutomaticChoiceTag);
    stockBadge_->run(sequence(delay(0.7f), hide()), kAutomaticChoiceTag);
    stock_->run(sequence(delay(0.3f), hide()), kAutomaticChoiceTag);
    mark_->run(sequence(delay(0.5f), show(), pop()), kAutomaticChoiceTag);
}

// A repaint drops the choice, so the rest of its animation must not bring the check mark back.
void BoosterSlot::stopAutomaticChoice() {
    forEachInTree([](Node& part) { part.stopActions(kAutomaticChoiceTag); });
    // The choice may be stopped while the mark is still at scale 0, where it could not be seen
    // even when made visible.
    mark_->setScale(1.f);
}

void BoosterSlot::playGift(float glowDelay) {
    setColor(kLockedTint);
    setBacking(kUsualBacking);
    showStock(false);
    lock_->setVisible(true);
    // An earlier run leaves the lock faded out, and paint changes only its visibility.
    lock_->setOpacity(255);

    // Runs as the last step of the lock's sequence, after 0.1 + 1 + 0.1 = 1.2 s. A spawn lasts as
    // long as its longest part, here the rattle.
    const Action unlock = call([this] {
        run(tintTo(0.1f, kSelectedTint));
        icon_->run(fadeIn(0.1f));
        freeBadge_->setVisible(true);
    });
    lock_->run(sequence(delay(0.1f), spawn(rattle(20.f), scaleTo(kSwellSeconds, 1.5f)),
                        spawn(scaleTo(0.1f, 5.f), fadeOut(0.1f)), hide(), unlock));
    icon_->run(sequence(delay(0.1f), spawn(rattle(1.f), scaleTo(kSwellSeconds, 1.2f)), scaleTo(0.1f, 1.f)));
    addGlows(glowDelay);
}

void BoosterSlot::addGlows(float wait) {
    run(after(wait, [] { level::playSound("sound/Trophy"); }));
    // Two copies set 45 degrees apart turn together behind the icon. Each removes itself after its
    // turn, so repeated calls do not pile up sprites.
    for (const float startAngle : {0.f, 45.f}) {
        Sprite& glow = addPart(SpriteFrame::named("eff_daily.png"), icon_->position(), kIconZ - 1);
        glow.setGlobalZ(globalZ());
        glow.setRotation(startAngle);
        glow.setScale(0.f);
        glow.run(sequence(delay(wait), spawn(scaleTo(kSwellSeconds, 1.5f), rotateBy(1.3f, 180.f)), removeSelf()));
    }
}

void BoosterSlot::flash() {
    constexpr int kVeilOpacity = 80;
    const Action swell = sequence(delay(0.4f), scaleTo(0.2f, 1.1f), scaleTo(0.3f, 1.f));
    icon_->run(swell);

    // The veil is a sibling of the slot, not a child, so it fades apart from it. The slot must
    // already have a parent.
    Sprite* veil = addFrame(*parent(), kSlotImage, position(), localZ());
    if (!veil) return;
    veil->setOpacity(kVeilOpacity);
    veil->run(sequence(delay(0.4f), fadeOut(0.6f), removeSelf()));
    if (Sprite* echo = addFrame(*veil, boosterImage(booster_), veil->contentSize().centre())) {
        echo->setOpacity(kVeilOpacity);
        // Unlike the icon, the echo swells at once, then holds until 0.4 s. Its fade ends at 1 s,
        // together with the veil's.
        echo->run(
            sequence(spawn(delay(0.4f), scaleTo(0.2f, 1.1f)), spawn(scaleTo(0.3f, 1.f), fadeOut(0.6f)), removeSelf()));
    }
}

}  // namespace shoalkin
