// A content folder of a test's own, with an asset folder and a cache to bake it into.
#pragma once

#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"
#include "tools/bake/Content.h"
#include "tools/bake/base/Strings.h"
#include "tools/bake/jobs/AssetTree.h"

namespace bake {

class Bakery {
public:
    void write(const std::string& source, std::string_view text) const { folder_.write("content/" + source, text); }
    std::string assetFolder() const { return folder_ / "assets"; }
    std::string asset(const std::string& path) const { return folder_.read("assets/" + path); }
    Image picture(const std::string& path) const { return Image::fromPng(asset(path)); }

    std::map<std::string, std::string> assets() const {
        std::map<std::string, std::string> all;
        for (const std::string& path : listFiles(assetFolder())) all[path] = asset(path);
        return all;
    }

    // Gives the mistakes, one to a line, with paths from the content folder.
    std::string bake() {
        Problems problems;
        const Cache cache(folder_ / "cache");
        const Content content(folder_ / "content", problems);
        jobsDone = AssetTree(assetFolder()).update(content.jobs(cache, "key", problems), problems);
        std::string report;
        for (const std::string& line : problems.lines()) report += replaceAll(line, folder_ / "content/", "") + "\n";
        return report;
    }

    size_t jobsDone = 0;

private:
    engine::TemporaryFolder folder_;
};

}  // namespace bake
