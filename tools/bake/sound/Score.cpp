/*
 * Reads a music block from top to bottom and turns it into strokes timed in beats. Track, chord
 * and section lines fill maps by name, rows of bars go to the section opened last, and an order
 * line plays sections at once from what has been read so far. Tracks must therefore stand above
 * the rows that use them, and chords and sections above the order. Bars keep pointers to their
 * source lines for error messages, so the block must stay in place while it is read.
 */
#include "tools/bake/sound/Score.h"

#include <sstream>

#include "tools/bake/sound/Instrument.h"

namespace bake::sound {
namespace {

const std::string kChordRow = "chords";
constexpr double kDrumHertz = 440;

// Reads a cell such as "E5", "3+4+5" or "x": notes, tones of the chord, or a drum beat.
std::vector<double> pitchesOf(const std::string& cell, const std::vector<double>& chord, const SourceLine& line) {
    std::vector<double> pitches;
    std::istringstream names(cell);
    for (std::string name; std::getline(names, name, '+');) {
        if (name == "x") {
            pitches.push_back(kDrumHertz);
        } else if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
            // Tones count from 1, so "3" takes the chord's third pitch, and a digit beyond the
            // chord's size is an error.
            const double tone = line.number(name, 1, static_cast<double>(chord.size()));
            pitches.push_back(chord[static_cast<std::size_t>(tone) - 1]);
        } else {
            pitches.push_back(line.pitch(name));
        }
    }
    return pitches;
}

template <typename Value>
Value& define(std::map<std::string, Value>& names, const SourceLine& line) {
    // An existing entry is left untouched by `try_emplace`, which is how a second definition shows
    // itself.
    const auto [entry, isNew] = names.try_emplace(line.word(1, "a name"));
    if (!isNew) line.fail("'" + entry->first + "' is defined twice");
    return entry->second;
}

}  // namespace

Score::Score(const Block& block, const Orchestra& orchestra, double beatsPerBar) : beatsPerBar_(beatsPerBar) {
    Section* section = nullptr;
    for (const SourceLine& line : block.body) {
        const std::string& keyword = line.word(0, "a keyword");
        // Reading with no known settings rejects any `name=value` on the line; only tracks take
        // settings, and they read their own.
        if (keyword != "track") line.read({});

        if (keyword == "track") {
            addTrack(line, orchestra);
        } else if (keyword == "chord") {
            addChord(line);
        } else if (keyword == "section") {
            // Map entries stay where they are when others are added, so this pointer outlives
            // later sections.
            section = &addSection(line);
        } else if (keyword == "order") {
            playInOrder(line);
        } else if (section) {
            addBars(*section, line);
        } else {
            line.fail("expected 'track', 'chord', 'section' or 'order'");
        }
    }
    if (strokes_.empty()) block.head.fail("the music plays nothing; it needs an 'order' of sections");
}

void Score::addTrack(const SourceLine& line, const Orchestra& orchestra) {
    Track& track = define(tracks_, line);
    // Only a pointer is kept, so the orchestra must outlive the score.
    track.instrument = &orchestra.named(line, 2);
    line.read({
        {"gain", track.placement.gain, -60, 20},
        {"pan", track.placement.pan, -1, 1},
        {"room", track.placement.room, 0, 1},
        {"echo", track.placement.echo, 0, 0.8},
        {"strum", track.strum, 0, 0.5},
    });
}

void Score::addChord(const SourceLine& line) {
    std::vector<double>& chord = define(chords_, line);
    for (std::size_t index = 2; index < line.words().size(); ++index) chord.push_back(line.pitch(line.words()[index]));
}

Score::Section& Score::addSection(const SourceLine& line) {
    if (line.words().size() > 2) {
        if (line.words()[2] != "like") line.fail("expected 'like'");
        const std::string& model = line.word(3, "a section");
        // The model must already exist, so a chain of models always leads back to earlier sections
        // and cannot form a circle.
        if (!sections_.contains(model)) line.fail("unknown section '" + model + "'");
        models_[line.words()[1]] = model;
    }
    return define(sections_, line);
}

