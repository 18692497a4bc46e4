/*
 * Builds the menu buttons of the HUD, binds each to the popup it opens, and keeps their red dots
 * up to date. The constructor creates the buttons first and then hangs the dots on three of them.
 * After that the owner calls the refresh methods, which read the player's data anew; nothing here
 * refreshes the dots by itself. The skip button and the shop button also work with the tutorial,
 * and so have rules of their own.
 */
#include "game/aquarium_screen/hud/MenuButtons.h"

#include "game/aquarium_screen/AquariumTexts.h"
#include "game/aquarium_screen/hud/HudButtons.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameMath.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {
namespace {

constexpr float kCornerKeyWidth = 71.0512f;
constexpr float kCornerKeyPitch = 82.f;

bool newsVersionDiffers() {
    // Tests for a difference and not for a higher number, so a version that went down counts as
    // news too.
    return userData().getNewsVersion() != gameData().fnGetNewsVersion();
}

void CBThemeBtn() {
    popups().fnThemePopup();
}

Button& addThemeButton(Node& hud) {
    Button& button = hud::addButton(hud, "theme.png");
    button.setPosition(hud::fromCorner(anchor::kBottomLeft, Vec2{160.f, 5.f} + button.contentSize().centre()));
    hud::bindOpener(button, CBThemeBtn);
    return button;
}

// One of the round keys in the top right corner, which count from it leftwards.
Button& addCornerKey(Node& hud, std::string_view icon, int column) {
    Button& key = hud::addButton(hud, "stage_con.png");
    const Vec2 centre = key.contentSize().centre();
    // Brings the key to the same width whatever its picture measures. A picture of no width keeps
    // a factor of 1 instead of dividing by zero.
    const float fit = key.width() > 0.f ? kCornerKeyWidth / key.width() : 1.f;
    // The offset is in the picture's own units until the last factor shrinks it. For a 100 by 100
    // picture the fit is about 0.71, which gives x = -80 * 0.71, about -57, and y = (-15 + 5.7 -
    // 50) * 0.71, about -42. Column 1 then stands 82 further left, at about -139.
    const Vec2 offset = Vec2{-30.f - centre.x, -15.f + 8.f * fit - centre.y} * fit;
    key.setPosition(
        hud::fromCorner(anchor::kTopRight, offset - Vec2{kCornerKeyPitch * static_cast<float>(column), 0.f}));
    // Multiplies the scale that the button already has, so the screen's scale is kept.
    key.setScale(key.scale() * fit);
    key.setNineSlice();
    key.setZoomOnPress(false);
    // The icon is a child of the key and shrinks with it, so its position is in the key's unscaled
    // units.
    hud::addPicture(key, icon, centre - Vec2{0.f, 2.f});
    return key;
}

void CBOptionBtn() {
    popups().fnOptionPopupView();
}

Button& addOptionButton(Node& hud) {
    Button& button = addCornerKey(hud, "stage_con_02.png", 0);
    hud::bindOpener(button, CBOptionBtn);
    return button;
}

Button& addAchievementButton(Node& hud) {
    Button& button = addCornerKey(hud, "ico_achievement.png", 1);
    hud::bindOpener(button, [] { popups().fnGamePopupAchievement(); });
    return button;
}

void fnNewsBtn() {
    // Hands the current version to the player's data before the popup opens. The dot itself
    // changes at the next `refreshNewsDot`.
    userData().fnNewsVersionUpdate(gameData().fnGetNewsVersion());
    popups().fnGamePopupNews();
}

// It stands above the top of the screen, out of the player's reach.
Button& addNewsButton(Node& hud) {
    Button& button = hud::addButton(hud, "ico_news.png");
    button.setPosition(screenPoint({670.f, 1105.f}));
    // The pulse swells around the scale set by `addButton`, so a later change of scale would be
    // undone by the next beat.
    button.run(hud::pulse(button.scale()));
    bindButton(&button, fnNewsBtn, {.noGuide = true, .noPopup = true, .sound = kTapSound});
    return button;
}

void fnTutorialSkipBtn() {
    GamePopupMgr& manager = popups();
    manager.fnGamePopupTutorialSkip();
    // The question does not open while it is still closing, and then nothing would bring the shop back.
    if (!manager.fnPopupCompareCheck(ePOPUP_NUMBER_TUTORIAL_SKIP)) return;
    // Once the tutorial is finished, neither shop popup is handed over to be restored.
    if (tutorial().getTutorialNum() == eTUTORIAL_NUM_FINISH) return;
    manager.Insert_RestorationPopup(manager.find(ePOPUP_NUMBER_ACUARIUM_BUY_FISH));
    manager.Insert_RestorationPopup(manager.find(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST));
}

Button& addSkipButton(Node& hud) {
    Button& button = hud::addButton(hud, "skip.png");
    // With the anchor on its right edge, the button keeps its 30 unit inset however wide the
    // picture is.
    button.setAnchor(anchor::kRight);
    button.setPosition(hud::fromCorner(anchor::kTopRight, {-30.f, -140.f}));
    button.setCascadeOpacity(true);
    // Starts hidden; whoever runs the tutorial shows it through the public `skip` member.
    button.setVisible(false);
    addLabel(button, textOf(text_id::aquarium::kSkip), button.contentSize().centre(),
             {.size = 30.f, .maxWidth = button.width() - 64.f});
    // Above the catcher with which some steps take every tap.
    button.forEachInTree([](Node& part) { part.setGlobalZ(2.f); });
    // The default rule would wait for the end of the tutorial, which is just when this button has
    // no more use.
    bindButton(&button, fnTutorialSkipBtn, {.afterTutorial = false});
    return button;
}

void fnAquariumBtn() {
    popups().fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_FISH, false);
}

