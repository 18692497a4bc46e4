/*
 * Runs the opening of an attempt on a fixed timetable that begins when the popup is made visible.
 * The band waits, rises to the centre, holds, and leaves upwards, while the curtain, bubbles and
 * start animation keep their own matching delays. At the end handOver picks what follows: the
 * tutorial popup first, then a lesson that is due, and otherwise normal play. The timings are
 * separate constants and literals, so a change to one has to be carried over to the others.
 */
#include "game/puzzle_screen/popups/GamePopupMissionInfo.h"

#include "engine/actions/Actions.h"
#include "engine/particles/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "game/board/PuzzlePlay.h"
#include "game/board/map/CMapParser.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/SpineManager.h"
#include "game/core/user/GameUserData.h"
#include "game/puzzle_screen/Level.h"
#include "game/puzzle_screen/missions/MissionStrip.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/popup/DismissalEffects.h"

namespace shoalkin {

namespace {

constexpr FlatFrameStyle kBand{.size = {3000.f, 154.f},
                               .color = {105, 135, 206},
                               .innerColor = {232, 232, 232},
                               .innerMargin = {0.f, 20.f},
                               .rounded = false};
constexpr int kShallowsPerBand = 4;
constexpr Color kHardBandColor{208, 71, 65};
constexpr Color kMissionBoxTint{53, 137, 210};

// The ending starts after 0.7 + 1.0 + 1.1 = 2.8 seconds and the handover comes 1.7 seconds later,
// at 4.5.
constexpr float kAppearDelay = 0.7f;
constexpr float kRiseSeconds = 1.f;
constexpr float kHoldSeconds = 1.1f;
constexpr float kEndingSeconds = 1.7f;
// Long enough for the first hint to show at once.
constexpr float kIdleSecondsAtStart = 8.f;

Vec2 onScreen(float across, float up) {
    return screenPoint(kDesignSize.at(across, up));
}

void layShallows(Node& band) {
    band.setCascadeOpacity(true);
    for (int i = 0; i < kShallowsPerBand; ++i) {
        // The pieces are centred in equal quarters of the band, at 0.125, 0.375, 0.625 and 0.875
        // of its width.
        addFrame(band, "mission_band.png", band.contentSize().at((i + 0.5f) / kShallowsPerBand, 0.5f));
    }
}

void announceStart() {
    Node& root = gameRoot().rootNode();
    const SpinePlay play{.position = onScreen(0.55f, 0.4f),
                         .startScale = 0.6f,
                         .endScale = 0.6f,
                         .animation = "normal",
                         .delay = kAppearDelay};
    SpineManager::getShareSpineManager().MakeSpine_Delay("spine/start/", "start", root, play).setGlobalZ(300.f);
    // Sounds at 1.7 seconds, the moment the band reaches the centre.
    root.run(after(kAppearDelay + kRiseSeconds, [] { level::playSound("sound/MissionNotice"); }));
}

bool hasStartItems() {
    const GameUserData& player = userData();
    return player.getPresentStack() > 0 || player.isBoosterChosen(1) || player.isBoosterChosen(2) ||
           player.isBoosterChosen(3);
}

void startWithoutLesson(PuzzlePlay& board) {
    // The play flag stays off at first if a win streak or a chosen booster brings start items.
    board.setbIsPlayGame(!hasStartItems());
    // Runs on the root node because the popup closes right after the handover, and whileAlive ties
    // the callback to the board it refers to.
    gameRoot().rootNode().run(after(0.f, whileAlive(board, [&board] {
                                        board.CreateAction2_End();
                                        board.setGamePlayTime(kIdleSecondsAtStart);
                                        level::playSound("sound/Positive Bubbles FX");
                                    })));
}

void handOver(PuzzlePlay& board) {
    if (gameRoot().isTutoBlock()) return popups().fnGamePopupTutorial();
    const auto lesson = lessonDueOn(board.getMapIndex());
    // A lesson starts the stage itself, so one that was refused would leave the player waiting for ever.
    if (!lesson || !guides().startGuide(*lesson)) startWithoutLesson(board);
}

}  // namespace

void GamePopupMissionInfo::fnInit() {
    fnCreateCurtain(true);
    fnCreatePopupFlat(kBand);
    if (!PopupInBG) return;
    layShallows(*PopupInBG);
    Init_MissionInfo();
    if (level::board() && level::isHard(level::board()->getMapIndex())) PopupBG->setColor(kHardBandColor);
    Init_Particle();
}

void GamePopupMissionInfo::Init_MissionInfo() {
    missionBox_ =
        place(*PopupInBG, make<MissionStrip>("popup_bg_02.png", Size{504.f, 110.f}), PopupInBG->contentSize().centre());
    missionBox_->setColor(kMissionBoxTint);
    if (const MapDataLight* header = CMapParser::getShareMapParser().MapDataHeader()) {
        missionBox_->showTargets(*header, MissionStrip::Listing::Notice);
    }
}

void GamePopupMissionInfo::Init_Particle() {
    bubbles_ = place(*this, Particles::fromFile("Particles/bubble_line01.plist"), onScreen(0.5f, 0.f), 10);
    if (!bubbles_) return;
    bubbles_->setScale(1.f / (2 * PopupBG->scale()));
    bubbles_->setGlobalZ(219.f);
}

// Hiding is accepted once: the close flag is set first, and any later call returns at the top.
// Showing starts the timetable, unless the no-action flag is set; that flag is then used up and
// the popup appears without a new entrance or new timers.
void GamePopupMissionInfo::setVisible(bool visible) {
    if (getCloseAction()) return;
    if (!visible) {
        setCloseAction(true);
        return run(call([this] { fnHideAction(); }));
    }
    guides().fnNotGuideTouch();
    setVisibleAtOnce(true);
    if (getCloseNoAction()) return setCloseNoAction(false);

    // On the popup itself, so that the stage starts even without a band to show.
    run(sequence(after(kAppearDelay + kRiseSeconds + kHoldSeconds, [this] { EndingAction(); }),
                 after(kEndingSeconds, [this] { EndingAction_ChooseNextScene(); })));
    if (missionBox_) bringIn();
}

void GamePopupMissionInfo::Action_Curtain(bool /*fade*/) {
    // The steps add up to 0.5 + 0.4 + 3.2 + 0.4 = 4.5 seconds, so the curtain is gone just as the
    // next scene is chosen. The argument is ignored.
    if (Curtain) Curtain->run(sequence(delay(0.5f), fadeTo(0.4f, 130), delay(3.2f), fadeOut(0.4f)));
}

void GamePopupMissionInfo::bringIn() {
    Action_Curtain(true);
    for (Node* part : std::initializer_list<Node*>{PopupBG, missionBox_}) {
        part->setCascadeOpacity(true);
        part->setOpacity(0);
        part->run(sequence(delay(kAppearDelay), fadeIn(kRiseSeconds)));
    }
    // Hidden and moved to the bottom edge at once; show() in the sequence brings it back when the
    // rise begins.
    PopupBG->setVisible(false);
    PopupBG->setPosition(onScreen(0.5f, 0.f));
    PopupBG->run(
        sequence(delay(kAppearDelay), show(), eased(ease::kSineIn, moveTo(kRiseSeconds, onScreen(0.5f, 0.5f)))));
    announceStart();
    if (bubbles_) bubbles_->run(sequence(fadeIn(0.6f), moveTo(3.5f, onScreen(0.5f, 1.f) + Vec2{0.f, 500.f})));
}

void GamePopupMissionInfo::EndingAction() {
    // Without a mission box bringIn never ran, so there is nothing to send away.
    if (!missionBox_) return;
    const Action leave = eased(ease::kSineIn, moveTo(0.8f, onScreen(0.5f, 1.f) - Vec2{0.f, 200.f}));
    // The move ends after 1.4 seconds and the fade after 1.3, both inside the 1.7 seconds allowed
    // before the handover.
    PopupBG->run(sequence(delay(0.6f), spawn(leave, sequence(delay(0.5f), fadeOut(0.2f)))));

    const Action vanish = sequence(delay(1.1f), fadeOut(0.1f));
    missionBox_->run(vanish);
    if (bubbles_) bubbles_->run(vanish);
}

void GamePopupMissionInfo::EndingAction_ChooseNextScene() {
    level::restartMusic();
    // With no board there is nothing to hand over to, and the popup simply closes.
    if (PuzzlePlay* board = level::board()) handOver(*board);
    close();
}

}  // namespace shoalkin
