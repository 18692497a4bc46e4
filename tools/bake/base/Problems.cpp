/*
 * Collects messages under a lock and hands out a sorted copy without repeats, so the report does
 * not depend on which thread came first.
 */
#include "tools/bake/base/Problems.h"

#include <algorithm>

namespace bake {

std::string Place::text() const {
    return line > 0 ? file + ":" + std::to_string(line) : file;
}

void Problems::add(std::string line) {
    const std::scoped_lock lock(mutex_);
    lines_.push_back(std::move(line));
}

std::vector<std::string> Problems::lines() const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> sorted = lines_;
    // Sorted as text, so 'a:10' comes before 'a:2'. The removal of repeats below needs equal lines
    // to be neighbours.
    std::ranges::sort(sorted);
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

}  // namespace bake
