#pragma once

#include <string>
#include <string_view>

namespace engine {

// The player's key/value store. An absent key reads as false, 0 or ""; a bool reads as the int 0 or 1;
// reads see unflushed writes. All that one frame flushes is stored whole or not at all.
class Settings {
public:
    virtual ~Settings() = default;

    virtual bool contains(std::string_view key) const = 0;
    virtual int getInt(std::string_view key) const = 0;
    virtual std::string getString(std::string_view key) const = 0;
    bool getBool(std::string_view key) const { return getInt(key) != 0; }

    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    void setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }

    // Asks for what has been written to be stored at the end of this frame.
    virtual void flush() = 0;
    // Stores what was flushed, in one transaction. The engine calls this once a frame.
    virtual void commit() = 0;
};

Settings& settings();

}  // namespace engine