void Score::addBars(Section& section, const SourceLine& line) const {
    const std::string& track = line.words().front();
    if (track != kChordRow && !tracks_.contains(track)) line.fail("unknown track '" + track + "'");

    // A further line for the same track appends its bars to the row.
    Row& row = section[track];
    Bar bar{&line, {}};
    const auto closeBar = [&] {
        if (bar.cells.empty()) line.fail("a bar is empty; write '.' for a rest");
        // Cells must last a whole number of twelfths of a beat: a bar of 4 beats has 48, so 3, 8
        // or 16 cells fit and 5 do not.
        if (static_cast<std::size_t>(beatsPerBar_ * 12) % bar.cells.size() != 0) {
            line.fail("a bar of " + std::to_string(bar.cells.size()) + " cells does not fit the beat");
        }
        row.push_back(bar);
        bar.cells.clear();
    };
    for (std::size_t index = 1; index < line.words().size(); ++index) {
        const std::string& cell = line.words()[index];
        if (cell == "|") {
            closeBar();
        } else {
            bar.cells.push_back(cell);
        }
    }
    // The last bar has no "|" after it; a line that ends in one fails here as an empty bar.
    closeBar();
}

void Score::playInOrder(const SourceLine& line) {
    for (std::size_t index = 1; index < line.words().size(); ++index) {
        const std::string& name = line.words()[index];
        if (!sections_.contains(name)) line.fail("unknown section '" + name + "'");

        Section section = sections_.at(name);
        for (auto model = models_.find(name); model != models_.end(); model = models_.find(model->second)) {
            // Merging adds only the rows that are still lacking, so a section's own rows win over
            // its model's, and a nearer model's over a farther one's. It takes rows out of its
            // source, hence the temporary copy.
            section.merge(Section(sections_.at(model->second)));
        }
        // The chord row, own or inherited, is taken out so that it isn't played as a track.
        const auto chords = section.extract(kChordRow);
        if (!chords) line.fail("the section '" + name + "' has no chords");
        for (const auto& [track, row] : section) playRow(track, row, chords.mapped());
        // Every row of the section starts at the old `beats_`, so it moves on only after all have
        // been played.
        beats_ += static_cast<double>(chords.mapped().size()) * beatsPerBar_;
    }
}

// The chords set a section's length, and a shorter row repeats to fill it.
void Score::playRow(const std::string& track, const Row& row, const Row& chords) {
    // Over 4 bars of chords a row of 2 plays twice, and a row of 3 is an error.
    if (chords.size() % row.size() != 0) {
        row.back().line->fail(std::to_string(row.size()) + " bars do not fill a section of " +
                              std::to_string(chords.size()));
    }
    // Starting each row silent keeps a leading "-" from lengthening the last stroke of another
    // row. The flag outlasts the bar, so a note can be held across a bar line.
    bool sounding = false;
    for (std::size_t barIndex = 0; barIndex < chords.size(); ++barIndex) {
        const Bar& bar = row[barIndex % row.size()];
        // In a bar of 4 beats, "E5 - . x" gives a stroke of 2 beats at beat 0, a rest, and a
        // stroke of 1 beat at beat 3.
        const double cellBeats = beatsPerBar_ / static_cast<double>(bar.cells.size());
        for (std::size_t index = 0; index < bar.cells.size(); ++index) {
            std::string cell = bar.cells[index];
            if (cell == "-") {
                if (sounding) strokes_.back().beats += cellBeats;
                continue;
            }
            sounding = cell != ".";
            if (!sounding) continue;

            const bool soft = cell.ends_with('\'');
            if (soft) cell.pop_back();
            const double beat =
                beats_ + static_cast<double>(barIndex) * beatsPerBar_ + static_cast<double>(index) * cellBeats;
            // The chord comes from the section's bar, not the row's, so a repeated row follows the
            // harmony. It is looked up for every stroke, even a drum beat, so its name must be
            // known.
            const std::vector<double>& chord = chordAt(chords[barIndex], index, bar.cells.size());
            strokes_.push_back({track, beat, cellBeats, pitchesOf(cell, chord, *bar.line), soft});
        }
    }
}

const std::vector<double>& Score::chordAt(const Bar& bar, std::size_t cell, std::size_t cells) const {
    // Scales the cell's place to the chord bar, rounding down: with 2 chords under 8 cells, cells
    // 0 to 3 take the first and 4 to 7 the second.
    const std::string& name = bar.cells[cell * bar.cells.size() / cells];
    const auto chord = chords_.find(name);
    if (chord == chords_.end()) bar.line->fail("unknown chord '" + name + "'");
    return chord->second;
}

}  // namespace bake::sound
