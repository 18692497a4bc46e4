#pragma once

// The reminders that the host shows while the game is closed: one at noon on each of the coming days.
namespace shoalkin::local_notifications {

// Does nothing while the player's notice option is off.
void schedule();
void cancel();

}  // namespace shoalkin::local_notifications
