// Collects the log's lines, instead of printing them, for as long as it lives.
#pragma once

#include <string>

#include "engine/core/Log.h"

namespace engine {

struct CapturedLog {
    CapturedLog() {
        setLogSink([this](LogLevel, std::string_view line) { text.append(line).append("\n"); });
    }
    ~CapturedLog() { setLogSink({}); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    std::string text;
};

}  // namespace engine
