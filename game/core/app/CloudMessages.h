#pragma once

// Acts on the host's cloud answers a few frames after they came, and tells the player of them.
namespace shoalkin::cloud_messages {

// Once a frame in every state: reloads the game after a load, or reports that the load failed.
void tickLoadAnswers();

// Once a frame on the aquarium screen.
void announceReload();
void tickSaveResult();

}  // namespace shoalkin::cloud_messages
