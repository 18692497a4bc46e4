// Runs a fuzz target on the given files and folders. libFuzzer's options are skipped, so one command suits both.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/fuzz/Fuzzer.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::vector<fs::path> inputs;
    for (const std::string_view argument : std::vector<std::string_view>(argv + 1, argv + argc)) {
        if (argument.starts_with('-')) continue;
        if (fs::is_regular_file(argument)) {
            inputs.emplace_back(argument);
        } else {
            inputs.insert(inputs.end(), fs::directory_iterator(argument), {});
        }
    }

    for (const fs::path& input : inputs) {
        std::fprintf(stderr, "%s\n", input.c_str());
        std::ifstream file(input, std::ios::binary);
        // A buffer of the exact size lets the address sanitizer see a read past the end.
        std::vector<char> bytes(fs::file_size(input));
        file.read(bytes.data(), std::ssize(bytes));
        fuzz({bytes.data(), bytes.size()});
    }
    std::printf("replayed %zu inputs\n", inputs.size());
    return inputs.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}
