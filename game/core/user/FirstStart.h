#pragma once

namespace shoalkin {

// Fills the settings store with what a new player starts with.
void writeFirstStartValues();

}  // namespace shoalkin
