#pragma once

#include <functional>
#include <string>
#include <string_view>

// The log, and formatting for literal formats. Never pass a text from a file as the format.
namespace engine {

enum class LogLevel { Info, Error };

// Costs no formatting while the log is quiet.
[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

// Info lines are dropped unless the log is verbose.
void setLogVerbose(bool verbose);
// An empty sink restores the standard error stream.
void setLogSink(std::function<void(LogLevel, std::string_view)> sink);

[[gnu::format(printf, 1, 2)]] std::string stringf(const char* format, ...);

}  // namespace engine
