/*
 * Builds the creature shop: three scrolling lists in one frame, one shown at a time, with tabs for
 * the fish and the decorations. fnInit creates the lists before the pages fill them, and the tabs
 * before showPage marks one as chosen. If the inner panel is missing it stops early, which is why
 * fnFill and fnTick test for the panel before they touch a list or a tab. The event page gets no
 * tab here, but fnMoveScroll can open it.
 */
#include "game/aquarium_screen/shop/GamePopupAquariumCreatureList.h"

#include <algorithm>

#include "engine/widgets/ListView.h"
#include "game/aquarium_screen/ShopLook.h"
#include "game/aquarium_screen/shop/GameAquariumUITapDecoSlot.h"
#include "game/aquarium_screen/shop/GameAquariumUITapFishSlot.h"
#include "game/aquarium_screen/shop/ShopTab.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameSound.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr auto kFish = eCREATURE_SHOP_OPEN_FISH;
constexpr auto kDecos = eCREATURE_SHOP_OPEN_DECO;
constexpr auto kEvent = eCREATURE_SHOP_OPEN_EVENT;

constexpr Size kFrameSize{906.f, 524.f};
constexpr Size kTabBarSize{505.f, 66.f};
constexpr int kFrameWithTabs = 3;
// A column that the list is asked to show stands this many from the left.
constexpr int kColumnsBeforeWanted = 2;

constexpr Color colorOf(eCREATURE_SHOP_OPEN page) {
    if (page == kFish) return {108, 180, 225};
    return page == kDecos ? Color{243, 139, 151} : Color{160, 206, 174};
}

// The list's buttons stay in reach under a purchase popup.
bool buttonsAnswer() {
    const ePOPUP_NUMBER top = popups().fnGetTopPopupKind();
    const bool inShop = top == ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST || top == ePOPUP_NUMBER_ACUARIUM_BUY_FISH ||
                        top == ePOPUP_NUMBER_ACUARIUM_BUY_DECO;
    return inShop && tutorial().isFinished();
}

void leavePurchase() {
    GameSound::getShareGameSound().fnPlaySoundEffect(kButtonSound);
    popups().fnClosePopup(ePOPUP_NUMBER_ACUARIUM_BUY_FISH);
    popups().fnClosePopup(ePOPUP_NUMBER_ACUARIUM_BUY_DECO);
}

}  // namespace

// Claims the next place and returns its column, starting a new column at every even count: places
// 0 and 1 share the first, and place 2 opens the second. Called without a card to insert, it
// leaves a gap.
Node& GamePopupAquariumCreatureList::Page::takePlace() {
    if (placesTaken++ % CreatureSlot::kPerColumn == 0) {
        const Ref<Node> column = make<Node>();
        column->setContentSize(CreatureSlot::kColumnSize);
        list->pushItem(column);
    }
    return *list->items().back();
}

void GamePopupAquariumCreatureList::Page::append(const Ref<CreatureSlot>& slot) {
    // Read before takePlace raises the counter. For the third card 2 % 2 gives row 0, the upper
    // one; read afterwards it would give row 1.
    const int row = placesTaken % CreatureSlot::kPerColumn;
    slot->insertInto(takePlace(), row);
    // Only a plain pointer is kept here, so it must not be used once the column that holds the
    // card is gone.
    slots.push_back(slot.get());
}

// The result tells the caller whether a card was made, since the fish page and the event page
// treat a missing one differently.
bool GamePopupAquariumCreatureList::Page::insert_FishSlot(tagAQUARIUMFISHDATA* fish) {
    if (!GameAquariumUITapFishSlot::isListed(fish)) return false;
    append(make<GameAquariumUITapFishSlot>(*fish));
    return true;
}

void GamePopupAquariumCreatureList::Page::insert_DecoSlot(tagAQUARIUMDECODATA* deco) {
    if (deco) append(make<GameAquariumUITapDecoSlot>(*deco));
}

void GamePopupAquariumCreatureList::fnInit() {
    fnCreateCurtain();
    PopupCenter = kShopCentre;
    fnCreatePopupFlat(
        {.size = kFrameSize, .color = colorOf(kFish), .innerColor = kListPanelColor, .frameKind = kFrameWithTabs});
    if (!PopupInBG) return;
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        ListView* list =
            fnCreateScroll(PopupInBG, {.direction = Axis::Horizontal, .inset = {20.f, 0.f}}, {.raisedBy = 1.f});
        list->setScrollBar({.autoHide = false, .color = {191, 191, 191}});
        list->setLocalZ(1);
        ScrollViews[index] = pages_[index].list = list;
    }

    // While the tutorial runs there is no close button and closeEar_ stays null, which showPage
    // allows for.
    if (tutorial().getTutorialNum() == eTUTORIAL_NUM_FINISH) Init_CloseBtn();
    Init_ParentTap();
    Init_FishPage();
    Init_EventPage();
    Init_DecoPage();
    Init_UpperRound();
    showPage(kFish);
}

