#pragma once

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

// A line of a source file. Line 0 stands for the file as a whole.
struct Place {
    std::string file;
    int line = 0;

    std::string text() const;
};

// A mistake in a source, as "file:line: what is wrong".
class SourceError : public std::runtime_error {
public:
    SourceError(const Place& place, const std::string& message) : runtime_error(place.text() + ": " + message) {}
};

// A mistake found by code that does not know where its input was written. A caller turns it into a SourceError.
class ValueError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Gathers mistakes from any thread, so that one run reports them all.
class Problems {
public:
    void add(const Place& place, const std::string& message) { add(SourceError(place, message).what()); }
    void add(std::string line);

    // Runs `work`, and notes what it throws.
    template <class Work>
    void attempt(Work&& work) {
        try {
            work();
        } catch (const std::exception& error) {
            add(error.what());
        }
    }

    // Sorted, and each only once.
    std::vector<std::string> lines() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace bake
