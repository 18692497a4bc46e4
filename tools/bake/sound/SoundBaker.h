#pragma once

#include <string>
#include <vector>

// The front of the synthesiser: turns one ".sound" source, which holds effect recipes or a music score, into
// Ogg Vorbis files. It touches no files and keeps no state, so sources can be baked in parallel, and the same text
// always gives the same bytes.
namespace bake::sound {

// The instruments that every source may play, relative to the content folder.
inline constexpr const char* kInstrumentsPath = "sounds/shared.instruments";

struct SourceText {
    std::string path;  // named in error messages
    std::string text;
};

struct BakedSound {
    std::string assetPath;  // such as "sound/Button.ogg"
    std::string bytes;
};

// Throws std::runtime_error with "path:line: what is wrong" for a mistake in either text.
std::vector<BakedSound> bakeSounds(const SourceText& source, const SourceText& instruments);

}  // namespace bake::sound
