#pragma once

#include <string>
#include <string_view>

// The two strings that keep the player's fish and decorations between runs. Each is a list of entries
// "kind!holdings", joined by "^", one for every row of its table; a record writes and reads its own holdings.
// They hold only numbers and separators, never the "(" and "_" that structure the cloud-save string.
namespace shoalkin {

class DecoTable;
class FishTable;

std::string writeTankSave(const FishTable& fish);
std::string writeTankSave(const DecoTable& decos);

// What does not parse, and kinds that the table lacks, are skipped.
void readTankSave(std::string_view text, FishTable& fish);
void readTankSave(std::string_view text, DecoTable& decos);

// `fresh`, followed by the entries of `stored` for kinds that `fresh` does not mention. Storing this instead of
// `fresh` keeps a damaged table from costing the player their creatures.
std::string withUnlistedKinds(std::string_view fresh, std::string_view stored);

}  // namespace shoalkin
