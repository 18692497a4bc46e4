/*
 * Parses a skeleton from arbitrary text and poses its animations, so whatever the parser accepts
 * must also survive being played.
 */
#include <algorithm>

#include "engine/skeleton/AnimationTrack.h"
#include "engine/skeleton/SkeletonFile.h"
#include "tests/fuzz/Fuzzer.h"

// The input is the JSON on one line, and then the atlas.
void fuzz(std::string_view input) {
    // Without a line break find() gives npos, which min() turns into the input's length: the whole
    // input is then the JSON, and the atlas is empty.
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    std::string problem;
    const auto data =
        engine::parseSkeleton(input.substr(0, lineEnd), input.substr(std::min(lineEnd + 1, input.size())), problem);
    require(data.has_value() == problem.empty(), "a refusal has a reason");
    if (!data) return;

    const engine::AnimationTrack::Mixes mixes;
    engine::AnimationTrack track(mixes);
    for (const auto& animation : data->animations) track.enqueue(animation, true);
    // The poses are taken 0, 0.3 and so on up to 2.1 seconds in.
    for (int step = 0; step < 8; ++step) {
        engine::Pose pose(*data);
        track.applyTo(pose);
        for (const auto& mesh : pose.meshes()) {
            for (const auto& point : mesh) require(point.alpha >= 0.f && point.alpha <= 1.001f, "alpha is from 0 to 1");
        }
        track.advance(0.3f);
    }
}
