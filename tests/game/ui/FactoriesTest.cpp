/*
 * Checks the builders that popups and screens are assembled from: pictures, buttons, labels,
 * priced captions, button gates, popup frames and the gift sign. Most tests call one builder and
 * then measure the resulting nodes, while the button tests also send touches through the scene.
 * Language, tutorial step, guide and open popups are shared state that a test sets before it calls
 * the code reading them.
 */
#include "game/ui/Layout.h"
#include "game/ui/widgets/GiftPanel.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/UiTest.h"

namespace shoalkin {
namespace {

using FactoriesTest = UiTest;

// Opens up the builders, to be called one at a time.
struct Workbench : FramedPopup {
    using FramedPopup::fnCreatePopupBase;
    using FramedPopup::fnCreatePopupBG;
    using FramedPopup::fnOneBtnBGCreate;
    using FramedPopup::PopupBG;
    using FramedPopup::PopupInBG;
};

TEST_F(FactoriesTest, ANameUnderThePopupFolderIsAFrameAndAnyOtherAFile) {
    // The name ends at the first .png after the folder, so the trailing c.png is dropped. The
    // second path is a .jpg and yields no frame name.
    EXPECT_EQ(GameImageMgr::fnPopupFolderImgCreateCheck("img/popup/a/b.png/c.png"), "b.png");
    EXPECT_EQ(GameImageMgr::fnPopupFolderImgCreateCheck("popup/a/b.jpg"), "");
    // The folder "nowhere" does not matter, because a frame is found by its last name alone.
    EXPECT_EQ(GameImageMgr::fnCreateImg("popup/nowhere/close.png")->frame().name, "close.png");
    EXPECT_EQ(GameImageMgr::fnCreateImg("common/bubble.png", {.glow = true, .additive = true})->blend(), kGlowBlend);

    // The two pictures of one button are resolved separately: the normal one is a frame, the
    // pressed one a plain file.
    const Ref<Button> button = GameButtonMgr::fnCreateBtn({"popup/common/close.png", "common/bubble.png"});
    EXPECT_TRUE(button->normalImage().frame());
    EXPECT_FALSE(button->pressedImage().frame());
}

TEST_F(FactoriesTest, AMissingPictureGivesNullAndIsRecorded) {
    // An empty name gives null without being recorded, so the two entries counted below come from
    // the two later calls.
    EXPECT_FALSE(GameImageMgr::fnCreateImg(""));
    EXPECT_TRUE(missingAssets().empty());
    const CapturedLog log;
    EXPECT_FALSE(GameImageMgr::fnCreateImg("popup/absent.png"));
    // With the folder rule skipped, the same path that works as a frame elsewhere is sought as a
    // file and is not found.
    EXPECT_FALSE(GameImageMgr::fnCreateImg("popup/common/close.png", {.skipPopupFolder = true}));
    EXPECT_EQ(missingAssets().size(), 2u);
    EXPECT_THAT(log.text, testing::Not(testing::HasSubstr("###")));
}

TEST_F(FactoriesTest, TheFontAndLineHeightFollowTheLanguage) {
    // The language is set on the shared manager, so it has to be set before the label is created
    // and stays set for later labels.
    const auto label = [](const char* language, std::string_view text) {
        GameLabelMgr::getShareGameLabelMgr().fnSetCurrentLanguage(language);
        return GameLabelMgr::fnLabelCreate(text, 30.f);
    };
    EXPECT_EQ(label("", "a")->style().font, "fonts/BMJUA_ttf.ttf");
    EXPECT_EQ(label("ja", "a")->style().font, "");
    const float usual = label("ko", "한글")->lineHeight();
    // The extra 10 needs both Hangul and a line break: Hangul on one line and Latin on two lines
    // keep the usual height.
    EXPECT_EQ(label("ko", "a\nb")->lineHeight(), usual);
    EXPECT_EQ(label("ko", "한\n글")->lineHeight(), usual + 10.f);
}

TEST_F(FactoriesTest, ALongTitleStillFitsItsButtonAfterAPress) {
    Button& button = addTintedButton(scene(), kGreenButton, {640.f, 360.f});
    GameLabelMgr::fnFontName(&button, "A caption that is far too long", 38);
    bindButton(&button, [] {});
    // Pressing rescales what is on the button. If the release put the title back to scale 1
    // instead of its fitted scale, the long text would be too wide again.
    tap(button);
    EXPECT_LE(button.titleLabel()->boundingBox().size.width, 0.81f * button.width());
}

TEST_F(FactoriesTest, APriceStandsClearOfItsJewelAndItsCaption) {
    // One digit and three digits, because the width of the count shifts the parts around it.
    for (const char* price : {"9", "135"}) {
        const ButtonStyle style = kGreenButton.narrow();
        const Ref<Node> panel = make<Node>();
        Button& button = addTintedButton(*panel, style, style.size.centre());
        const CaptionParts parts = addPricedCaption(button, "Recarregar", price, style);
        // The panel has no parent and the button is centred at half its own size, so world x runs
        // from 0 at the button's left edge to style.size.width at its right.
        const auto left = [](const Node* part) { return part->toWorld({}).x; };
        const auto right = [](const Node* part) { return part->toWorld({part->width(), 0.f}).x; };
        EXPECT_TRUE(std::ranges::is_sorted(std::array{0.f, left(parts.icon), right(parts.icon), left(parts.count),
                                                      right(parts.count), left(parts.caption), right(parts.caption),
                                                      style.size.width}))
            << price;
    }
}

TEST_F(FactoriesTest, ChildrenSwellWhileTheFingerIsOnTheButtonUnlessItLooksInactive) {
    const Vec2 middle{640.f, 360.f};
    Button& button = addTintedButton(scene(), kGreenButton, middle);
    const Label& caption = addCaption(button, "Go", kGreenButton);
    int presses = 0;
    bindButton(&button, [&] { ++presses; });

    touch(TouchPhase::Began, middle);
    EXPECT_EQ(caption.scale(), 1.1f);
    // Sliding off the button ends the swelling at once, and lifting the finger out there does not
    // count as a press.
    touch(TouchPhase::Moved, {10.f, 10.f});
    EXPECT_EQ(caption.scale(), 1.f);
    touch(TouchPhase::Ended, {10.f, 10.f});
    EXPECT_EQ(presses, 0);

    // A faded button stops swelling but still acts: the press below raises the count from 0 to 1.
    button.setOpacity(100);
    touch(TouchPhase::Began, middle);
    EXPECT_EQ(caption.scale(), 1.f);
    touch(TouchPhase::Ended, middle);
    EXPECT_EQ(presses, 1);
}

TEST_F(FactoriesTest, AButtonActsOnlyWhenItsGatesAllow) {
    const Node& sender = scene();
    lesson().step = eTUTORIAL_NUM_STEP_02;
    // By default a gate waits for the tutorial to end. Naming the current step, or dropping
    // afterTutorial, lets the button through earlier.
    EXPECT_FALSE(passesGates(sender));
    EXPECT_FALSE(passesGates(sender, {.tutorialStep = eTUTORIAL_NUM_STEP_09}));
    EXPECT_TRUE(passesGates(sender, {.tutorialStep = eTUTORIAL_NUM_STEP_02}));
    EXPECT_TRUE(passesGates(sender, {.afterTutorial = false}));

    lesson().step = eTUTORIAL_NUM_FINISH;
    // A guide and a popup are now both active, yet the default gates ignore them; each blocks only
    // when its own option is set.
    guide().running = eGUIDE_KIND_11;
    popups().fnGamePopupTextPopup("", "");
    EXPECT_TRUE(passesGates(sender));
    EXPECT_FALSE(passesGates(sender, {.noGuide = true}));
    EXPECT_FALSE(passesGates(sender, {.noPopup = true}));
}

TEST_F(FactoriesTest, TheInnerPanelLeavesRoomForTheTitleBand) {
    // Without a band the panel is 400 - 40 = 360 high, with 20 free on every side. A band of 100
    // takes the place of the top margin instead of adding to it: the panel starts at 20 and ends
    // at 400 - 100 = 300, so it is 280 high.
    for (const auto& [band, expected] :
         {std::pair{0.f, Rect{{20, 20}, {560, 360}}}, {100.f, Rect{{20, 20}, {560, 280}}}}) {
        const Ref<Workbench> popup = make<Workbench>();
        EXPECT_EQ(popup->fnGetPopupRect(), Rect{});
        popup->fnCreatePopupBase("", {.size = {600, 400}, .bandHeight = band, .innerMargin = {40, 40}});
        EXPECT_EQ(popup->PopupInBG->boundingBox(), expected);
        // The frame is centred on a 1280 by 720 screen: (1280 - 600) / 2 = 340 and (720 - 400) / 2
        // = 160.
        EXPECT_EQ(popup->fnGetPopupRect(), (Rect{{340, 160}, {600, 400}}));
    }
}

TEST_F(FactoriesTest, AFrameWithoutAnInnerPanelCarriesItsButtonItself) {
    const Ref<Workbench> popup = make<Workbench>();
    // This builds the outer frame alone, so the button has no inner panel to go on and must fall
    // back to PopupBG.
    popup->fnCreatePopupBG("Title", {.size = {600, 400}});
    popup->fnOneBtnBGCreate("OK");
    ASSERT_NE(popup->getOKBtn(), nullptr);
    EXPECT_EQ(popup->getOKBtn()->parent(), popup->PopupBG);
}

TEST_F(FactoriesTest, TheGiftSignDropsInCountsAWinAndLeaves) {
    auto& panel = scene().add<GiftPanel>(2, GiftPanel::Use::Display);
    panel.dropIn();
    // Both advances are requested before any time passes, so the drop and the counting have to
    // play out within the one second that follows.
    panel.advance();
    panel.advance();
    wait(1.0);
    EXPECT_TRUE(showsText("3/3") && showsPicture("present_03.png"));
    // The top edge lies below the screen height of 720, so the sign has come fully into view from
    // above.
    EXPECT_LT(panel.sign().worldBoundingBox().maxY(), 720.f);
    panel.pullOut();
    wait(0.3);
    EXPECT_FALSE(showsPicture("popup_present.png"));
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

}  // namespace
}  // namespace shoalkin
