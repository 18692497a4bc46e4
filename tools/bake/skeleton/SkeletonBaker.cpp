/*
 * Bakes a skeleton into a .json description, an .atlas index and texture pages. skeletonJob() sets
 * up the job and its key. When the job runs, bakeSkeleton() describes the bones and animations,
 * then adds each slot's drawing to an Atlas before describing the slot, whose rectangle depends on
 * where the ink lies. A slot names its picture by region, which is also the order of the lines
 * below the .atlas header.
 */
#include "tools/bake/skeleton/SkeletonBaker.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "tools/bake/Fingerprints.h"
#include "tools/bake/base/Strings.h"
#include "tools/bake/raster/Packer.h"

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

// Keeps four decimals. Adding 0.0 turns -0.0, which up() gets from a y of 0, into plain 0.0, so no
// minus sign reaches the JSON.
double rounded(double value) {
    return std::round(value * 1e4) / 1e4 + 0.0;
}

// From the drawing's space to the game's.
double across(const SkeletonSource& skeleton, double x) {
    return rounded(x * skeleton.scale);
}

double up(const SkeletonSource& skeleton, double y) {
    return rounded(-y * skeleton.scale);
}

Json describe(const SkeletonSource& skeleton, const AnimationSource::Track& track) {
    Json keys = Json::array();
    for (const auto& [time, value, ease] : track.keys) {
        // Only x and y take the skeleton's scale, and y is flipped too. Values of the other
        // channels are just rounded.
        const double converted = track.channel == "x"   ? across(skeleton, value)
                                 : track.channel == "y" ? up(skeleton, value)
                                                        : rounded(value);
        keys.push_back({rounded(time), converted, ease});
    }
    return {{"bone", track.bone}, {"channel", track.channel}, {"keys", keys}};
}

// All but the slots, which wait for their pictures to be trimmed.
Json describeMotion(const SkeletonSource& skeleton) {
    Json bones = Json::array();
    for (const Rig::Bone& bone : skeleton.bones) {
        bones.push_back({{"name", bone.name},
                         {"parent", bone.parent},
                         {"pivot", {across(skeleton, bone.x), up(skeleton, bone.y)}},
                         {"alpha", bone.alpha}});
    }
    Json animations = Json::array();
    for (const AnimationSource& animation : skeleton.animations) {
        Json tracks = Json::array();
        for (const AnimationSource::Track& track : animation.tracks) tracks.push_back(describe(skeleton, track));
        animations.push_back({{"name", animation.name}, {"length", animation.length}, {"tracks", tracks}});
    }
    return {{"bones", bones}, {"animations", animations}};
}

Json describe(const SkeletonSource& skeleton, const SkeletonSource::Slot& slot, PixelRect ink, size_t region) {
    // Drawing units per pixel: a view 50 wide drawn on 100 pixels gives 0.5.
    const double unit = slot.view.width / slot.drawing.width();
    // The y given is the lower edge of the ink, because y points up in the game. With a view at y
    // 0, a unit of 0.5 and a scale of 1, ink at y 10 and 20 high ends at 15 in the drawing, so the
    // rectangle starts at -15 and is 10 high.
    return {{"region", region},
            {"rect",
             {across(skeleton, slot.view.x + ink.x * unit), up(skeleton, slot.view.y + (ink.y + ink.height) * unit),
              across(skeleton, ink.width * unit), across(skeleton, ink.height * unit)}},
            {"bones", slot.bones},
            {"additive", slot.additive}};
}

// The trimmed pictures of one skeleton. Slots that are drawn alike share one.
class Atlas {
public:
    struct Piece {
        std::string key;
        PixelRect ink;
        Image image;
    };

    // Nothing for a blank drawing.
    std::optional<size_t> add(const Drawing& drawing, const Cache& cache) {
        const auto known = std::ranges::find(pieces_, drawing.key(), &Piece::key);
        if (known != pieces_.end()) return known - pieces_.begin();
        const Image whole = drawing.image(cache);
        const PixelRect ink = whole.inkBounds();
        if (ink.width == 0) return std::nullopt;
        pieces_.push_back({drawing.key(), ink, whole.cropped(ink)});
        return pieces_.size() - 1;
    }

    PixelRect inkOf(size_t region) const { return pieces_[region].ink; }

    std::vector<Asset> bake(const std::string& file) const {
        std::vector<PixelRect> sizes;
        for (const Piece& piece : pieces_) sizes.push_back(piece.ink);
        std::vector<Asset> assets;
        // Pages list their pieces in the packer's order, but the index must follow the regions, so
        // each line is stored at its item's number and written out last.
        std::vector<std::string> lines(pieces_.size());
        for (const PackedPage& page : packPages(sizes)) {
            // The first page has no number and the next ones end in -2, -3 and so on. The count
            // holds because only pages are in the list until the loop is done.
            const std::string texture =
                assets.empty() ? file + ".png" : fmt::format("{}-{}.png", file, assets.size() + 1);
            Image image(page.width, page.height);
            for (const auto& [item, area] : page.spots) {
                image.paste(pieces_[item].image, area.x, area.y, kBleed);
                lines[item] =
                    fmt::format("{} {} {} {} {}\n", area.x, area.y, area.width, area.height, baseName(texture));
            }
            assets.push_back({texture, image.toPng()});
        }
        assets.push_back({file + ".atlas", "atlas 1\n"});
        for (const std::string& line : lines) assets.back().bytes += line;
        return assets;
    }

private:
    // A region is an index into this list, so pieces may be appended but not moved or removed.
    std::vector<Piece> pieces_;
};

std::vector<Asset> bakeSkeleton(const SkeletonSource& skeleton, const Cache& cache) {
    Atlas atlas;
    Json description = describeMotion(skeleton);
    // An ordered_json object keeps its members in a vector, so adding another key to the
    // description while this reference is in use could leave it dangling.
    Json& slots = description["slots"] = Json::array();
    for (const SkeletonSource::Slot& slot : skeleton.slots) {
        // A blank drawing gets no region and its slot is left out. The slots that remain keep
        // their order.
        if (const auto region = atlas.add(slot.drawing, cache)) {
            slots.push_back(describe(skeleton, slot, atlas.inkOf(*region), *region));
        }
    }
    std::vector<Asset> assets = atlas.bake(skeleton.file);
    assets.push_back({skeleton.file + ".json", description.dump() + "\n"});
    return assets;
}

}  // namespace

Job skeletonJob(const SkeletonSource& skeleton, const Cache& cache) {
    Job job{.place = skeleton.place, .make = [&] { return bakeSkeleton(skeleton, cache); }};
    // The motion enters the key as the JSON it bakes to. Slots enter by their drawing's key and
    // their settings instead, since their JSON needs the ink of finished pictures, which are only
    // loaded when the job runs.
    std::string recipe = skeleton.file + fingerprint::kSkeleton + describeMotion(skeleton).dump();
    for (const SkeletonSource::Slot& slot : skeleton.slots) {
        recipe += fmt::format("{} {} {}", slot.drawing.key(), skeleton.scale, slot.additive);
        for (const int bone : slot.bones) recipe += fmt::format(" {}", bone);
        job.preparations.push_back(slot.drawing.preparation(cache));
    }
    job.key = digest(recipe);
    return job;
}

}  // namespace bake
