// Fills a device's store, before the launch, with a player for whom nothing comes up unasked.
#pragma once

namespace playtest {

class Session;

// Someone who has been here before today, has finished the tutorial and has seen the aquarium's guides.
void makeReturningPlayer(Session& game);

void storeClears(Session& game, int stages);

}  // namespace playtest
