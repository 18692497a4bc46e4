/*
 * Parses the text of a stage into a `StageSource`, together with the line numbers that later
 * complaints refer to. `StageReader` takes the lines in order and hands each to a method by its
 * first word; grid lines then consume the nine rows after them. Spawners and uncounted targets are
 * only noted on the way, because they depend on the finished map, and are settled after the last
 * line. The small parsers at the top throw a `ValueError` without a position, and `read` turns it
 * into a `SourceError` at the current line.
 */
#include <algorithm>

#include <fmt/core.h>

#include "tools/bake/base/Strings.h"
#include "tools/bake/stages/AreaSurvey.h"
#include "tools/bake/stages/Legend.h"
#include "tools/bake/stages/StageSource.h"

namespace bake {
namespace {

using namespace shoalkin;
using Words = std::span<const std::string>;

// The message in `weightsOf` spells this number out, so the two must change together.
constexpr size_t kMostDropWeights = 5;

int integer(std::string_view word) {
    if (const auto value = parseInteger(word)) return *value;
    throw ValueError(fmt::format("'{}' is not a whole number", word));
}

// Unlike splitWords, this leaves the comma of "3,4" alone.
std::vector<std::string> wordsOf(std::string_view line) {
    // Without a '#', `find` gives `npos` and the whole line is kept.
    std::vector<std::string> words = split(replaceAll(std::string(line.substr(0, line.find('#'))), "\t", " "), ' ');
    // Bars are dropped so that they can part grids that stand side by side without counting as
    // cells.
    std::erase_if(words, [](const std::string& word) { return word.empty() || word == "|"; });
    return words;
}

std::pair<int, int> coordinateRange(const std::string& text) {
    const size_t dots = text.find("..");
    // Without dots `substr` takes the whole text, so "4" gives 4 and 4, while "0..8" gives 0 and
    // 8.
    const int first = integer(text.substr(0, dots));
    const int last = dots == text.npos ? first : integer(text.substr(dots + 2));
    // The three tests together keep both ends on the grid, and a reversed range such as "8..0" is
    // refused too.
    if (first < 0 || first > last || last >= kBoardSize) throw ValueError(fmt::format("'{}' is not within 0..8", text));
    return {first, last};
}

// "3,4" is one cell and "0..8,4" a row of them.
std::vector<Cell> cellsOf(Words words) {
    std::vector<Cell> cells;
    for (const std::string& word : words) {
        const std::vector<std::string> halves = split(word, ',');
        if (halves.size() != 2) throw ValueError(fmt::format("'{}' is not x,y", word));
        const auto [left, right] = coordinateRange(halves[0]);
        const auto [bottom, top] = coordinateRange(halves[1]);
        // Goes column by column, and from the bottom within a column. `readLinks` pairs the cells
        // of its two ranges by this order.
        for (int x = left; x <= right; ++x) {
            for (int y = bottom; y <= top; ++y) cells.push_back({x, y});
        }
    }
    return cells;
}

DropWeights weightsOf(Words words) {
    DropWeights weights;
    for (const std::string& word : words) {
        const std::vector<std::string> halves = split(word, ':');
        if (halves.size() != 2) throw ValueError(fmt::format("'{}' is not block:percent", word));
        // A block named twice keeps its last percent, so the limit below counts different blocks.
        weights[blockLegend().valueOf(halves[0])] = integer(halves[1]);
    }
    if (weights.size() > kMostDropWeights) throw ValueError("a spawner takes at most five weights");
    return weights;
}

// A cell has one spawner at most. Naming it again replaces its weights, so a later `spawn` line
// can refine one cell of an earlier "auto". The point and percent lists must grow together, as an
// index into one is used for the other.
void setSpawner(MapData& area, Cell cell, const DropWeights& weights) {
    const size_t index = std::ranges::find(area.CreatePointList, cell) - area.CreatePointList.begin();
    if (index == area.CreatePointList.size()) {
        area.CreatePointList.push_back(cell);
        area.CreatePercentList.emplace_back();
    }
    area.CreatePercentList[index] = weights;
}

const LayerKind* findLayerKind(const std::string& name) {
    const auto found = std::ranges::find(layerKinds(), name, &LayerKind::name);
    return found == layerKinds().end() ? nullptr : &*found;
}

// Good for a single `read`, which moves the stage out at its end.
class StageReader {
public:
    explicit StageReader(const SourceFile& source) : lines_(splitLines(source.text)) {
        stage_.lines.file = source.path;
    }

