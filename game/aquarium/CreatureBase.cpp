/*
 * Gives a creature its option panel, its name and the bubble around it. Panel and name are
 * children of the creature, so they are scaled against it on opening and turned against it in
 * `fnUIPosition`. A subclass has to call `fnUICreate` before either exists. Picking runs through
 * `fnUIVIsible`, which stops the creature, lets it turn upright and only then reveals the panel;
 * `opening_` covers the wait.
 */
#include "game/aquarium/CreatureBase.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "game/aquarium/Chance.h"
#include "game/aquarium/TankEffects.h"
#include "game/ui/ButtonBinding.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr float kNameGlobalZ = 1.f;
constexpr float kPanelGlobalZ = 2.f;
constexpr int kPickedZ = 10000;
constexpr Color kPanelColor{66, 66, 66};
constexpr Color kUnavailableColor{166, 166, 166};
constexpr Color kNameShade{0, 0, 0, 85};
constexpr float kNameSize = 26.f;
constexpr float kNameGap = 10.f;
constexpr float kUprightSeconds = 0.3f;
constexpr float kPopSeconds = 0.2f;

// The scale at which a child of `node` looks unscaled.
float counterScale(const Node& node) {
    // At scale 0.5 the child gets 2. A node shrunk to zero gets 1 instead of a division by zero.
    return node.scale() != 0.f ? 1.f / node.scale() : 1.f;
}

}  // namespace

CreatureBase::CreatureBase(Type type) : type_(type) {
    setScale(GameMath::fnScreenViewSizeScale());
}

void CreatureBase::fnUICreate(std::string_view name, const Options& options) {
    panel_ = addImage(*this, "ui/aquarium/fish_option_back.png", {});
    if (panel_) {
        panel_->setColor(kPanelColor);
        panel_->setGlobalZ(kPanelGlobalZ);
        panel_->setVisible(false);
        addOption("popup/creature_info/info.png", 50.f, options.info, kSilent);
        addOption("popup/creature_info/fish_inven.png", 113.f, options.gotoInven, kButtonSound);
        addOption("popup/creature_info/fish_sell.png", 176.f, options.sell, kButtonSound);
    }
    createName(name);
    name_->setGlobalZ(kNameGlobalZ);
}

void CreatureBase::addOption(std::string_view picture, float x, std::function<void()> handler, std::string_view sound) {
    Button* button = place(*panel_, GameButtonMgr::fnCreateBtn({picture, picture}), {x, panel_->height() / 2});
    button->setGlobalZ(kPanelGlobalZ);
    // Returns here, so the greying below is reached only without a handler.
    if (handler) return bindButton(button, std::move(handler), {.noPopup = true, .sound = sound});
    button->setColor(kUnavailableColor);
    button->setZoomOnPress(false);
}

void CreatureBase::createName(std::string_view name) {
    name_ = makeLabel(name, {.size = kNameSize});
    GameLabelMgr::fnCreateOutLine(name_.get(), kNameShade, 0, kNameShade, {2.f, -2.f});
    name_->setVisible(false);
    addChild(name_);
    placeNameBelow();
}

void CreatureBase::placeNameBelow() {
    // The gap is in the creature's own space: at scale 0.5 it becomes 20 units, which look like
    // 10.
    name_->setPosition(width() / 2, -(name_->height() + kNameGap * counterScale(*this)));
}

// The new label starts hidden and below the creature, whatever the old one's state.
void CreatureBase::fnUICreatureNameChange(std::string_view name) {
    removeAndReset(name_);
    createName(name);
}

void CreatureBase::showName() {
    if (name_) name_->setVisible(true);
}

void CreatureBase::fnUIVIsible(bool show) {
    if (show) playTankSound("sound/Select");
    if (panel_) show ? openPanel() : closePanel();
    if (!name_) return;
    name_->setScale(counterScale(*this));
    if (!show) name_->setVisible(false);
}

void CreatureBase::openPanel() {
    const auto reveal = [this] {
        opening_ = false;
        panel_->setVisible(true);
        fnUIPosition();
    };
    // Has to come before the turn is started, or it would cancel that too.
    stopAllActions();
    if (rotation() == 0.f) {
        reveal();
    } else {
        opening_ = true;
        run(rotateTo(kUprightSeconds, 0.f));
        panel_->setVisible(false);
        // Run on the panel rather than on the creature, so that `closePanel` can call it off by
        // stopping the panel's actions.
        panel_->run(after(kUprightSeconds, reveal));
    }
    panel_->setScale(counterScale(*this));
    setLocalZ(kPickedZ);
}

void CreatureBase::closePanel() {
    opening_ = false;
    panel_->stopAllActions();
    panel_->setVisible(false);
    setLocalZ(0);
}

bool CreatureBase::fnGetUIVisible() const {
    return opening_ || (panel_ && panel_->isVisible());
}

void CreatureBase::fnUIPosition() {
    if (!panel_) return;
    panel_->setPosition(toLocal(uiMgr().fnCreatureChoiseUIPostion()));
    panel_->setRotation(-rotation());
    name_->setRotation(-rotation());
    // A decoration's name stays where its subclass put it.
    if (type_ == Type::Fish) placeNameBelow();
}

float CreatureBase::fnBubbleCreate(float wait) {
    Sprite* bubble = addImage(*this, kCreatureBubblePicture, contentSize().centre());
    if (!bubble) return 0.f;
    // Covers the longer side with a fifth to spare: around a creature of 200 by 100, a bubble of
    // 100 by 100 is scaled by 2.4.
    bubble->setScale(1.2f * std::max(width() / bubble->width(), height() / bubble->height()));

    Sprite* burst = addImage(*bubble, "aquarium/fish/bubble_ani_2.png", bubble->contentSize().centre());
    if (!burst) return 0.f;
    burst->setRotation(randomWhole(0, 359));
    burst->setVisible(false);

    // With a `wait` of 1 the pop starts at 1.2 seconds and the bubble goes at 1.4. It outlasts its
    // own fading because the burst is its child and would vanish with it.
    const float whole = wait + kPopSeconds;
    burst->run(sequence(delay(whole), call([] { playTankSound("sound/titlepopout"); }), show(),
                        spawn(scaleTo(kPopSeconds, 3.f), fadeOut(kPopSeconds)), removeSelf()));
    // Fading, unlike hiding, leaves the burst inside it to be seen.
    const Action life = sequence(delay(whole), fadeOut(0.f), delay(kPopSeconds), removeSelf());
    bubble->run(life);
    return life.duration();
}

}  // namespace shoalkin
