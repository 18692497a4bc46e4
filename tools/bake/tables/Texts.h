#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "tools/bake/base/Disk.h"
#include "tools/bake/base/Problems.h"

namespace bake {

// The game's texts in every language, merged from the text sources.
class Texts {
public:
    static constexpr const char* kAssetPath = "language/Language.csv";
    static constexpr std::array<std::string_view, 14> kLanguages = {"en", "ko",     "ja", "de",    "fr", "it", "ru",
                                                                    "es", "es_419", "pt", "pt_BR", "zh", "zt", "ar"};

    // Reports an id used twice, a missing or empty translation, and placeholders that differ from the English.
    Texts(const std::vector<SourceFile>& sources, Problems& problems);

    bool has(int id) const { return texts_.contains(id); }
    // The conversions of the text's placeholders, in order: "ds" for "%d of %s".
    std::string placeholdersOf(int id) const;
    std::string bakedTable() const;

private:
    struct Translation {
        std::string text;
        Place place;
    };

    struct Text {
        Place place;
        std::map<std::string, Translation, std::less<>> translations;

        void add(std::string_view line, const Place& place);
        const Translation* in(std::string_view language) const;
        void check(Problems& problems) const;
    };

    void read(const SourceFile& source);

    std::map<int, Text> texts_;
};

}  // namespace bake