    StageSource read() {
        // Only the unbroken run of '#' lines at the very top counts as remarks. `line_` is not
        // advanced, and `nextWords` later skips the same lines as empty.
        for (size_t i = 0; i < lines_.size() && lines_[i].starts_with('#'); ++i) {
            stage_.remarks.emplace_back(trim(std::string_view(lines_[i]).substr(1)));
        }
        try {
            for (auto words = nextWords(); !words.empty(); words = nextWords()) readLine(words);
            if (stage_.map.areas.empty()) throw ValueError("the stage has no area");
        } catch (const ValueError& error) {
            // `line_` is the last line that was read, so inside a grid the error points at the
            // faulty row and not at the line that names the grids.
            throw SourceError({stage_.lines.file, line_}, error.what());
        }
        // Both steps wait until here because they need whole areas: headwaters depend on the
        // board, its flow and its links, and on the links of the area before. Neither belongs to
        // the current line, so they stand outside the `try`.
        placeSpawners();
        completeHeader();
        return std::move(stage_);
    }

private:
    // Without cells it stands for all the headwaters, which are known only when the whole area has been read.
    struct SpawnLine {
        // An empty vector is not the same as no vector: "none" gives the first and places nothing,
        // "auto" gives the second.
        std::optional<std::vector<Cell>> cells;
        DropWeights weights;
    };

    // Empty at the end of the file.
    std::vector<std::string> nextWords() {
        while (line_ < std::ssize(lines_)) {
            // The increment comes after the lookup, so `line_` becomes the number, from 1, of the
            // line just returned.
            if (auto words = wordsOf(lines_[line_++]); !words.empty()) return words;
        }
        return {};
    }

    void readLine(Words words) {
        const std::string& keyword = words[0];
        const Words rest = words.subspan(1);
        if (keyword == "area") return beginArea();
        // Gets all the words, because the first is itself the name of a grid.
        if (findLayerKind(keyword)) return readGrids(words);
        if (keyword == "target") return readTarget(rest);
        if (keyword == "preset") return readPreset(rest);
        if (keyword == "spawn") return readSpawn(rest);
        if (keyword == "link") return readLinks(rest);
        if (keyword == "exit") return readExits(rest);
        readSetting(keyword, rest);
    }

    void readSetting(const std::string& keyword, Words values) {
        MapDataLight& header = stage_.map.header;
        // Maps each keyword to the header fields it fills, in the order of its numbers; how many
        // there are also sets how many numbers the line must have.
        const std::map<std::string, std::vector<int*>> settings = {
            {"moves", {&header.Move_Count}},
            {"colours", {&header.Block_Kind_Count}},
            {"stars", {&header.Rank_Score_1, &header.Rank_Score_2, &header.Rank_Score_3}},
            {"balloons", {&header.Use_BalloonPercent}},
            {"coins", {&header.Use_CoinPercent}},
        };
        const auto setting = settings.find(keyword);
        if (setting == settings.end())
            throw ValueError(fmt::format("'{}' does not begin any line of a stage", keyword));
        const std::vector<int*>& fields = setting->second;
        if (values.size() != fields.size())
            throw ValueError(fmt::format("'{}' takes {} number(s)", keyword, fields.size()));
        // One step both records the line and notices a repeat, since `emplace` leaves an existing
        // entry alone.
        if (!stage_.lines.settings.emplace(keyword, line_).second)
            throw ValueError(fmt::format("'{}' is given twice", keyword));
        for (size_t i = 0; i < fields.size(); ++i) *fields[i] = integer(values[i]);
    }

