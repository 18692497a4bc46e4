#pragma once

namespace shoalkin {

// Says which object answers each port, and how each popup and HUD is made. It makes none of them.
// Called once a run, before anything else; a test may then connect a port of its own over it.
void wireGame();

}  // namespace shoalkin
