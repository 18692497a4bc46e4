#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

bool logVerbose = false;
std::function<void(LogLevel, std::string_view)> logSink;

std::string formatList(const char* format, std::va_list arguments) {
    std::va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    std::string text(length > 0 ? length : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

void write(LogLevel level, const std::string& line) {
    if (logSink) return logSink(level, line);
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

void logInfo(const char* format, ...) {
    if (!logVerbose) return;
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Info, formatList(format, arguments));
    va_end(arguments);
}

void logError(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Error, formatList(format, arguments));
    va_end(arguments);
}

void setLogVerbose(bool verbose) {
    logVerbose = verbose;
}

void setLogSink(std::function<void(LogLevel, std::string_view)> sink) {
    logSink = std::move(sink);
}

std::string stringf(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = formatList(format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace engine
