/*
 * Checks how asset paths resolve and how sheets and pictures are loaded, released and refused. The
 * fixture writes a small asset folder to disk, and start() opens a playtest session on it; the
 * tests reach for files(), frameCache() and the other services only after that. Failures are seen
 * in two places: the session's list of missing assets and the captured log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/FrameCache.h"
#include "engine/assets/Png.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/playtest/driver/Session.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Takes numbers as text so that a test can write ones a sheet must refuse, such as "-1" or "1e9".
std::string frame(const char* name, const char* texture, const char* x, const char* width) {
    return stringf(
        "<key>%s</key><dict><key>texture</key><string>%s</string><key>x</key><integer>%s</integer>"
        "<key>y</key><integer>0</integer><key>width</key><integer>%s</integer>"
        "<key>height</key><integer>1</integer></dict>",
        name, texture, x, width);
}

std::string sheet(const std::string& frames) {
    return "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>";
}

class Assets : public testing::Test {
protected:
    // The secret file really exists beside the asset root, so a path that climbed out would find
    // something to read.
    Assets() {
        folder.write("secret.txt", "outside");
        folder.write("assets/data/table.csv", "table");
        folder.write("assets/img/ui/sheet.plist",
                     sheet(frame("a.png", "page.png", "0", "1") + frame("b.png", "page.png", "1", "1")));
        // Straight alpha: the second pixel is half transparent. Premultiplied, its 200 becomes 200
        // * 128 / 255 = 100 and its 100 becomes 50.
        png::save({2, 1, {255, 0, 0, 255, 200, 100, 0, 128}}, folder / "assets/img/ui/page.png");
    }

    // May be called again within a test: emplace() destroys the earlier session before it builds
    // the next.
    void start() {
        session.emplace(folder / "assets");
        session->startEmpty();
    }

    CapturedLog log;
    // Declared before the session, so it is destroyed after it and the files outlast their reader.
    TemporaryFolder folder;
    std::optional<playtest::Session> session;
};

TEST_F(Assets, APathResolvesWithOrWithoutTheImageFolderAndNeverOutsideTheRoot) {
    start();
    for (const char* path : {"ui/page.png", "img/ui/page.png", "img/data/table.csv", "data/../data//table.csv"}) {
        EXPECT_TRUE(files().exists(path)) << path;
    }
    for (const std::string& path :
         {folder / "secret.txt", {"../secret.txt"}, {"img/../../secret.txt"}, {"data"}, {""}}) {
        EXPECT_FALSE(files().read(path)) << path;
    }
    EXPECT_EQ(files().read("img/data/table.csv"), "table");
}

TEST_F(Assets, AMissGivesNullAndIsRecordedButAskingIsNot) {
    start();
    EXPECT_FALSE(files().exists("asked.png"));
    EXPECT_FALSE(frameCache().contains("asked.png"));
    EXPECT_FALSE(Sprite::fromFile("file.png"));
    EXPECT_FALSE(Sprite::fromFrame("frame.png"));
    EXPECT_EQ(audio().play("sound.ogg"), kNoSound);
    // ElementsAre also fixes the order and allows no extras, so "asked.png" must not appear.
    EXPECT_THAT(session->missingAssets(), ElementsAre("file.png", "frame.png", "sound.ogg"));
}

TEST_F(Assets, UnloadingASheetSparesItsSpritesWhosePixelsArePremultiplied) {
    start();
    ASSERT_TRUE(frameCache().loadSheet("ui/sheet.plist"));
    const Ref<Sprite> sprite = Sprite::fromFrame("b.png");
    // Loaded as "ui/..." but unloaded as "img/ui/...": both spellings must lead to the same sheet.
    frameCache().unloadSheet("img/ui/sheet.plist");
    textureCache().dropUnused();

    EXPECT_FALSE(frameCache().contains("b.png"));
    EXPECT_EQ(sprite->frame().rect, (Rect{{1, 0}, {1, 1}}));
    EXPECT_THAT(sprite->frame().texture->makePixels().pixels, ElementsAre(255, 0, 0, 255, 100, 50, 0, 128));
}

TEST_F(Assets, AMalformedSheetIsNamedInTheLogAndLoadsNoFrame) {
    const std::string good = frame("good.png", "page.png", "0", "1");
    // The good frame comes first where there is one, so its absence shows that a sheet loads whole
    // or not at all. In the seventh text 1 + 2 runs past the page, which is 2 wide.
    const std::string sheets[] = {
        "",
        "<plist><dict/></plist>",
        sheet(good).substr(0, 80),
        sheet(good + "<key>bare.png</key>"),
        sheet(good + frame("c.png", "page.png", "-1", "1")),
        sheet(good + frame("c.png", "page.png", "0", "1e9")),
        sheet(good + frame("c.png", "page.png", "1", "2")),
        sheet(good + frame("c.png", "absent.png", "0", "1")),
        sheet(good + frame("c.png", "sheet.plist", "0", "1")),
    };
    for (const std::string& text : sheets) {
        folder.write("assets/img/ui/bad.plist", text);
        start();
        // Cleared after start(), so that only what loadSheet() writes can satisfy the check.
        log.text.clear();
        EXPECT_FALSE(frameCache().loadSheet("ui/bad.plist")) << text;
        EXPECT_FALSE(frameCache().contains("good.png")) << text;
        EXPECT_THAT(log.text, HasSubstr("ui/bad.plist")) << text;
    }
}

TEST_F(Assets, APictureIsNotDecodedUntilItsPixelsAreWanted) {
    // Keeps the header, which is enough to tell the size, and cuts off the pixels. Drawing into a
    // list must therefore stay silent, while capture() needs the pixels and reports the file.
    folder.write("assets/cut.png", folder.read("assets/img/ui/page.png").substr(0, png::kHeaderLength));
    start();
    const Ref<Sprite> sprite = Sprite::fromFile("cut.png");
    session->scene().addChild(sprite);
    session->drawList();
    EXPECT_EQ(sprite->contentSize(), (Size{2, 1}));
    EXPECT_EQ(log.text, "");

    session->capture();
    EXPECT_THAT(log.text, HasSubstr("cut.png"));
}

}  // namespace
}  // namespace engine
