/*
 * Hands whoever launches the game a fresh `AppDelegate`, seen as a plain engine application.
 */
#include "game/core/app/Application.h"

#include "game/core/app/AppDelegate.h"

namespace shoalkin {

std::unique_ptr<engine::Application> makeApplication() {
    return std::make_unique<AppDelegate>();
}

}  // namespace shoalkin
