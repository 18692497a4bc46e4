#include "tools/bake/tables/Texts.h"

#include <algorithm>

#include <fmt/core.h>

#include "tools/bake/base/Strings.h"

namespace bake {
namespace {

constexpr std::string_view kEveryLanguage = "all";

// "%%" is a percent sign, and "%n" the tables' line break.
std::string findPlaceholders(std::string_view text) {
    std::string conversions;
    for (size_t at = 0; (at = text.find('%', at)) != text.npos; ++at) {
        at = text.find_first_not_of("0123456789.", at + 1);
        if (at == text.npos) break;
        if (std::string_view("dsf").find(text[at]) != text.npos) conversions += text[at];
    }
    return conversions;
}

std::string toCell(const std::string& text) {
    const std::string cell = replaceAll(text, "\\n", "%n");
    return cell.find_first_of(",\"") == cell.npos ? cell : '"' + replaceAll(cell, "\"", "\"\"") + '"';
}

}  // namespace

Texts::Texts(const std::vector<SourceFile>& sources, Problems& problems) {
    for (const SourceFile& source : sources) problems.attempt([&] { read(source); });
    for (const auto& [id, text] : texts_) text.check(problems);
}

void Texts::read(const SourceFile& source) {
    Place place{source.path};
    Text* current = nullptr;
    for (const std::string& rawLine : splitLines(source.text)) {
        ++place.line;
        const std::string_view line = trim(rawLine);
        if (line.empty() || line.starts_with('#')) continue;
        if (!line.starts_with('[')) {
            if (!current) throw SourceError(place, "a text begins with its id, as in [12]");
            current->add(line, place);
            continue;
        }
        const auto id = parseInteger(line.substr(1, line.find(']') - 1));
        if (!id) throw SourceError(place, "a text's id is a whole number");
        const auto [entry, isNew] = texts_.emplace(*id, Text{place});
        if (!isNew)
            throw SourceError(place, fmt::format("text {} is also given at {}", *id, entry->second.place.text()));
        current = &entry->second;
    }
}

void Texts::Text::add(std::string_view line, const Place& linePlace) {
    const size_t colon = line.find(':');
    if (colon == line.npos) throw SourceError(linePlace, "a translation reads 'language: text'");
    for (const std::string& language : splitWords(line.substr(0, colon))) {
        if (language != kEveryLanguage && std::ranges::count(kLanguages, language) == 0) {
            throw SourceError(linePlace, fmt::format("there is no language '{}'", language));
        }
        if (!translations.emplace(language, Translation{std::string(trim(line.substr(colon + 1))), linePlace}).second) {
            throw SourceError(linePlace, fmt::format("'{}' is given twice", language));
        }
    }
}

const Texts::Translation* Texts::Text::in(std::string_view language) const {
    auto found = translations.find(language);
    if (found == translations.end()) found = translations.find(kEveryLanguage);
    return found == translations.end() ? nullptr : &found->second;
}

void Texts::Text::check(Problems& problems) const {
    const Translation* english = in("en");
    for (const std::string_view language : kLanguages) {
        const Translation* translation = in(language);
        if (!translation) {
            problems.add(place, fmt::format("the '{}' translation is missing", language));
        } else if (translation->text.empty() || translation->text == "-1") {
            problems.add(translation->place, "the translation is empty");
        } else if (english && findPlaceholders(translation->text) != findPlaceholders(english->text)) {
            problems.add(translation->place, "the placeholders differ from the English ones");
        }
    }
}

std::string Texts::placeholdersOf(int id) const {
    const Translation* english = texts_.at(id).in("en");
    return english ? findPlaceholders(english->text) : "";
}

std::string Texts::bakedTable() const {
    std::string table = "Index";
    for (const std::string_view language : kLanguages) table.append(",").append(language);
    for (const auto& [id, text] : texts_) {
        table += "\r\n" + std::to_string(id);
        for (const std::string_view language : kLanguages) {
            const Translation* translation = text.in(language);
            table += "," + (translation ? toCell(translation->text) : "");
        }
    }
    return table + "\r\n";
}

}  // namespace bake
