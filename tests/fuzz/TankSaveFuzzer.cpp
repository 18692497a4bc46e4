// Launches with the input stored as both of the tank's save strings.
#include "tests/fuzz/Fuzzer.h"
#include "tests/support/DataRig.h"

namespace {

using namespace shoalkin;

// Writes both saves to the store and returns the two cloud strings in one, so that a single
// comparison covers fish and decorations.
std::string saveTank() {
    userData().fnAquariumFishSave();
    userData().fnAquariumDecoSave();
    return gameData().fnCreateFIshSaveData() + '|' + gameData().fnCreateDecoSaveData();
}

}  // namespace

void fuzz(std::string_view input) {
    DataRig rig;
    rig.table("aquarium_fish", "kind\n1\n4\n");
    rig.table("aquarium_deco", "Kind\n1\n4\n");
    rig.store.setString("AquariumFIsh", input);
    rig.store.setString("AquariumDeco", input);
    userData();
    gameData().fnAquariumInFish();
    gameData().fnAquariumDeco();
    gameData().fnGatAchievementCount(eACHIEVEMENT_TYPE_FISH);
    gameData().fnGatAchievementCount(eACHIEVEMENT_TYPE_DECO);

    // The first save may tidy the input up, so it is the reference for the second, not the input
    // itself.
    const std::string saved = saveTank();
    // find_first_of() looks for either character, not for the pair.
    require(saved.find_first_of("(_") == std::string::npos, "the holdings fit into a cloud token");
    rig.relaunch();
    require(saveTank() == saved, "what was saved comes back unchanged");
}
