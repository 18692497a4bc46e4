/*
 * Getters answer from values_, which the setters change at once, while written_ gathers the keys
 * touched since the last commit that went through. A commit does nothing until flush has been
 * called. It then hands save only the keys whose value differs from committed_.
 */
#include "engine/storage/MemorySettings.h"

#include <charconv>

namespace engine {

bool MemorySettings::contains(std::string_view key) const {
    return values_.contains(key);
}

int MemorySettings::getInt(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return 0;
    if (const int* number = std::get_if<int>(&found->second)) return *number;

    // Text is read as far as it is a number: "12abc" gives 12, and "abc" or a number too large for
    // an int leaves 0.
    const auto& text = std::get<std::string>(found->second);
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string MemorySettings::getString(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return {};
    const int* number = std::get_if<int>(&found->second);
    return number ? std::to_string(*number) : std::get<std::string>(found->second);
}

void MemorySettings::setInt(std::string_view key, int value) {
    set(key, value);
}

void MemorySettings::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void MemorySettings::commit() {
    if (!flushed_) return;
    if (const SettingValues changed = changes(); !changed.empty()) {
        // A failed save leaves flushed_ and written_ as they were, so the next commit tries again
        // and takes in later writes too.
        if (!save(changed)) return;
        for (const auto& [key, value] : changed) committed_[key] = value;
        ++transactionCount_;
    }
    written_.clear();
    flushed_ = false;
}

void MemorySettings::load(SettingValues values) {
    values_ = values;
    committed_ = std::move(values);
    written_.clear();
    flushed_ = false;
}

void MemorySettings::set(std::string_view key, SettingValue value) {
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    written_.emplace(key);
}

SettingValues MemorySettings::changes() const {
    SettingValues changed;
    for (const std::string& key : written_) {
        const SettingValue& value = values_.at(key);
        const auto before = committed_.find(key);
        // A key set from 1 to 2 and back to 1 is in written_ but needs no saving.
        if (before == committed_.end() || before->second != value) changed.emplace(key, value);
    }
    return changed;
}

}  // namespace engine
