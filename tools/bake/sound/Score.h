#pragma once

#include <map>
#include <string>

#include "tools/bake/sound/Mixer.h"
#include "tools/bake/sound/SourceLine.h"

namespace bake::sound {

class Instrument;
class Orchestra;

// A `music` block read into notes on a time line of beats. It declares tracks and chords, writes sections as rows of
// bars, and ends with the order in which the sections are played.
class Score {
public:
    struct Track {
        const Instrument* instrument;
        Placement placement;
        double strum = 0;  // seconds between the notes of a chord
    };

    struct Stroke {
        std::string track;
        double beat;
        double beats;
        std::vector<double> pitches;
        bool soft;
    };

    Score(const Block& block, const Orchestra& orchestra, double beatsPerBar);

    const Track& track(const std::string& name) const { return tracks_.at(name); }
    const std::vector<Stroke>& strokes() const { return strokes_; }
    double beats() const { return beats_; }

private:
    // The cells of a bar share its time equally.
    struct Bar {
        const SourceLine* line;
        std::vector<std::string> cells;
    };
    using Row = std::vector<Bar>;
    using Section = std::map<std::string, Row>;

    void addTrack(const SourceLine& line, const Orchestra& orchestra);
    void addChord(const SourceLine& line);
    Section& addSection(const SourceLine& line);
    void addBars(Section& section, const SourceLine& line) const;
    void playInOrder(const SourceLine& line);
    void playRow(const std::string& track, const Row& row, const Row& chords);
    const std::vector<double>& chordAt(const Bar& bar, std::size_t cell, std::size_t cells) const;

    double beatsPerBar_;
    double beats_ = 0;
    std::map<std::string, Track> tracks_;
    std::map<std::string, std::vector<double>> chords_;
    std::map<std::string, Section> sections_;
    std::map<std::string, std::string> models_;  // the section that each section is `like`
    std::vector<Stroke> strokes_;
};

}  // namespace bake::sound
