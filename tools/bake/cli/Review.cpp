/*
 * Turns the chosen art into PNG sheets, one set for each art file. chooseSubjects only collects
 * tasks; writeContactSheets then runs them in parallel, joins their tiles in the order of the
 * source and hands them to the page layout. Rendering therefore happens inside the tasks, not
 * while choosing.
 */
#include "tools/bake/cli/Review.h"

#include <algorithm>

#include <fmt/core.h>

#include "tools/bake/base/Parallel.h"
#include "tools/bake/base/Strings.h"
#include "tools/bake/cli/Strips.h"

namespace bake {
namespace {

using MakeTiles = std::function<std::vector<Tile>()>;

// Backgrounds are shown at half the page's width unless the zoom asks for more.
constexpr double kWidestPicture = 750;

Tile pictureTile(const Picture& picture, double zoom, const Cache& cache) {
    // A picture 1500 wide is held to 0.5, and the zoom applies after that, so a zoom of 2 brings
    // it back to full size. The page layout may still shrink it to fit.
    const double scale = std::min(picture.presentation.scale, kWidestPicture / picture.drawing.width());
    return {withoutSuffix(baseName(picture.title()), ".png"), picture.drawing.image(cache), scale * zoom,
            Colour::parse(picture.presentation.background)};
}

// The effect's own drawing comes first; otherwise the texture is looked up by name among all the
// art, not just in the effect's file.
Image textureOf(const ParticleSource& particles, const std::vector<ArtFile>& art, const Cache& cache) {
    if (particles.picture) return particles.picture->drawing.image(cache);
    if (const Picture* picture = findPictureFile(art, particles.texture)) return picture->drawing.image(cache);
    throw SourceError(particles.place, "there is no picture " + particles.texture);
}

// The tasks hold references to the file, the art, the options and the cache, so all four must
// outlive the returned list.
std::vector<MakeTiles> chooseSubjects(const ArtFile& file, const std::vector<ArtFile>& art,
                                      const ReviewOptions& options, const Cache& cache) {
    const auto wanted = [&](const std::string& name) {
        return options.only.empty() || std::ranges::any_of(options.only, [&](const std::string& word) {
                   // A word found in the file's name selects everything in that file; otherwise
                   // each subject is judged by its own name.
                   return file.name.find(word) != word.npos || name.find(word) != word.npos;
               });
    };
    std::vector<MakeTiles> subjects;
    for (const Picture& picture : file.pictures) {
        if (!wanted(picture.title())) continue;
        subjects.push_back([&] { return std::vector{pictureTile(picture, options.zoom, cache)}; });
    }
    for (const SkeletonSource& skeleton : file.skeletons) {
        if (wanted(skeleton.file)) subjects.push_back([&] { return skeletonStrips(skeleton, options.zoom, cache); });
    }
    for (const ParticleSource& particles : file.particles) {
        if (!wanted(particles.file)) continue;
        // The texture is looked up when the task runs, so a missing picture is an error of that
        // one task and not of the choosing.
        subjects.push_back([&] { return particleStrip(particles, textureOf(particles, art, cache), options.zoom); });
    }
    return subjects;
}

void drainColour(Image& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            Image::Pixel& pixel = image.at(x, y);
            // The weights add up to 1000, so white stays 255, while pure green becomes 149. Alpha
            // is left alone.
            pixel.r = pixel.g = pixel.b =
                static_cast<std::uint8_t>((299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000);
        }
    }
}

}  // namespace

std::vector<std::string> writeContactSheets(const std::vector<ArtFile>& art, const ReviewOptions& options,
                                            const Cache& cache, Problems& problems) {
    std::vector<std::string> paths;
    for (const ArtFile& file : art) {
        const std::vector<MakeTiles> subjects = chooseSubjects(file, art, options, cache);
        // Each task writes only to the slot with its own number, which needs no lock and keeps the
        // order whichever task ends first.
        std::vector<std::vector<Tile>> made(subjects.size());
        forEachInParallel(subjects.size(), problems, [&](size_t i) { made[i] = subjects[i](); });
        std::vector<Tile> tiles;
        for (std::vector<Tile>& some : made) std::ranges::move(some, std::back_inserter(tiles));

        const std::string stem = options.folder + "/" + replaceAll(file.name, "/", "_");
        int number = 0;
        // A file with no chosen subject yields no pages, and so no PNG.
        for (Image& page : layOutContactSheet(tiles)) {
            if (options.grey) drainColour(page);
            // The first page has the plain name and the second ends in "-2".
            paths.push_back(++number == 1 ? stem + ".png" : fmt::format("{}-{}.png", stem, number));
            writeFile(paths.back(), page.toPng());
        }
    }
    return paths;
}

}  // namespace bake
