/*
 * Reads the kit's outlines and patterns from text files, one file for each group of stencils.
 * readStencils goes through the lines, adds an empty stencil for each name, and lets readRow fill
 * the drawings of that band row by row. Drawings of the wrong size or number end in a SourceError
 * that names the place.
 */
#include "tools/campaign/generator/Kit.h"

#include <span>

#include "tools/bake/base/Disk.h"
#include "tools/bake/base/Problems.h"
#include "tools/bake/base/Strings.h"

namespace campaign {
namespace {

using shoalkin::kBoardSize;

int depthOf(char mark) {
    if (mark == '.') return 0;
    // Digits from 1 to 4 give the depth, and any other mark but a dot counts as 1.
    return mark >= '1' && mark <= '4' ? mark - '0' : 1;
}

void readRow(std::span<Stencil> band, int y, const std::vector<std::string>& words, const bake::Place& place) {
    if (words.size() != band.size()) throw bake::SourceError(place, "each name needs one drawing below it");
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].size() != kBoardSize) throw bake::SourceError(place, "a drawing is nine cells wide");
        for (int x = 0; x < kBoardSize; ++x) band[i].depth[{x, y}] = depthOf(words[i][x]);
    }
}

// A line of names is followed by their drawings, side by side on the next nine lines.
Stencils readStencils(const std::string& path) {
    Stencils stencils;
    std::size_t bandStart = 0;
    int rowsLeft = 0;
    bake::Place place{path};
    // A file that cannot be read counts as empty, and so ends in the error below.
    for (const std::string& line : bake::splitLines(bake::readFile(path).value_or(""))) {
        ++place.line;
        const std::vector<std::string> words = bake::splitWords(line);
        if (words.empty() || line.starts_with('#')) continue;
        if (rowsLeft > 0) {
            // Rows are counted down, so the first line drawn is y = 8 and the last is y = 0.
            readRow(std::span(stencils).subspan(bandStart), --rowsLeft, words, place);
            continue;
        }
        bandStart = stencils.size();
        rowsLeft = kBoardSize;
        for (const std::string& name : words) stencils.push_back({name, {}});
    }
    if (stencils.empty() || rowsLeft > 0) throw bake::SourceError(place, "drawings are missing");
    return stencils;
}

}  // namespace

Kit Kit::load(const std::string& folder) {
    const auto read = [&](const char* name) { return readStencils(folder + "/" + name + ".txt"); };
    // The groups are told apart only by their position here.
    return {read("shapes"), read("twins"), read("rooms"), read("fields"), read("walls"), read("spots"), read("pads")};
}

}  // namespace campaign
