/*
 * Gives the game one object to ask for its fish, decorations, themes, texts, puzzles and rewards.
 * Apart from the asset names, which need no table, the answers come through `tables_`, a private
 * struct that is built and destroyed with the holder, and most methods pass the call straight on
 * to one table. Fish, decorations and themes are handed out as pointers that allow changes, so an
 * edit made through one alters the shared row that later lookups and the save strings read. For
 * the tank the order matters: the save strings are loaded first, and the tank is stocked from the
 * result.
 */
#include "game/core/data/GameData.h"

#include <algorithm>

#include "game/core/data/Achievements.h"
#include "game/core/data/Announcements.h"
#include "game/core/data/AttendanceCalendar.h"
#include "game/core/data/DecoTable.h"
#include "game/core/data/FishTable.h"
#include "game/core/data/LanguageTable.h"
#include "game/core/data/PuzzleTables.h"
#include "game/core/data/RouletteWheel.h"
#include "game/core/data/StartUpTables.h"
#include "game/core/data/TankSave.h"
#include "game/core/data/ThemeFixedDecor.h"
#include "game/core/data/ThemeTable.h"

namespace shoalkin {
namespace {

using Fish = GameData::Fish;
using Deco = GameData::Deco;
using Theme = GameData::Theme;

// `number` counts from 1.
std::string nameAt(int number, const std::array<const char*, 3>& names) {
    // The range is checked before the cast, because an enum read from a damaged save can hold any
    // number. With three names, 3 gives the last one, while 0, 4 and -1 give an empty string.
    return number >= 1 && number <= std::ssize(names) ? names[static_cast<std::size_t>(number - 1)] : "";
}

}  // namespace

// The order of the members matters. They are constructed from top to bottom and destroyed in
// reverse, so `attendance` and `achievements` must stay below the tables they are given. Defining
// the struct here also keeps the table headers out of the class's own header.
struct GameData::Tables {
    LanguageTable language;
    StartUpTables startUp;
    FishTable fish;
    DecoTable decos;
    ThemeTable themes;
    ThemeFixedDecor themeDecor;
    PuzzleTables puzzle;
    AttendanceCalendar attendance{fish, decos, themeDecor};
    Achievements achievements{fish, decos};
    RouletteWheel roulette;
    Announcements announcements;
};

GameData::GameData() : tables_(std::make_unique<Tables>()) {}

// Defined here because `unique_ptr` needs the complete `Tables` to delete it, and the header only
// declares that type.
GameData::~GameData() = default;

std::string GameData::fnFindLanguageByIndex(int id) {
    return tables_->language.find(id);
}

const std::string& GameData::currentLanguage() const {
    return tables_->language.code();
}

void GameData::fnChangeLanguage(const std::string& code) {
    tables_->language.change(code);
}

void GameData::fnReadLanguageData() {
    tables_->language.read();
}

int GameData::unlockLevel(Feature feature) const {
    return tables_->startUp.unlockLevel(feature);
}

std::vector<const tagEVENTINFO*> GameData::fnGetCurrentEventInfo() const {
    return tables_->startUp.runningEvents();
}

const std::vector<tagReplayData>& GameData::replayOffers() const {
    return tables_->startUp.replayOffers();
}

const std::map<int, tagInAppItemInfo>& GameData::shopProducts() const {
    return tables_->startUp.products();
}

const tagInAppItemInfo* GameData::fnGetShopDataAtIndex(int index) {
    return tables_->startUp.findProduct(index);
}

std::string GameData::fnGetAquariumColorName(eAQUARIUM_COLOR_KIND color) {
    // The names must stay in the order of the enum's values: `eAQUARIUM_COLOR_KIND_AD` is 3 and so
    // takes the third, "ad". The two lists below depend on their enums in the same way.
    return nameAt(color, {"01", "02", "ad"});
}

std::string GameData::fnGetFishSizeName(eAQUARIUM_FISH_SIZE_KIND size) {
    return nameAt(size, {"s", "m", "l"});
}

std::string GameData::fnGetAquariumFishAnimationName(eFISH_ANIMATION animation) {
    return nameAt(animation, {"normal", "turn", "normal_end"});
}

std::vector<Fish*> GameData::allFish() {
    return allRows(tables_->fish.rows());
}

// Finds ordinary and event fish alike, whereas the lookups by sort index keep the two apart.
Fish* GameData::fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND kind) {
    return tables_->fish.ofKind(kind);
}

