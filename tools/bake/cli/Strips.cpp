/*
 * Shows skeleton animations and particle effects as rows of seven stills. Both kinds take the same
 * path: parse the data, capture the moments, find one area that covers them all, then draw each
 * moment on its own blank of that area. Measuring before drawing is what holds the subject at one
 * scale and place along a row, so the stills can be compared.
 */
#include "tools/bake/cli/Strips.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/particles/ParticleFile.h"
#include "engine/particles/ParticleSwarm.h"
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/SkeletonFile.h"
#include "tools/bake/base/Strings.h"
#include "tools/bake/cli/Preview.h"
#include "tools/bake/skeleton/SkeletonBaker.h"

namespace bake {
namespace {

using engine::Pose;
using engine::Rect;
using engine::SkeletonData;
using engine::Vec2;

constexpr int kStills = 7;
constexpr float kLargestStill = 200;

// Lays the stills of one strip out alike.
struct Framing {
    // In game units. It must have its final value before the first blank is made, or the stills of
    // a row would differ in size.
    Rect area;
    const Presentation& presentation;
    double zoom;

    Preview blank() const {
        // An area of 400 by 100 fits at 0.5, so a presentation scale of 1 gives 0.5 and a zoom of
        // 2 brings that to 1. The lower bound of 1 avoids a division by zero when the area is
        // empty.
        const float fitting = kLargestStill / std::max({area.size.width, area.size.height, 1.f});
        const double scale = std::min<double>(presentation.scale, fitting) * zoom;
        return {area, static_cast<float>(scale), Colour::parse(presentation.background)};
    }

