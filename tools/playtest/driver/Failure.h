// Thrown when the game does not do what a scenario, bot or test expects of it, or a scenario cannot be read.
#pragma once

#include <stdexcept>

namespace playtest {

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace playtest
