/*
 * Decodes pictures on threads of their own and hands them over on request. `start` reads the file
 * and queues a job, `finished` names a texture whose job is done, and `pictureOf` takes the result
 * out or decodes on the spot. Jobs hold textures weakly, so a pending decode does not keep one
 * alive.
 */
#include "engine/assets/AheadDecoder.h"

#include <algorithm>

#include "engine/assets/Coverage.h"
#include "engine/assets/Mipmaps.h"
#include "engine/assets/Png.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

DecodedPicture withCoverage(Image image, int mipmaps = 0) {
    std::vector<Rect> coverage = findCoverage(image);
    std::vector<Image> levels = makeMipmaps(image, mipmaps);
    return {std::move(image), std::move(levels), std::move(coverage)};
}

}  // namespace

bool AheadDecoder::Job::isReady() const {
    return picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AheadDecoder::start(const std::shared_ptr<Texture>& texture, const std::string& path, int mipmaps) {
    // The capture is evaluated on the calling thread, so file access stays there. An unreadable
    // file becomes empty bytes.
    auto decode = [bytes = files().read(path).value_or(""), mipmaps] {
        return withCoverage(png::decode(bytes), mipmaps);
    };
    jobs_.push_back({texture, std::async(std::launch::async, std::move(decode))});
}

std::shared_ptr<Texture> AheadDecoder::finished() {
    // Unfinished jobs are kept even when their texture is gone, because destroying a future from
    // `std::async` waits for its thread.
    std::erase_if(jobs_, [](const Job& job) { return job.texture.expired() && job.isReady(); });
    const auto job = std::ranges::find_if(jobs_, &Job::isReady);
    return job == jobs_.end() ? nullptr : job->texture.lock();
}

DecodedPicture AheadDecoder::pictureOf(const Texture& texture) {
    const auto job =
        std::ranges::find(jobs_, &texture, [](const Job& started) { return started.texture.lock().get(); });
    if (job != jobs_.end()) {
        DecodedPicture picture = job->picture.get();
        // A future gives its result only once, so the job goes whatever the picture holds.
        jobs_.erase(job);
        // A damaged file is read again below, where it is reported.
        if (!picture.image.pixels.empty()) return picture;
    }
    return withCoverage(texture.makePixels());
}

}  // namespace engine
