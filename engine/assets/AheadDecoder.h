#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"

namespace engine {

struct DecodedPicture {
    Image image;
    // Levels 1 and on, when they were asked for.
    std::vector<Image> mipmaps;
    std::vector<Rect> coverage;
};

// Decodes picture files on other threads between their loading and their first drawing, so that the frame which
// opens a popup or starts a stage need not, and makes their mipmaps there when asked. The threads see only the file's
// bytes.
class AheadDecoder {
public:
    bool hasRoom() const { return jobs_.size() < kMostAtOnce; }
    void start(const std::shared_ptr<Texture>& texture, const std::string& path, int mipmaps);
    // A texture whose picture is ready, or null.
    std::shared_ptr<Texture> finished();
    // Waits for the picture if it is under way, and makes it now, without mipmaps, if it is not.
    DecodedPicture pictureOf(const Texture& texture);

private:
    static constexpr std::size_t kMostAtOnce = 2;

    struct Job {
        std::weak_ptr<Texture> texture;
        std::future<DecodedPicture> picture;

        bool isReady() const;
    };

    std::vector<Job> jobs_;
};

}  // namespace engine
