#pragma once

#include <array>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/services/Settings.h"
#include "game/Engine.h"
#include "game/core/user/SettingsKeys.h"

namespace shoalkin {

// An int, bool or string that lives in the settings store and has a copy in memory. The two may differ on purpose: a
// reward is stored at once, while the counter on screen keeps the old value until the reward's icon has landed.
template <class T>
class Setting {
public:
    explicit Setting(const char* key) : key_(key) {}

    // The copy in memory.
    const T& get() const { return value_; }
    void set(T value) { value_ = std::move(value); }

    // The store.
    T stored() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return settings().getString(key_);
        } else {
            return static_cast<T>(settings().getInt(key_));
        }
    }
    void storeOnly(const T& value) const {
        if constexpr (std::is_same_v<T, std::string>) {
            settings().setString(key_, value);
        } else {
            settings().setInt(key_, value);
        }
        settings().flush();
    }

    // Both.
    const T& load() { return value_ = stored(); }
    void save() const { storeOnly(value_); }
    void store(T value) {
        set(std::move(value));
        save();
    }

private:
    const char* key_;
    T value_{};
};

// One setting for each of the three items or boosters.
template <class T>
class SettingTriple {
public:
    explicit SettingTriple(const key::Triple& keys)
        : settings_{Setting<T>(keys[0]), Setting<T>(keys[1]), Setting<T>(keys[2])} {}

    static constexpr bool has(int number) { return number >= 1 && number <= 3; }

    // `number` is 1, 2 or 3.
    Setting<T>& operator[](int number) { return settings_[static_cast<std::size_t>(number - 1)]; }
    const Setting<T>& operator[](int number) const { return settings_[static_cast<std::size_t>(number - 1)]; }

    // Zero or false for any other number.
    T get(int number) const { return has(number) ? (*this)[number].get() : T{}; }

    void load() {
        for (Setting<T>& setting : settings_) setting.load();
    }

private:
    std::array<Setting<T>, 3> settings_;
};

void loadAll(auto&... loadables) {
    (loadables.load(), ...);
}

}  // namespace shoalkin