    void readTarget(Words words) {
        MapDataLight& header = stage_.map.header;
        if (words.empty() || words.size() > 2) throw ValueError("a target is a name and a count");
        if (header.TargetType.size() == kMissionSlots) throw ValueError("a stage has at most three targets");
        // Taken before the push, so the size is the slot that this target is about to get. The
        // count of 0 below holds the place until `completeHeader`.
        if (words.size() == 1) uncountedTargets_.push_back(header.TargetType.size());
        header.TargetType.push_back(targetLegend().valueOf(words[0]));
        header.TargetCount.push_back(words.size() == 2 ? integer(words[1]) : 0);
        stage_.lines.targets.push_back(line_);
    }

    void readPreset(Words words) {
        if (words.size() < 2 || !words[0].ends_with(':')) throw ValueError("a preset reads 'preset column: blocks'");
        std::deque<int>& queue = stage_.preset[coordinateRange(withoutSuffix(words[0], ":")).first];
        // Blocks are listed in queue order, and a second line for the same column adds to its end.
        // That is why the size is checked on the queue and not on the line.
        for (const std::string& word : words.subspan(1)) queue.push_back(blockLegend().valueOf(word));
        if (queue.size() > kBoardSize) throw ValueError("a column's preset holds at most nine blocks");
        if (std::ranges::count(queue, map_value::kRandomColour) > 0)
            throw ValueError("a preset holds no random colour");
        // Later preset lines leave the first line number in place and, unlike a repeated setting,
        // are no error.
        stage_.lines.settings.emplace("preset", line_);
    }

    void beginArea() {
        MapData& area = stage_.map.areas.emplace_back();
        // Grids that the source leaves out, and cells off the board, keep these values.
        for (const LayerKind& kind : layerKinds()) (area.*kind.layer).fill(static_cast<std::uint8_t>(kind.blank));
        stage_.lines.areas.push_back(line_);
        // Keeps one list for each area, so that `spawnLines_` and the areas share their indexes.
        spawnLines_.emplace_back();
    }

    MapData& area() {
        // A stage with one area may leave out the `area` line; the first line that needs an area
        // starts it.
        if (stage_.map.areas.empty()) beginArea();
        return stage_.map.areas.back();
    }

    // The named grids stand side by side on the next nine lines.
    void readGrids(Words names) {
        std::vector<const LayerKind*> kinds;
        for (const std::string& name : names) {
            kinds.push_back(findLayerKind(name));
            if (!kinds.back()) throw ValueError(fmt::format("there is no layer '{}'", name));
        }
        MapData& current = area();
        for (int y = kBoardSize - 1; y >= 0; --y) {
            // Blank and comment lines between rows are skipped. At the end of the file this is
            // empty and fails the size check as a row of 0 cells.
            const std::vector<std::string> words = nextWords();
            if (words.size() != kinds.size() * kBoardSize) {
                throw ValueError(
                    fmt::format("row {} has {} cells, not {}", y, words.size(), kinds.size() * kBoardSize));
            }
            for (size_t i = 0; i < words.size(); ++i) {
                // With two grids a row has 18 words; word 11 goes to grid 11 / 9 = 1 at x = 11 % 9
                // = 2.
                readCell(current, *kinds[i / kBoardSize], {static_cast<int>(i % kBoardSize), y}, words[i]);
            }
        }
    }

    static void readCell(MapData& area, const LayerKind& kind, Cell cell, const std::string& word) {
        if (word == kOffBoard) return;
        (area.*kind.layer)[cell] = static_cast<std::uint8_t>(kind.legend.valueOf(word));
        // Only the block grid shapes the board. A "-" there leaves the mask unset, and the other
        // grids do not touch it.
        if (kind.layer == &MapData::BlockLayer) area.BoardMask[cell] = 1;
    }

