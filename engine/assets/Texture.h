#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// Premultiplied RGBA, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    int alphaAt(int x, int y) const { return pixels[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
};

// A picture whose size is known at once and whose pixels are made only when something asks for them.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // What a backend keeps for a texture that it has drawn.
    struct Upload {
        virtual ~Upload() = default;
    };

    Texture(Size size, std::function<Image()> makePixels, std::string file = {})
        : size_(size), makePixels_(std::move(makePixels)), file_(std::move(file)) {}

    // In design units; the image may hold more than one pixel for each.
    Size size() const { return size_; }
    // Made anew on each call. Empty when the picture cannot be read.
    Image makePixels() const { return makePixels_(); }
    // The picture file that the pixels are decoded from, which a backend may read and decode on another thread; empty
    // for pixels made otherwise.
    const std::string& file() const { return file_; }

    std::unique_ptr<Upload>& upload() { return upload_; }

    // Rectangles, in fractions of the texture, outside which it is wholly transparent. A backend sets them for a
    // large texture once it has seen the pixels; until then there are none, and all of it is drawn.
    const std::vector<Rect>& coverage() const { return coverage_; }
    void setCoverage(std::vector<Rect> coverage) { coverage_ = std::move(coverage); }

private:
    Size size_;
    std::function<Image()> makePixels_;
    std::string file_;
    std::unique_ptr<Upload> upload_;
    std::vector<Rect> coverage_;
};

}  // namespace engine