Button& addShopButton(Node& hud) {
    Button& button = hud::addButton(hud, "ui_shop.png");
    button.setPosition(hud::fromCorner(anchor::kBottomLeft, Vec2{24.f, 3.f} + button.contentSize().centre()));
    // Names the tutorial step that needs this button, on top of the usual demand for a free
    // screen.
    hud::bindOpener(button, fnAquariumBtn,
                    {.tutorialStep = eTUTORIAL_NUM_STEP_02, .noGuide = true, .noPopup = true, .sound = kTapSound});
    // Both the tutorial and the guides are told of the button, so that either can point at it.
    tutorial().setTarget(TutorialTarget::AquariumBtn, &button);
    guides().setTarget(GuideTarget::AquariumBtn, &button);
    return button;
}

Sprite& addRedDot(Button& button, Vec2 position, Vec2 anchor) {
    Sprite& dot = hud::addPicture(button, "red_dot.png", position);
    dot.setAnchor(anchor);
    return dot;
}

}  // namespace

// Members are initialised in the order of their declaration, not of this list. The buttons must
// therefore stay declared before the dots, which are added to them and read their size.
MenuButtons::MenuButtons(Node& hud)
    : themes(addThemeButton(hud)),
      options(addOptionButton(hud)),
      achievements(addAchievementButton(hud)),
      news(addNewsButton(hud)),
      skip(addSkipButton(hud)),
      shop(addShopButton(hud)),
      themeDot_(addRedDot(themes, themes.contentSize().at(0.89f, 0.89f), anchor::kMiddle)),
      newsDot_(addRedDot(news, {46.f, 44.f}, anchor::kBottomLeft)),
      shopDot_(addRedDot(shop, shop.contentSize().at(0.925f, 0.925f), anchor::kTopRight)) {
    themeDot_.setScale(GameMath::fnScreenViewSizeScale() / 1.4f);
    // Runs after the shop's dot exists, so that the dot is lifted too: the button gets 2 and the
    // dot 3.
    hud::raise(shop, hud::kBigButtonZ);
}

void MenuButtons::refreshRedDots() {
    GameUserData& player = userData();
    // One dot speaks for three things: new fish, new decorations and the shop's event tab.
    shopDot_.setVisible(player.fnNewOpenRedDotAtFishMoreThenOneOpen() ||
                        player.fnNewOpenRedDotAtDecoMoreThenOneOpen() || player.getCreatureShopEventTapRedDot());
    themeDot_.setVisible(player.fnNewOpenRedDotAtThemeMoreThenOneOpen());
}

void MenuButtons::refreshNewsDot() {
    newsDot_.setVisible(newsVersionDiffers());
}

// Stricter than the dot, which looks at the version alone: here there must also be some news to
// read.
bool hasUnreadNews() {
    return newsVersionDiffers() && !gameData().fnGetNewsData().empty();
}

}  // namespace shoalkin