void GamePopupAquariumCreatureList::fnFill() {
    if (!PopupInBG) return;
    // The cards are brought up to date before any scrolling, so the list is already right when it
    // moves to the wanted creature.
    fnUpdate();
    if (const auto& request = args<CreatureListArgs>().scrollTo) fnMoveScroll(request->index, request->tab);
}

void GamePopupAquariumCreatureList::fnTick(float /*dt*/) {
    if (!PopupInBG) return;
    ShopTab& fishTab = *pageOf(kFish).tab;
    ShopTab& decoTab = *pageOf(kDecos).tab;
    // A tick can only put out a dot that is lit. Lighting one is left to fnUpdate, so the search
    // is skipped while the dot is dark.
    if (fishTab.showsRedDot()) fishTab.setRedDot(userData().fnNewOpenRedDotAtFishMoreThenOneOpen());
    if (decoTab.showsRedDot()) decoTab.setRedDot(userData().fnNewOpenRedDotAtDecoMoreThenOneOpen());
}

void GamePopupAquariumCreatureList::Init_CloseBtn() {
    closeEar_ = addFrame(*PopupBG, "shop_x.png", {kFrameSize.width, kFrameSize.height - 28.f}, -1);
    if (!closeEar_) return;
    closeEar_->setAnchor(anchor::kBottomRight);
    CloseBtn = &addFrameButton(*closeEar_, "close.png", closeEar_->contentSize().centre() + Vec2{0.f, 10.f});
    CloseBtn->setColor(kBlack);
    CloseBtn->setOpacity(100);
    // Tinted, the button is only the shadow of the key that lies on it.
    addFrame(*CloseBtn, "close.png", CloseBtn->contentSize().centre() + Vec2{0.f, 3.f});
    // Silent because leavePurchase plays the button sound itself; a press that buttonsAnswer
    // refuses thus makes none.
    bindButton(CloseBtn, [this] { CBCloseBtn(); }, {.onTop = false, .sound = kSilent});
}

void GamePopupAquariumCreatureList::Init_ParentTap() {
    Node& bar = *place(*PopupBG, make<Node>(), {0.f, kFrameSize.height});
    bar.setContentSize(kTabBarSize);
    Init_FishTap(bar);
    Init_DecoTap(bar);
}

void GamePopupAquariumCreatureList::Init_FishTap(Node& bar) {
    ShopTab& tab = addTab(bar, kFish, "common/creature_shop_fish.png");
    tab.onTouch([this](Widget&, TouchPhase phase) { CBFishBtn(phase); });
}

void GamePopupAquariumCreatureList::Init_DecoTap(Node& bar) {
    ShopTab& tab = addTab(bar, kDecos, "common/creature_shop_deco.png");
    // Centres the tab in the bar: one 165 wide would go to (505 - 165) / 2 = 170.
    tab.setPositionX((bar.width() - tab.width()) / 2);
    tab.onTouch([this](Widget&, TouchPhase phase) { CBDecoBtn(phase); });
}

ShopTab& GamePopupAquariumCreatureList::addTab(Node& bar, eCREATURE_SHOP_OPEN page, std::string_view iconPath) {
    auto& tab = bar.add<ShopTab>(colorOf(page), iconPath);
    // showPage, fnUpdate and fnTick reach the tab through its page. The last two dereference it
    // unchecked for fish and decorations, so both tabs must be added before either runs.
    pageOf(page).tab = &tab;
    return tab;
}

void GamePopupAquariumCreatureList::Init_FishPage() {
    userData().fnNewOpenRedDotAtFishImgInit();
    Page& page = pageOf(kFish);
    const int count = gameData().fnAquariumFishDataSize(GameData::kOrdinaryFish);
    // Positions count from 1. A fish that is not listed takes no place, so the next card closes
    // the gap.
    for (int position = 1; position <= count; ++position) {
        tagAQUARIUMFISHDATA* fish = gameData().fnFindAquariumFishDataAtSortIndexAndOpen(position, true);
        // The tutorial leaves the player no choice but its own fish.
        if (page.insert_FishSlot(fish)) page.slots.back()->setVisible(position == 1 || tutorial().isFinished());
    }
}

