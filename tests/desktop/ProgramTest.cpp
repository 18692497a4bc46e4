// The real program, started as a player would start it.
#include <algorithm>
#include <cstdio>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/storage/DataFolder.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

// Runs the built program as a separate process through the shell and judges it by its exit status
// and its printed text alone.
class Program : public testing::Test {
protected:
    // Gives the exit status, and leaves what was printed in `output`.
    int run(const std::string& arguments, const std::string& program = installedAt()) {
        // Starting in `/` shows up any reliance on the working directory, and without the display
        // variables no desktop session is found. The data goes to the temporary folder, away from
        // the player's own. A program that hangs is ended after 20 seconds.
        const std::string command = "cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='" +
                                    folder.path() + "' XDG_DATA_HOME='" + folder.path() + "' timeout 20 '" + program +
                                    "' " + arguments + " > '" + folder / "output" + "' 2>&1";
        const int status = std::system(command.c_str());
        output = folder.read("output");
        return WEXITSTATUS(status);
    }

    // The status alone would not do, since a timeout also gives a nonzero one. The text must name
    // the reason and fill exactly one line.
    void expectRefusal(int status, const char* reason) const {
        EXPECT_NE(status, 0);
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }

    // The program is expected beside the test's own executable, which Linux names through this
    // link.
    static std::string installedAt() { return fs::read_symlink("/proc/self/exe").replace_filename("shoalkin"); }

    engine::TemporaryFolder folder;
    std::string output;
};

TEST_F(Program, TellsItsVersionAndOptionsWithoutADisplay) {
    EXPECT_EQ(run("--version"), 0);
    EXPECT_THAT(output, testing::StartsWith("Shoalkin "));
    EXPECT_EQ(run("--help"), 0);
    EXPECT_THAT(output, HasSubstr("--data-dir"));
}

TEST_F(Program, SaysInOneLineWhyItCannotStart) {
    expectRefusal(run("--turbo"), "--turbo");
    expectRefusal(run("--size 0x0"), "0x0");

    // The copy stands in a folder with nothing else in it, so it finds no assets.
    fs::create_directory(folder / "bin");
    fs::copy_file(installedAt(), folder / "bin/shoalkin");
    expectRefusal(run("", folder / "bin/shoalkin"), "assets");

    // On a console with no compositor, SDL would take over the screen itself.
    if (!fs::exists("/dev/dri")) expectRefusal(run(""), "display");

    // Held by this process until the test ends, so the program meets a data folder that is in use.
    const engine::DataFolder firstCopy(folder / "shoalkin");
    expectRefusal(run(""), "already running");
}

}  // namespace
