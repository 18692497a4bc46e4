#pragma once

// Which guides the player has had. The store is asked again for those not yet seen, since a cloud copy may
// have been written into it meanwhile.

#include <bitset>

#include "engine/core/Log.h"
#include "engine/services/Settings.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {

class SeenGuides {
public:
    bool has(eGUIDE_KIND kind) const { return inThisRun_[kind] || settings().getBool(keyOf(kind)); }
    void addForThisRun(eGUIDE_KIND kind) { inThisRun_[kind] = true; }
    void addForGood(eGUIDE_KIND kind) {
        addForThisRun(kind);
        settings().setBool(keyOf(kind), true);
        settings().flush();
    }

private:
    static std::string keyOf(eGUIDE_KIND kind) { return stringf("guide%02d", kind); }

    std::bitset<eGUIDE_KIND_NONE> inThisRun_;
};

}  // namespace shoalkin
