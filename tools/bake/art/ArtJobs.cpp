/*
 * Plans the bake of the art: it goes through the files already read and adds jobs, and a picture
 * is only drawn when its job's `make` runs. Pictures are first gathered under the sheets they
 * name; each sheet is then packed, giving a job per page and one for its property list. Pictures
 * with a file of their own, skeletons and particles follow. The jobs refer to the art and the
 * cache, so both must outlive them.
 */
#include "tools/bake/art/ArtJobs.h"

#include <map>

#include <fmt/core.h>

#include "tools/bake/base/PropertyList.h"
#include "tools/bake/base/Strings.h"
#include "tools/bake/raster/Packer.h"
#include "tools/bake/skeleton/SkeletonBaker.h"

namespace bake {
namespace {

// A declared sheet with the pictures that go on it. The packer's item numbers are indices into
// `frames`, so its order must stay the same between packing and drawing.
struct Sheet {
    SheetDeclaration declaration;
    std::vector<const Picture*> frames;
};

// The path is part of the recipe, so the same drawing under two paths makes two recipes.
Job fileJob(const Picture& picture, const Cache& cache) {
    return {picture.drawing.place(),
            digest(picture.file + picture.drawing.key()),
            [&] {
                return std::vector<Asset>{{picture.file, picture.drawing.png(cache)}};
            },
            {picture.drawing.preparation(cache)}};
}

Job pageJob(const Sheet& sheet, const PackedPage& page, const std::string& path, const Cache& cache) {
    Job job{sheet.declaration.place};
    // The recipe takes in the page's path and size, and the key and position of each drawing on
    // it. Frame names are left out, as they only reach the property list.
    std::string recipe = fmt::format("{} {} {}", path, page.width, page.height);
    for (const auto& [item, area] : page.spots) {
        const Drawing& drawing = sheet.frames[item]->drawing;
        recipe += fmt::format(" {} {} {}", drawing.key(), area.x, area.y);
        job.preparations.push_back(drawing.preparation(cache));
    }
    job.key = digest(recipe);
    // The frames are copied because the sheet lives in a map that is gone once addArtJobs returns.
    // The pictures they point to belong to the art and stay.
    job.make = [frames = sheet.frames, page, path, &cache] {
        Image image(page.width, page.height);
        for (const auto& [item, area] : page.spots)
            image.paste(frames[item]->drawing.image(cache), area.x, area.y, kBleed);
        return std::vector<Asset>{{path, image.toPng()}};
    };
    return job;
}

void addSheetJobs(const Sheet& sheet, const Cache& cache, std::vector<Job>& jobs) {
    std::vector<PixelRect> sizes;
    for (const Picture* frame : sheet.frames) sizes.push_back({0, 0, frame->drawing.width(), frame->drawing.height()});

    PropertyList frames;
    const std::string& path = sheet.declaration.path;
    int number = 0;
    for (const PackedPage& page : packPages(sizes)) {
        // For the sheet 'ui/main' the pages are 'ui/main.png', 'ui/main-2.png' and so on.
        const std::string texture = ++number == 1 ? path + ".png" : fmt::format("{}-{}.png", path, number);
        jobs.push_back(pageJob(sheet, page, texture, cache));
        for (const auto& [item, area] : page.spots) {
            // One list covers all the pages, so each frame has to name the texture it is on.
            frames.addDictionary(sheet.frames[item]->frame, PropertyList()
                                                                .addText("texture", baseName(texture))
                                                                .addInteger("x", area.x)
                                                                .addInteger("y", area.y)
                                                                .addInteger("width", area.width)
                                                                .addInteger("height", area.height));
        }
    }
    const std::string list = PropertyList().addDictionary("frames", frames).document();
    jobs.push_back(readyJob(sheet.declaration.place, {{path + ".plist", list}}));
}

std::map<std::string, Sheet> declaredSheets(const std::vector<ArtFile>& art, Problems& problems) {
    std::map<std::string, Sheet> sheets;
    for (const ArtFile& file : art) {
        for (const SheetDeclaration& sheet : file.sheets) {
            // Pictures refer to a sheet by its short name, so 'a/ui' and 'b/ui' clash. The first
            // declaration stays and the other is reported.
            if (!sheets.emplace(baseName(sheet.path), Sheet{sheet}).second) {
                problems.add(sheet.place, fmt::format("there is already a sheet '{}'", baseName(sheet.path)));
            }
        }
    }
    return sheets;
}

std::map<std::string, Sheet> gatherSheets(const std::vector<ArtFile>& art, Problems& problems) {
    std::map<std::string, Sheet> sheets = declaredSheets(art, problems);
    std::map<std::string, Place> frameNames;
    for (const ArtFile& file : art) {
        for (const Picture& picture : file.pictures) {
            if (picture.sheet.empty()) continue;
            const Place& place = picture.drawing.place();
            // Frame names must be unique across all sheets, not just within one. A repeated frame
            // is reported with the place of the first and goes on no sheet.
            if (const auto [first, isNew] = frameNames.emplace(picture.frame, place); !isNew) {
                problems.add(place,
                             fmt::format("the frame {} is also made at {}", picture.frame, first->second.text()));
            } else if (const auto sheet = sheets.find(picture.sheet); sheet != sheets.end()) {
                sheet->second.frames.push_back(&picture);
            } else {
                problems.add(place, fmt::format("there is no sheet '{}'", picture.sheet));
            }
        }
    }
    return sheets;
}

}  // namespace

void addArtJobs(const std::vector<ArtFile>& art, const Cache& cache, std::vector<Job>& jobs, Problems& problems) {
    for (const auto& [name, sheet] : gatherSheets(art, problems)) addSheetJobs(sheet, cache, jobs);
    for (const ArtFile& file : art) {
        for (const Picture& picture : file.pictures) {
            // A picture may have both a file and a sheet, and is then baked into both.
            if (!picture.file.empty()) jobs.push_back(fileJob(picture, cache));
        }
        for (const SkeletonSource& skeleton : file.skeletons) jobs.push_back(skeletonJob(skeleton, cache));
        for (const ParticleSource& particles : file.particles) {
            jobs.push_back(readyJob(particles.place, {{particles.file, particles.propertyList}}));
            if (particles.picture) jobs.push_back(fileJob(*particles.picture, cache));
        }
    }
}

}  // namespace bake
