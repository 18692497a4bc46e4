/*
 * Creates the HUDs and panels when first needed and passes calls on to them, with a neutral result
 * where one is absent. A touch first wakes a hidden aquarium HUD and refills the idle time, then
 * goes to whatever routeTouch returns; open popups and result mode both make that list empty. The
 * tick runs the idle time down and hides the aquarium HUD at zero. Forwarding calls differ in
 * their condition: some need a visible HUD, some only an existing one, and the counter positions
 * depend on the game state.
 */
#include "game/ui/GameUIMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/RunState.h"
#include "game/core/services/TankAccess.h"
#include "game/ui/GameImageMgr.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Makers.h"

namespace shoalkin {

namespace {

// The panels lie above the puzzle HUD, and the offer panel lies above the option panel.
constexpr int kPuzzleHudZ = 100;
constexpr int kOptionPanelZ = 1000;
constexpr int kOfferPanelZ = 1002;
constexpr Vec2 kDefaultCreatureChoicePosition{640.f, 80.f};

// The maker has to be registered in the HudMaker singleton before the first HUD is asked for.
// Without one, the result is null and an error is logged, so a caller must be ready for null.
template <class Base>
Ref<Base> makeRegistered(const char* what) {
    const auto maker = singleton<HudMaker<Base>>().make;
    if (!maker) logError("no class is registered for the %s", what);
    return maker ? maker() : nullptr;
}

void restartIdleGuideTimer() {
    runState().setGuideKind5View(RunState::kIdleGuideSeconds);
}

}  // namespace

void GameUIMgr::onSingletonCreated() {
    GameImageMgr::fnImageFileReadPlist("img/ui/ui.plist");
    setTouchEnabled(true);
    gameRoot().rootNode().addChild(this, root_z::kHuds);
}

// The first call builds the HUD even when show is false, and leaves it hidden. Later calls only
// switch its visibility. When no maker is registered nothing is kept, so the next call tries
// again.
void GameUIMgr::fnGameAquariumUIVIew(bool show) {
    if (!aquariumHud_) {
        aquariumHud_ = makeRegistered<AquariumHud>("aquarium HUD");
        if (!aquariumHud_) return;
        aquariumHud_->fnInit();
        addChild(aquariumHud_);
    }
    aquariumHud_->setVisible(show);
}

void GameUIMgr::fnGameAquariumUIDestroy() {
    if (aquariumHud_) aquariumHud_->fnDestroy();
    removeAndReset(aquariumHud_);
}

// Each part is built only if it is absent, so a repeated call keeps what is there. The two panels
// start hidden, and an existing panel keeps its current visibility.
bool GameUIMgr::CreateForPuzzlePlayUI() {
    if (!puzzleHud_) {
        puzzleHud_ = makeRegistered<PuzzleHud>("puzzle HUD");
        addChild(puzzleHud_, kPuzzleHudZ);
        if (puzzleHud_) puzzleHud_->fnInit();
    }
    if (!optionPanel_) {
        optionPanel_ = makeRegistered<OptionPanel>("option panel");
        addChild(optionPanel_, kOptionPanelZ);
        if (optionPanel_) optionPanel_->setVisible(false);
    }
    if (!offerPanel_) {
        offerPanel_ = make<UIPopup>();
        addChild(offerPanel_, kOfferPanelZ);
        offerPanel_->setVisible(false);
    }
    return true;
}

void GameUIMgr::fnGamePlayUiView(bool show, bool newProgress) {
    const bool existed = static_cast<bool>(puzzleHud_);
    if (!existed) {
        puzzleHud_ = makeRegistered<PuzzleHud>("puzzle HUD");
        if (!puzzleHud_) return;
        puzzleHud_->fnInit();
        addChild(puzzleHud_);
    }
    // True only for a HUD that was there before this call and is not starting new progress. A HUD
    // built just now gets false whatever newProgress says; an existing one gets true for
    // newProgress false, and false for true.
    puzzleHud_->setNewProgressAction(existed && !newProgress);
    puzzleHud_->setVisible(show);
    // Showing the HUD ends result mode, so touches reach the HUDs again. Hiding it leaves the mode
    // as it was.
    if (show) resultMode_ = false;
}

void GameUIMgr::fnGamePlayCongratsUIView(bool show, eGAME_STATE previous) {
    if (!banner_) {
        banner_ = add<GamePlayCongratsUI>();
        banner_->fnInit();
    }
    banner_->fnShow(show, previous);
    // The banner exists only while it is shown: hiding it destroys it, and the next call builds a
    // new one.
    if (!show) fnGamePlayCongratsUIDesyroy();
}

void GameUIMgr::fnReOpenUI() {
    // Visibility has to be read before the HUD is destroyed, since afterwards there is nothing
    // left to ask. The same holds for the puzzle HUD below.
    const bool aquariumWasVisible = visibleAquariumHud() != nullptr;
    fnGameAquariumUIDestroy();
    if (aquariumWasVisible) fnGameAquariumUIVIew(true);

    const bool puzzleWasVisible = visiblePuzzleHud() != nullptr;
    fnGamePlayUIDestroy();
    // The old HUD is gone by now, so this builds a new one, and it also ends result mode.
    if (puzzleWasVisible) fnGamePlayUiView(true, false);
}

bool GameUIMgr::getPossible_ChildUIOpen() const {
    // Any visible child other than the puzzle HUD counts, which includes the aquarium HUD and the
    // banner.
    return std::ranges::any_of(
        children(), [this](const Ref<Node>& child) { return child->isVisible() && child.get() != puzzleHud_.get(); });
}

void GameUIMgr::AllVisibleControll_PopupUIs(const Node* except) {
    // Touches the offer panel alone; the option panel keeps its state. With null for except, the
    // offer panel is hidden in any case.
    if (offerPanel_ && offerPanel_.get() != except) offerPanel_->setVisible(false);
}

void GameUIMgr::fnTick(float dt) {
    // An idle time of 0 means that it has already run out. From there only a touch refills it,
    // because this test comes before the refill for popups.
    if (!visibleAquariumHud() || !tutorial().isFinished() || hudIdleTime_ <= 0.f) return;
    if (popups().fnPopupOpenCheck()) {
        // An open popup refills both timers on each tick, so the full wait begins when the last
        // popup closes.
        hudIdleTime_ = kHudIdleSeconds;
        return restartIdleGuideTimer();
    }
    // The clamp makes the exact comparison below dependable: with 0.01 seconds left and a tick of
    // 0.016, the time becomes exactly 0 and the HUD is hidden in that tick.
    hudIdleTime_ = std::max(hudIdleTime_ - dt, 0.f);
    if (hudIdleTime_ == 0.f) aquariumHud_->setVisible(false);
}

bool GameUIMgr::fnAquariumUITick(float dt) {
    return visibleAquariumHud() && aquariumHud_->fnTick(dt);
}

bool GameUIMgr::onTouchBegan(const Touch& touch) {
    // Done before the routing below, which skips hidden HUDs, so the touch that wakes the HUD can
    // also reach it. While the tank is zooming in, the HUD stays hidden.
    if (aquariumHud_ && !aquariumHud_->isVisible() && !tankAccess().isZoomingIn()) aquariumHud_->setVisible(true);
    hudIdleTime_ = kHudIdleSeconds;
    const eGAME_STATE state = runState().geteGameState();
    if (state != eGAME_STATE_AQUARIUM && state != eGAME_STATE_PUZZLE) restartIdleGuideTimer();

    for (const Ref<GameUiBase>& hud : routeTouch()) {
        // The first HUD that returns true ends the round, so the order of the children decides who
        // is asked first.
        if (hud->fnTouchBegan(touch)) break;
    }
    return true;
}

void GameUIMgr::onTouchEnded(const Touch& touch) {
    // Unlike the start of a touch, its end goes to all the HUDs in the list, whichever took the
    // start. The list is made anew, so a popup that opened in between keeps the end from them.
    for (const Ref<GameUiBase>& hud : routeTouch()) hud->fnTouchEnded(touch);
}

std::vector<Ref<GameUiBase>> GameUIMgr::routeTouch() {
    if (popups().fnPopupOpenCheck()) return {};
    if (resultMode_) {
        RunState& run = runState();
        // Only an allowed skip turns into a request. A touch in any other state changes nothing,
        // so the start and the end of one touch do not ask twice.
        if (run.getNextStageActionTouch() == RunState::kCoinSkipAllowed)
            run.setNextStageActionTouch(RunState::kCoinSkipRequested);
        return {};
    }
    // Holds references rather than plain pointers, so a HUD stays alive through the caller's loop
    // even if a touch handler has it destroyed.
    std::vector<Ref<GameUiBase>> huds;
    for (const Ref<Node>& child : children()) {
        auto* hud = dynamic_cast<GameUiBase*>(child.get());
        if (hud && hud->isVisible()) huds.emplace_back(hud);
    }
    return huds;
}

void GameUIMgr::fnCoinUpdate() {
    if (PuzzleHud* hud = visiblePuzzleHud()) hud->fnCoinUpdate();
    if (AquariumHud* hud = visibleAquariumHud()) hud->fnCoinUpdate();
}

void GameUIMgr::fnJewUpdate() {
    if (AquariumHud* hud = visibleAquariumHud()) hud->fnJewUpdate();
}

void GameUIMgr::Update_GameLevel_LB() {
    if (AquariumHud* hud = visibleAquariumHud()) hud->Update_GameLevel_LB();
}

bool GameUIMgr::fnTouchTopManuBarCheck(const Touch& touch) const {
    return visibleAquariumHud() && aquariumHud_->fnTouchTopManuBarCheck(touch);
}

Node* GameUIMgr::fnAquariumBtnPosition() const {
    return visibleAquariumHud() ? aquariumHud_->fnAquariumBtnPosition() : nullptr;
}

Vec2 GameUIMgr::fnGameBtnPosition() const {
    // The fallback is a real point, not a marker, so a caller can use it without a check.
    return visibleAquariumHud() ? aquariumHud_->fnPuzzleGamePosition() : kNoCounterPosition;
}

void GameUIMgr::fnAquariumGameTapOpen() {
    if (AquariumHud* hud = visibleAquariumHud()) hud->pressGameBtn();
}

Vec2 GameUIMgr::fnCreatureChoiseUIPostion() const {
    // The default point serves only when no HUD exists; a hidden one still gives its own position.
    return aquariumHud_ ? aquariumHud_->fnCreatureChoiseUIPostion() : kDefaultCreatureChoicePosition;
}

void GameUIMgr::fnUpdateJewlryAction_NotUpdate() {
    if (aquariumHud_) aquariumHud_->fnUpdateJewlryAction_NotUpdate();
}

Vec2 GameUIMgr::fnCoinUpdateActionPosition() const {
    // In the aquarium state the aquarium counter wins even while its HUD is hidden for idleness.
    // Otherwise the puzzle HUD must be visible to give a point.
    if (aquariumCountersOnScreen()) return aquariumHud_->fnCoinUpdateActionPosition();
    return visiblePuzzleHud() ? puzzleHud_->fnCoinUpdateActionPosition() : kNoCounterPosition;
}

float GameUIMgr::Make_Get_Action(std::string_view image, Vec2 from, Vec2 to) {
    // Asks only whether the HUD exists, so a flight is passed on to a hidden one too. The flights
    // below follow the same rule.
    return puzzleHud_ ? puzzleHud_->Make_GetAction(image, from, to) : 0.f;
}

float GameUIMgr::Make_Get_Action(std::string_view image, Vec2 from, ePLAY_UI_FLY_TARGET target, int count) {
    return puzzleHud_ ? puzzleHud_->Make_GetAction(image, from, target, count) : 0.f;
}

float GameUIMgr::Make_Get_Action(std::string_view image, Color tint, Vec2 from, ePLAY_UI_FLY_TARGET target, int count,
                                 float delay) {
    return puzzleHud_ ? puzzleHud_->Make_GetAction(image, tint, from, target, count, delay) : 0.f;
}

float GameUIMgr::Make_Get_Action_Drop(std::string_view image, Vec2 from, ePLAY_UI_FLY_TARGET target, int count) {
    return puzzleHud_ ? puzzleHud_->Make_Get_Action_Drop(image, from, target, count) : 0.f;
}

float GameUIMgr::Make_Get_Statue_Action(std::string_view image, Vec2 from, ePLAY_UI_FLY_TARGET target, int count,
                                        float delay) {
    return puzzleHud_ ? puzzleHud_->Make_GetStatue_Action(image, from, target, count, delay) : 0.f;
}

float GameUIMgr::Make_Get_Butterfly_Action(Vec2 from, ePLAY_UI_FLY_TARGET target, float delay) {
    return puzzleHud_ ? puzzleHud_->Make_GetButterfly_Action(from, target, delay) : 0.f;
}

float GameUIMgr::Make_GetAction_Icon(std::string_view icon, Vec2 from, Vec2 to, int gaugeGain) {
    return puzzleHud_ ? puzzleHud_->Make_GetAction_Icon(icon, from, to, gaugeGain) : 0.f;
}

float GameUIMgr::Action_Present(Sprite& gift, Vec2 from, Vec2 to, int itemKind, int lineDirection) {
    return puzzleHud_ ? puzzleHud_->Action_Present(gift, from, to, itemKind, lineDirection) : 0.f;
}

void GameUIMgr::Five_Move_Action(bool blinking) {
    if (puzzleHud_) puzzleHud_->Five_Move_Action(blinking);
}

void GameUIMgr::Init_Gage_Info_setting(bool grow) {
    if (puzzleHud_) puzzleHud_->Init_Gage_Info(grow);
}

AquariumHud* GameUIMgr::visibleAquariumHud() const {
    return aquariumHud_ && aquariumHud_->isVisible() ? aquariumHud_.get() : nullptr;
}

PuzzleHud* GameUIMgr::visiblePuzzleHud() const {
    return puzzleHud_ && puzzleHud_->isVisible() ? puzzleHud_.get() : nullptr;
}

bool GameUIMgr::aquariumCountersOnScreen() const {
    return aquariumHud_ && runState().geteGameState() == eGAME_STATE_AQUARIUM;
}

// Takes the HUD's method as a pointer, so that one null test serves all the forwarding calls in
// the header. The outer brackets are needed because a call binds more tightly than the member
// pointer operator.
void GameUIMgr::tell(void (AquariumHud::*operation)(bool), bool flag) {
    if (aquariumHud_) (*aquariumHud_.*operation)(flag);
}

Vec2 GameUIMgr::counter(Vec2 (AquariumHud::*position)() const) const {
    // The state test comes first and includes the null test, so the HUD is read only when there is
    // one.
    return aquariumCountersOnScreen() ? (*aquariumHud_.*position)() : kNoCounterPosition;
}

}  // namespace shoalkin