void GamePopupAquariumCreatureList::Init_EventPage() {
    Page& page = pageOf(kEvent);
    const int count = gameData().fnAquariumFishDataSize(GameData::kEventFish);
    for (int sortIndex = 1; sortIndex <= count; ++sortIndex) {
        // Here an unlisted fish leaves its place empty, so each sortIndex keeps its own spot: 3 is
        // the upper place of the second column, whichever fish are missing before it.
        if (!page.insert_FishSlot(gameData().fnFindAquariumEventFishDataAtSortIndex(sortIndex))) page.takePlace();
    }
}

void GamePopupAquariumCreatureList::Init_DecoPage() {
    userData().fnNewOpenRedDotAtDecoImgInit();
    const int count = gameData().fnAquariumDecoDataSize();
    for (int position = 1; position <= count; ++position) {
        pageOf(kDecos).insert_DecoSlot(gameData().fnFindAquariumDecoDataAtSortIndexAndOpen(position, true));
    }
}

// It lies under the lists, or it would cut through the red dots of the upper row.
void GamePopupAquariumCreatureList::Init_UpperRound() {
    if (Node* well = addOutline(*PopupInBG, kFrameSize - Size{27.f, 50.f}, kListPanelColor))
        well->setPositionY(well->position().y + 7.f);
}

// The cards go first, because their fnUpdate reports newly opened creatures to the same user data
// that the tabs are then asked about.
void GamePopupAquariumCreatureList::fnUpdate() {
    for (const Page& page : pages_) {
        for (CreatureSlot* slot : page.slots) slot->fnUpdate();
    }
    pageOf(kFish).tab->setRedDot(userData().fnNewOpenRedDotAtFishMoreThenOneOpen());
    pageOf(kDecos).tab->setRedDot(userData().fnNewOpenRedDotAtDecoMoreThenOneOpen());
}

void GamePopupAquariumCreatureList::fnMoveScroll(int position, eCREATURE_SHOP_OPEN page) {
    // This range test holds only while fish is the lowest of the page values and event the
    // highest.
    if (page < kFish || page > kEvent) return;
    showPage(page);
    ListView& list = *pageOf(page).list;
    // The event page is shown but not scrolled. An empty list has to leave here too, since the
    // clamp below would get an upper bound of -1, under its lower bound of 0.
    if (page == kEvent || list.items().empty()) return;
    // Position 9 lies in column (9 - 1) / 2 = 4, so the list jumps to column 2 and the wanted one
    // stands third from the left. Position 1 gives -2, which is clamped to 0.
    const int column = (position - 1) / CreatureSlot::kPerColumn - kColumnsBeforeWanted;
    list.jumpToItem(static_cast<std::size_t>(std::clamp(column, 0, static_cast<int>(list.items().size()) - 1)));
}

void GamePopupAquariumCreatureList::showPage(eCREATURE_SHOP_OPEN page) {
    shownPage_ = page;
    for (const Page& each : pages_) {
        // pageOf returns a reference into pages_, so comparing addresses finds the shown page.
        const bool shown = &each == &pageOf(page);
        each.list->setVisible(shown);
        // The event page has a null tab, so while it is shown neither tab is marked as chosen.
        if (each.tab) each.tab->setChosen(shown);
    }
    PopupBG->setColor(colorOf(page));
    // On the event page the ear keeps the colour it had before.
    if (closeEar_ && page != kEvent) closeEar_->setColor(colorOf(page));
}

void GamePopupAquariumCreatureList::onTabTouch(eCREATURE_SHOP_OPEN page, TouchPhase phase) {
    ShopTab& tab = *pageOf(page).tab;
    if (phase != TouchPhase::Ended) {
        // A touch that has not ended only moves the tab: it stretches under the finger and settles
        // again if the touch is cancelled.
        if (tutorial().isFinished()) phase == TouchPhase::Cancelled ? tab.settle() : tab.stretch();
        return;
    }
    if (!buttonsAnswer()) return;
    // An open purchase popup belongs to a creature on the page being left, so it is closed before
    // the lists change.
    leavePurchase();
    for (CreatureSlot* slot : pageOf(page == kFish ? kDecos : kFish).slots) slot->fnDestroyArrow();
    showPage(page);
    tab.settle();
}

void GamePopupAquariumCreatureList::CBCloseBtn() {
    if (!buttonsAnswer()) return;
    // The purchase popups are closed before the list, so that none is left open without the shop
    // beneath it.
    leavePurchase();
    close();
}

}  // namespace shoalkin
