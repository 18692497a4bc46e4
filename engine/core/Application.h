#pragma once

namespace engine {

// What a backend tells the game about the life of the program.
class Application {
public:
    virtual ~Application() = default;

    // Sets the design size and runs the first scene. False stops the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
