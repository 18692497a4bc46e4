/*
 * Passes each input from libFuzzer on to `fuzz`, with the engine's log thrown away.
 */
#include <cstdint>

#include "engine/core/Log.h"
#include "tests/fuzz/Fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