    void readSpawn(Words words) {
        // Called for its effect: it makes sure that `spawnLines_` has a last entry to add to.
        area();
        const auto with = std::ranges::find(words, "with");
        const Words where(words.begin(), with);
        if (where.empty()) throw ValueError("'spawn' takes cells, 'auto' or 'none'");
        // Without "with" the span is empty, and so are the weights.
        SpawnLine line{.weights = weightsOf({with == words.end() ? with : with + 1, words.end()})};
        // "auto" and "none" are understood only on their own. Beside other words they go to
        // `cellsOf`, which refuses them as not being x,y.
        if (where.size() > 1 || (where[0] != "auto" && where[0] != "none")) line.cells = cellsOf(where);
        if (where[0] == "none") line.cells.emplace();
        spawnLines_.back().push_back(std::move(line));
    }

    void readLinks(Words words) {
        // As a number `onward` is 0 or 1, so adding it to the index below makes the link end in
        // this area or the next. That area need not have been read yet.
        const bool onward = words.size() == 4 && words[2] == "next";
        if ((words.size() != 3 && !onward) || words[1] != ">") throw ValueError("a link reads 'link x,y > x,y'");
        const std::vector<Cell> entries = cellsOf(words.first(1));
        const std::vector<Cell> exits = cellsOf(words.last(1));
        if (entries.size() != exits.size()) throw ValueError("the link's two ends differ in length");
        MapData& current = area();
        const int index = static_cast<int>(stage_.map.areas.size()) - 1;
        // The ends are paired in order: "0..8,0 > 0..8,8" gives nine links, the first from 0,0 to
        // 0,8.
        for (size_t i = 0; i < entries.size(); ++i) {
            current.ConnectPointList.push_back(
                {index, entries[i].x, entries[i].y, index + onward, exits[i].x, exits[i].y});
        }
    }

    void readExits(Words words) { std::ranges::copy(cellsOf(words), std::back_inserter(area().BoxPointList)); }

    void placeSpawners() {
        for (size_t index = 0; index < spawnLines_.size(); ++index) {
            // An area without a `spawn` line is treated as "spawn auto". One with "spawn none" has
            // an entry and so stays without spawners.
            if (spawnLines_[index].empty()) spawnLines_[index].emplace_back();
            for (const SpawnLine& line : spawnLines_[index]) {
                for (const Cell cell : line.cells ? *line.cells : headwaters(stage_.map, index)) {
                    setSpawner(stage_.map.areas[index], cell, line.weights);
                }
            }
        }
    }

    void completeHeader() {
        MapDataLight& header = stage_.map.header;
        for (const size_t slot : uncountedTargets_) {
            const auto placed = placedFor(stage_.map, header.TargetType[slot]);
            // The target's own line is given, since `line_` is at the end of the file by now.
            if (!placed) throw SourceError(stage_.lines.ofTarget(slot), "this target needs a count");
            header.TargetCount[slot] = *placed;
        }
        // Padding has to wait until here: while lines are read, the size of the list tells how
        // many targets were given and which slot is next.
        header.TargetType.resize(kMissionSlots);
        header.TargetCount.resize(kMissionSlots);
        header.Area_Total = static_cast<int>(stage_.map.areas.size());
    }

    std::vector<std::string> lines_;
    // The number of the last line read, from 1.
    int line_ = 0;
    StageSource stage_;
    std::vector<std::vector<SpawnLine>> spawnLines_;
    // Slots in the header's target lists whose count is still to be taken from the map.
    std::vector<size_t> uncountedTargets_;
};

}  // namespace

StageSource readStage(const SourceFile& source) {
    return StageReader(source).read();
}

}  // namespace bake
