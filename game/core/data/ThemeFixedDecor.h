#pragma once

#include <string_view>

#include "game/core/data/Table.h"
#include "game/core/data/ThemeRecord.h"

namespace shoalkin {

// The decorations fixed to the themes' backgrounds: their table, and their pictures while a tank shows them.
class ThemeFixedDecor {
public:
    ThemeFixedDecor();

    tagTHEMEFIXINGDECO* find(int index);

    // Gives `parent`, a picture made from that file, the decorations that belong on it.
    void attachTo(Node& parent, std::string_view parentFileName);
    void reveal(int index);
    void removePictures();

private:
    Table<tagTHEMEFIXINGDECO> table_;
};

}  // namespace shoalkin
