/*
 * Converts the fish and decoration tables to save strings and back. The same two templates serve
 * both kinds of table: write() pairs each record's kind with the text its own save method returns,
 * and read() hands each entry's text to the record of that kind. Between them stands a list of
 * entries, which withUnlistedKinds() also uses to merge two strings without looking inside the
 * holdings.
 */
#include "game/core/data/TankSave.h"

#include <set>

#include "game/core/data/DecoTable.h"
#include "game/core/data/FishTable.h"
#include "game/core/data/Tokens.h"

namespace shoalkin {
namespace {

struct Entry {
    int kind;
    std::string holdings;
};

// "3!12^4" gives one entry, kind 3 with holdings "12", because "4" has no second field. Fields
// after the second are ignored.
std::vector<Entry> parseEntries(std::string_view text) {
    std::vector<Entry> entries;
    for (const std::string_view entry : splitNonEmpty(text, '^')) {
        const auto fields = splitNonEmpty(entry, '!');
        if (fields.size() >= 2) entries.push_back({leadingInt(fields[0]), std::string(fields[1])});
    }
    return entries;
}

std::string joinEntries(const std::vector<Entry>& entries) {
    std::vector<std::string> pieces;
    pieces.reserve(entries.size());
    for (const Entry& entry : entries) pieces.push_back(std::to_string(entry.kind) + '!' + entry.holdings);
    return join(pieces, '^');
}

// The save method is passed as a member pointer because fish and decorations name theirs
// differently.
template <class Creature>
std::string write(const std::vector<Creature>& creatures, std::string (Creature::*holdings)() const) {
    std::vector<Entry> entries;
    entries.reserve(creatures.size());
    for (const Creature& creature : creatures) entries.push_back({creature.kind, (creature.*holdings)()});
    return joinEntries(entries);
}

template <class CreatureTable>
void read(std::string_view text, CreatureTable& table) {
    for (const Entry& entry : parseEntries(text)) {
        if (auto* creature = table.ofKind(entry.kind)) creature->fnLoadInfo(entry.holdings);
    }
}

}  // namespace

std::string writeTankSave(const FishTable& fish) {
    return write(fish.loaded(), &tagAQUARIUMFISHDATA::fnSaveInfo);
}

std::string writeTankSave(const DecoTable& decos) {
    return write(decos.loaded(), &tagAQUARIUMDECODATA::fnSaveData);
}

void readTankSave(std::string_view text, FishTable& fish) {
    read(text, fish);
}

void readTankSave(std::string_view text, DecoTable& decos) {
    read(text, decos);
}

// With "1!5" as `fresh` and "1!9^2!7" as `stored`, the result is "1!5^2!7": the fresh entry wins
// for kind 1, and kind 2 is carried over.
std::string withUnlistedKinds(std::string_view fresh, std::string_view stored) {
    std::vector<Entry> entries = parseEntries(fresh);
    std::set<int> listed;
    for (const Entry& entry : entries) listed.insert(entry.kind);
    for (Entry& entry : parseEntries(stored)) {
        // insert() reports true only for a kind not seen before, which also drops repeats within
        // `stored`.
        if (listed.insert(entry.kind).second) entries.push_back(std::move(entry));
    }
    return joinEntries(entries);
}

}  // namespace shoalkin
