#pragma once

#include <string>
#include <vector>

namespace shoalkin {

// The two small tables that the board and the level popups read: the board's script texts, with the
// font that goes with them, and which stages are hard. They are read once for the whole run.
class BoardResources {
public:
    static BoardResources& getShareBoardResources();

    // With `load`, the script is the Korean one, whatever the player's language.
    void InitForPuzzlePlay_Language(bool load);
    // False when the file is missing or empty.
    bool CSV_ReadScriptInfo_Map(const std::string& path);

    const char* getBold_Font() const;
    // Counts from 1. Null when there is no such text.
    const char* getText_at_Index(int index) const;
    // Counts from 1. A stage beyond the table is not hard.
    bool getMapIndex_Hard(int stage) const;

private:
    std::string scriptLanguage_;
    std::vector<std::string> scriptTexts_;
    std::vector<bool> hardStages_;
};

}  // namespace shoalkin