Fish* GameData::fnFindAquariumFishDataAtSortIndex(int sortIndex) {
    // Filters out event fish so that an ordinary fish and an event fish may carry the same sort
    // index.
    return findRow(tables_->fish.rows(),
                   [&](const Fish& fish) { return fish.sortIndex == sortIndex && fish.event != Fish::kEventFish; });
}

Fish* GameData::fnFindAquariumEventFishDataAtSortIndex(int sortIndex) {
    return findRow(tables_->fish.rows(),
                   [&](const Fish& fish) { return fish.sortIndex == sortIndex && fish.event != 0; });
}

// `position` is a place in the list as it stands now, not the row's `sortIndex`. The same position
// can mean another fish once one more has opened.
Fish* GameData::fnFindAquariumFishDataAtSortIndexAndOpen(int position, bool includeLocked) {
    return tables_->fish.atListPosition(position, includeLocked);
}

std::vector<Fish*> GameData::fnFindAquariumFishDataAtLevel(eGAME_NAME game, int stage) {
    return tables_->fish.unlockedBy(game, stage);
}

Fish* GameData::fnFIndNextOpenAquariumFishData(eGAME_NAME game, int stage) {
    return tables_->fish.nextAfter(game, stage);
}

int GameData::fnAquariumFishDataSize(int type) {
    return static_cast<int>(std::ranges::count_if(tables_->fish.rows(), [&](const Fish& fish) {
        // Rows whose `event` is 0, 0, 1 and 2 count as 4 for `kAllFish`, 2 for `kOrdinaryFish` and
        // 1 for `kEventFish`. Any other `type` counts 0.
        return type == kAllFish || (type == kOrdinaryFish && fish.event == 0) ||
               (type == kEventFish && fish.event == Fish::kEventFish);
    }));
}

std::vector<Fish*> GameData::fnFishNotBoughtYet() {
    return tables_->fish.lockedAndUnowned();
}

std::vector<Deco*> GameData::allDecos() {
    return allRows(tables_->decos.rows());
}

Deco* GameData::fnFindAquariumDecoDataAtKind(eAQUARIUM_DECO_KIND kind) {
    return tables_->decos.ofKind(kind);
}

Deco* GameData::fnFindAquariumDecoDataAtSortIndex(int sortIndex) {
    return findRow(tables_->decos.rows(), &Deco::sortIndex, sortIndex);
}

Deco* GameData::fnFindAquariumDecoDataAtSortIndexAndOpen(int position, bool includeLocked) {
    return tables_->decos.atListPosition(position, includeLocked);
}

std::vector<Deco*> GameData::fnFindAquariumDecoDataAtLevel(eGAME_NAME game, int stage) {
    return tables_->decos.unlockedBy(game, stage);
}

Deco* GameData::fnFIndNextOpenAquariumDecoData(eGAME_NAME game, int stage, int totalClears) {
    return tables_->decos.nextAfter(game, stage, totalClears);
}

int GameData::fnAquariumDecoDataSize() {
    return static_cast<int>(tables_->decos.rows().size());
}

// Not the counterpart of `fnFishNotBoughtYet`, despite the name: that one returns what is still
// locked, this one what is already unlocked.
std::vector<Deco*> GameData::fnDecoNotBoughtYet() {
    return tables_->decos.unlockedAndUnowned();
}

Theme* GameData::fnFindAquariumBGDataAtIndex(eAQUARIUM_THEME theme) {
    return findRow(tables_->themes.rows(), &Theme::index, theme);
}

std::vector<Theme*> GameData::fnGetAquariumThemeData() {
    return allRows(tables_->themes.rows());
}

tagTHEMEFIXINGDECO* GameData::fnFInddThemeFixingDecoAtIndex(int index) {
    return tables_->themeDecor.find(index);
}

void GameData::fnThemeFixingDecoCreate(std::string_view parentFileName, Node* parent) {
    // `attachTo` takes a reference, so a null parent has to be stopped here; nothing is attached
    // then.
    if (parent) tables_->themeDecor.attachTo(*parent, parentFileName);
}

void GameData::fnThemeFixingDecoShow(int index) {
    tables_->themeDecor.reveal(index);
}

void GameData::fnThemeFixingDecoImgDestroy() {
    tables_->themeDecor.removePictures();
}

