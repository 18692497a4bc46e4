#pragma once

#include <memory>
#include <string>

#include "tools/bake/jobs/Cache.h"
#include "tools/bake/jobs/Job.h"
#include "tools/bake/raster/Image.h"

namespace bake {

// A finished SVG document that is turned into pixels when they are first needed. Copies share the document.
class Drawing {
public:
    Drawing(std::string svg, int width, int height, Place place);

    int width() const { return width_; }
    int height() const { return height_; }
    const Place& place() const { return place_; }
    // The same for drawings that give the same pixels.
    const std::string& key() const { return key_; }

    std::string png(const Cache& cache) const;
    Image image(const Cache& cache) const { return Image::fromPng(png(cache)); }
    // The step that puts the pixels into the cache.
    Preparation preparation(const Cache& cache) const;

private:
    Image render() const;

    std::shared_ptr<const std::string> svg_;
    int width_;
    int height_;
    Place place_;
    std::string key_;
};

}  // namespace bake
