/*
 * Tracks a state for each listed id and turns it into a visible or hidden dot. `build` asks the
 * lister for the ids and lays the stored states over them; `show` builds on demand, while `touch`
 * and `hasNew` see only markers that already exist. `show` moves an unseen thing to new, `touch`
 * moves it to touched, and both save at once.
 */
#include "game/core/user/RedDotList.h"

#include "engine/scene/Node.h"
#include "engine/services/Settings.h"
#include "game/core/data/GameData.h"
#include "game/core/data/Table.h"
#include "game/core/data/Tokens.h"
#include "game/core/user/SettingsKeys.h"

namespace shoalkin {
namespace {

template <class Creature>
std::vector<int> kindsInListOrder(int rowCount, Creature* (GameData::*atSortIndex)(int)) {
    std::vector<int> kinds;
    for (int sortIndex = 1; sortIndex <= rowCount; ++sortIndex) {
        // Sort indices run from 1 to the row count inclusive, and an index without a row is
        // skipped.
        if (const Creature* creature = (gameData().*atSortIndex)(sortIndex)) kinds.push_back(creature->kind);
    }
    return kinds;
}

std::vector<int> fishKinds() {
    return kindsInListOrder(gameData().fnAquariumFishDataSize(GameData::kAllFish),
                            &GameData::fnFindAquariumFishDataAtSortIndex);
}

std::vector<int> decoKinds() {
    return kindsInListOrder(gameData().fnAquariumDecoDataSize(), &GameData::fnFindAquariumDecoDataAtSortIndex);
}

std::vector<int> themesThatOpen() {
    std::vector<int> themes;
    for (const tagAQUARIUMBGDATA* theme : gameData().fnGetAquariumThemeData()) {
        if (theme->limitLevel != tagAQUARIUMBGDATA::kNeverOpens) themes.push_back(theme->index);
    }
    return themes;
}

}  // namespace

RedDotList RedDotList::ofFish() {
    return {key::kFishRedDots, fishKinds};
}

RedDotList RedDotList::ofDecos() {
    return {key::kDecoRedDots, decoKinds};
}

RedDotList RedDotList::ofThemes() {
    return {key::kThemeRedDots, themesThatOpen};
}

void RedDotList::build() {
    if (!markers_.empty()) return;
    for (const int id : listIds_()) markers_.emplace_back().id = id;

    const std::string stored = settings().getString(key_);
    // With ids 3 and 4 listed, "3@1!9@2" makes 3 new, leaves 4 unseen and ignores 9, which the
    // next save then drops.
    for (const std::string_view entry : splitNonEmpty(stored, '!')) {
        const std::vector<int> fields = splitInts(entry, '@');
        if (fields.size() < 2) continue;
        if (Marker* marker = findRow(markers_, &Marker::id, fields[0])) marker->state = static_cast<State>(fields[1]);
    }
}

void RedDotList::save() const {
    if (markers_.empty()) return;  // Not built yet: the stored states still hold.
    std::vector<std::string> entries;
    for (const Marker& marker : markers_) entries.push_back(joinInts({marker.id, static_cast<int>(marker.state)}, '@'));
    settings().setString(key_, join(entries, '!'));
    settings().flush();
}

void RedDotList::show(int id, Node* dot) {
    build();
    Marker* marker = findRow(markers_, &Marker::id, id);
    if (!marker) return;
    if (marker->state == State::Unseen) {
        // Recorded before the null check below, so a thing becomes new even when there is no node
        // to show it on.
        marker->state = State::New;
        save();
    }
    if (!dot) return;
    marker->dot = dot;
    dot->setVisible(marker->state == State::New);
}

void RedDotList::touch(int id, bool hideDot) {
    for (Marker& marker : markers_) {
        if (marker.id != id) continue;
        // Without `hideDot` the node stays as it is, though a later `show` will hide the dot.
        if (hideDot && marker.dot) marker.dot->setVisible(false);
        marker.state = State::Touched;
        save();
    }
}

void RedDotList::forgetDots() {
    for (Marker& marker : markers_) marker.dot.reset();
}

bool RedDotList::hasNew() const {
    // False until `build` has run, whatever the store holds.
    return findRow(markers_, &Marker::state, State::New) != nullptr;
}

}  // namespace shoalkin