// Can be const although `tables_` is used, because a const `unique_ptr` still gives access to a
// non-const object. The compiler therefore does not stop a const method of this class from
// changing a table.
std::string GameData::fnCreateFIshSaveData() const {
    return writeTankSave(tables_->fish);
}

// A second load on the same rows would double the placed fish: 3 in a tank would become 6.
void GameData::fnLoadFishSaveData(std::string_view text) {
    readTankSave(text, tables_->fish);
}

std::string GameData::fnCreateDecoSaveData() const {
    return writeTankSave(tables_->decos);
}

void GameData::fnLoadDecoSaveData(std::string_view text) {
    readTankSave(text, tables_->decos);
}

// Call this after `fnLoadFishSaveData`, since it works from the placed fish that the loading fills
// in. It covers only the theme that is current at the time of the call, and fish placed in other
// themes stay out of the tank.
void GameData::fnAquariumInFish() {
    tables_->fish.stockTank();
}

void GameData::fnAquariumDeco() {
    tables_->decos.stockTank();
}

const tagPUZZLEGAMEINFO* GameData::fnFindPuzzleGameInfoAtIndex(eGAME_NAME game) {
    return tables_->puzzle.gameAtIndex(game);
}

const tagPUZZLEGAMEINFO* GameData::fnFindPuzzleGameInfoAtSortIndex(int sortIndex) {
    return tables_->puzzle.gameAtSortIndex(sortIndex);
}

const tagPUZZLEGAMEINFO* GameData::fnFindPuzzleGameNextGame(eGAME_NAME game) {
    return tables_->puzzle.gameOpenedBy(game);
}

int GameData::fnPuzzleGameInfoDataCount() {
    return tables_->puzzle.gameCount();
}

const tagPUZZLEHARDINFO* GameData::fnGetPuzzleHardInfo(eGAME_NAME game, int stage) {
    return tables_->puzzle.hardStage(game, stage);
}

int GameData::fnCurrentLevel(int experience) {
    return tables_->puzzle.levelFor(experience);
}

int GameData::fnPuzzleClearCoinValueAtStageNumber(int stageCount) {
    return tables_->puzzle.clearCoinValue(stageCount);
}

int GameData::fnTreasureBoxRewardADSCoinVlew() {
    return tables_->puzzle.chestAdCoins();
}

std::vector<const tagATTENDANCEDATA*> GameData::fnGetAttendaceData(int day) {
    return tables_->attendance.weekOf(day);
}

void GameData::fnAchievementRead() {
    // The returned rows are dropped, as the caller wants only the table to be read.
    tables_->achievements.all();
}

std::vector<tagACHIEVEMENTDATA*> GameData::fnGetAchievementData() {
    // The pointers lead to the table's own rows and are not const, so a caller can change an
    // achievement through them.
    return allRows(tables_->achievements.all());
}

int GameData::fnGatAchievementCount(eACHIEVEMENT_TYPE kind) {
    return tables_->achievements.progress(kind);
}

void GameData::fnMarketAchievementSetting(std::string_view unlockedIdentifiers) {
    tables_->achievements.markReported(unlockedIdentifiers);
}

void GameData::fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND kind) {
    tables_->achievements.reportEarned(kind);
}

const tagROULETTE_DATA* GameData::fnGetRouletteRewardImgFileName(int sector) {
    return tables_->roulette.sector(sector);
}

const tagROULETTE_DATA* GameData::fnRouletteRandonRewardInfo() {
    return tables_->roulette.spin();
}

int GameData::Get_RouletteValue(eROULETTE_REWARD_TYPE type) {
    return tables_->roulette.valueOf(type);
}

void GameData::fnSetCurrentEventInfo() {
    tables_->announcements.pickCreatureOfTheWeek();
}

bool GameData::fnCurrentEventCheck(const Fish* fish) const {
    // The null test must come first, because `fish->kind` is read right after it; a null fish is
    // simply not the creature of the week. The match is by kind, so colour and size play no part.
    return fish && tables_->announcements.isFishOfTheWeek(fish->kind);
}

std::vector<const tagNEWSDATA*> GameData::fnGetNewsData() {
    // Unlike the achievements above, the news rows are handed out as pointers to const, for
    // reading only.
    return allRows(tables_->announcements.news());
}

int GameData::fnGetNewsVersion() {
    return tables_->announcements.newsVersion();
}

}  // namespace shoalkin