    void addStill(std::vector<Tile>& tiles, const Preview& still, const std::string& name, float time,
                  bool first) const {
        // The tile's scale is 1 because the zoom is already in the still's pixels. Only the first
        // still carries the name, and it opens the row.
        tiles.push_back({fmt::format("{}{:.2f} s", first ? name + "  " : "", time), still.image(), 1,
                         Colour::parse(presentation.background), first});
    }
};

using Textures = std::map<std::string, Image>;

// Meshes and slots are matched by index and drawn in that order, later slots over earlier ones.
void drawPose(Preview& preview, const Pose& pose, const SkeletonData& data, const Textures& textures) {
    const auto meshes = pose.meshes();
    for (size_t i = 0; i < meshes.size(); ++i) {
        const SkeletonData::Slot& slot = data.slots[i];
        const engine::SpriteFrame& region = data.regions[slot.region];
        const auto corner = [&](size_t at) {
            const auto& [position, alpha] = meshes[i][slot.triangles[at]];
            const Vec2 uv = slot.points[slot.triangles[at]].uv;
            // The uv is relative to the region, so it is scaled by the region's size and moved by
            // its origin to reach a texel of the whole texture.
            return Preview::Corner{position, region.rect.origin + region.rect.size.at(uv.x, uv.y),
                                   engine::kWhite.withAlpha(static_cast<std::uint8_t>(alpha * 255))};
        };
        for (size_t at = 0; at < slot.triangles.size(); at += 3) {
            // Textures are found by the region's name, which must equal the base name of a baked
            // PNG; at() throws for any other.
            preview.draw({corner(at), corner(at + 1), corner(at + 2)}, textures.at(region.name), slot.additive);
        }
    }
}

std::vector<Pose> samplePoses(const SkeletonData& data, const SkeletonData::Animation& animation) {
    std::vector<Pose> poses(kStills, Pose(data));
    // Dividing by six puts the first still at 0 and the last at the very end: 1.2 seconds are
    // sampled every 0.2. Each moment has a fresh pose, so nothing carries over from the one
    // before.
    for (int i = 0; i < kStills; ++i) poses[i].apply(animation, animation.duration * float(i) / (kStills - 1));
    return poses;
}

Rect areaAround(const std::vector<Pose>& poses) {
    Rect area;
    for (const Pose& pose : poses) {
        const Rect bounds = pose.bounds();
        // Two opposite corners are enough to take in the whole box.
        area = area.including(bounds.origin).including({bounds.maxX(), bounds.maxY()});
    }
    return area;
}

void drawParticle(Preview& preview, const engine::Particle& particle, const Image& texture, bool additive) {
    if (particle.size() <= 0) return;
    const engine::Size size{float(texture.width()), float(texture.height())};
    // The particle's size is its width, and the height follows from the texture: a size of 32 with
    // a texture of 64 by 32 gives a scale of 0.5 and a height of 16.
    const float scale = particle.size() / size.width;
    const auto placed = engine::Affine::place(particle.position(), particle.rotation(), {scale, scale});
    const auto corner = [&](float across, float down) {
        // Offsets run from -0.5 to 0.5, so the particle turns about its centre. The vertical one
        // is reversed because texture rows run downwards.
        return Preview::Corner{placed.apply(size.at(across - 0.5f, 0.5f - down)), size.at(across, down),
                               particle.color()};
    };
    preview.draw({corner(0, 0), corner(1, 0), corner(1, 1)}, texture, additive);
    preview.draw({corner(0, 0), corner(1, 1), corner(0, 1)}, texture, additive);
}

}  // namespace

std::vector<Tile> skeletonStrips(const SkeletonSource& skeleton, double zoom, const Cache& cache) {
    std::map<std::string, std::string> files;
    Textures textures;
    // The job runs in memory, so the strips need no asset folder that is up to date.
    for (const Asset& asset : skeletonJob(skeleton, cache).make()) {
        files[asset.path] = asset.bytes;
        if (asset.path.ends_with(".png")) textures.emplace(baseName(asset.path), Image::fromPng(asset.bytes));
    }
    std::string problem;
    auto data = engine::parseSkeleton(files[skeleton.file + ".json"], files[skeleton.file + ".atlas"], problem);
    if (!data) throw SourceError(skeleton.place, problem);
    // A skeleton without animations still gets a row, from one that has only a name.
    if (data->animations.empty()) data->animations.push_back({"at rest"});

    std::vector<Tile> tiles;
    for (const SkeletonData::Animation& animation : data->animations) {
        const std::vector<Pose> poses = samplePoses(*data, animation);
        // Framed anew for each animation, so one with wide movements doesn't shrink the others.
        const Framing framing{areaAround(poses), skeleton.presentation, zoom};
        for (int i = 0; i < kStills; ++i) {
            Preview still = framing.blank();
            drawPose(still, poses[i], *data, textures);
            framing.addStill(tiles, still, baseName(skeleton.file) + " " + animation.name,
                             animation.duration * float(i) / (kStills - 1), i == 0);
        }
    }
    return tiles;
}

std::vector<Tile> particleStrip(const ParticleSource& particles, const Image& texture, double zoom) {
    const auto definition = engine::parseParticles(particles.propertyList);
    if (!definition) throw SourceError(particles.place, "a number is out of range");

    constexpr float kFrame = 1.f / 60;
    const float life = definition->life.value;
    // An endless effect is followed for two lives, any other until a particle born at its end has
    // lived out its life. Eight intervals for seven stills leave out both ends: a duration and a
    // life of 1 second each give stills from 0.25 to 1.75.
    const float interval = (definition->duration < 0 ? 2 * life : definition->duration + life) / (kStills + 1);
    engine::Random random;
    engine::ParticleSwarm swarm;
    std::vector<std::vector<engine::Particle>> moments;
    Framing framing{{}, particles.presentation, zoom};
    // The count of moments taken so far sets the next target time. One swarm runs on through all
    // of them in steps of a sixtieth of a second, and the snapshot is taken after the area has
    // grown.
    for (float time = 0; moments.size() < kStills; moments.push_back(swarm.particles())) {
        for (; time < interval * float(moments.size() + 1); time += kFrame)
            swarm.advance(*definition, kFrame, {}, random);
        for (const engine::Particle& particle : swarm.particles()) {
            const Vec2 reach = Vec2{1, 1} * (particle.size() / 2);
            framing.area = framing.area.including(particle.position() - reach).including(particle.position() + reach);
        }
    }

    std::vector<Tile> tiles;
    for (size_t i = 0; i < moments.size(); ++i) {
        Preview still = framing.blank();
        for (const engine::Particle& particle : moments[i]) {
            // Any blend other than the normal one is shown as additive.
            drawParticle(still, particle, texture, definition->blend != engine::kNormalBlend);
        }
        framing.addStill(tiles, still, baseName(particles.file), interval * float(i + 1), i == 0);
    }
    return tiles;
}

}  // namespace bake
