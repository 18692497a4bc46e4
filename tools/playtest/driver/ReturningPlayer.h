// Fills a device's store, before the launch, with a player for whom nothing comes up unasked.
#pragma once

namespace playtest {

class Session;

// Someone who has been here before today, has finished the tutorial and is shown no guide.
void makeReturningPlayer(Session& game);

// A guide that is stored as seen is never shown, and a stage that it would hold back starts at once.
void storeGuidesSeen(Session& game, bool seen);

void storeClears(Session& game, int stages);

}  // namespace playtest
