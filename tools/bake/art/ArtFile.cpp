/*
 * Turns art sources into ArtFile records in two passes. The first parses each source and registers
 * it in a shared template library. The second starts when that library is complete and expands the
 * files in parallel, each call filling its own slot of the result. Mistakes gather in the
 * Problems, so one bad element or file leaves the rest to be read.
 */
#include "tools/bake/art/ArtFile.h"

#include <fmt/core.h>

#include "tools/bake/art/Rig.h"
#include "tools/bake/base/Parallel.h"
#include "tools/bake/base/Strings.h"
#include "tools/bake/template/Expander.h"

namespace bake {
namespace {

// Sorts a file's expanded elements into pictures, skeletons, particles and sheets.
class ArtReader {
public:
    ArtReader(ArtFile& art, Definitions definitions, Problems& problems)
        : art_(art), definitions_(std::move(definitions)), problems_(problems) {}

    void readAll(std::vector<Element>& elements, const std::vector<Element::Attribute>& defaults) {
        for (Element& element : elements) problems_.attempt([&] { read(element, defaults); });
    }

private:
    void read(Element& element, const std::vector<Element::Attribute>& defaults) {
        if (element.name == "picture") {
            // Checked before the defaults are merged in, so a group may carry attributes meant for
            // only some of its children, such as 'box' for skeletons.
            element.allowOnly({"size", "sheet", "name", "file", "origin", "view", "shown", "on"});
            element.inherit(defaults);
            art_.pictures.push_back(Picture::read(element, definitions_));
        } else if (element.name == "skeleton") {
            element.allowOnly({"file", "box", "scale", "density", "shown", "on"});
            element.inherit(defaults);
            collectDefinitions(element, definitions_);
            art_.skeletons.push_back(SkeletonSource::read(element, definitions_));
        } else if (element.name == "particles") {
            art_.particles.push_back(ParticleSource::read(element, defaults, definitions_));
        } else if (element.name == "pictures") {
            element.inherit(defaults);
            readAll(element.children, element.attributes);
        } else if (element.name == "sheet") {
            art_.sheets.push_back({withoutSuffix(element.require("path"), ".plist"), element.place});
        } else if (element.name == "defs") {
            // Pictures are written as SVG as soon as they are read, so an id must be collected
            // before the first picture that refers to it, unless that picture holds it itself.
            collectDefinitions(element, definitions_);
        } else {
            element.fail(element.isText() ? "there is stray text here"
                                          : fmt::format("<{}> stands outside any picture", element.name));
        }
    }

    ArtFile& art_;
    Definitions definitions_;
    Problems& problems_;
};

}  // namespace

std::vector<ArtFile> readArt(const std::vector<SourceFile>& sources, Problems& problems) {
    TemplateFiles templates;
    std::vector<ArtFile> files;
    for (const SourceFile& source : sources) {
        problems.attempt([&] {
            const std::string name = withoutSuffix(source.name, ".art");
            // A source that fails to parse throws here, before it gets an entry in `files`, so
            // templates.at() below is only asked for names that are there.
            templates.emplace(name, parseElements(source));
            files.push_back({name});
        });
    }
    checkLibrary(templates, problems);
    forEachInParallel(files.size(), problems, [&](size_t i) {
        Expander expander(templates);
        std::vector<Element> elements = expander.expandFile(templates.at(files[i].name));
        ArtReader(files[i], expander.takeGradients(), problems).readAll(elements, {});
    });
    return files;
}

// The first match wins, and a file's pictures are tried before those of its particles. The pointer
// leads into `art`.
const Picture* findPictureFile(const std::vector<ArtFile>& art, const std::string& path) {
    const auto answers = [&](const Picture& picture) {
        // A picture 'img/a.png' answers to 'a.png', and a picture 'a.png' to 'img/a.png'.
        return picture.file == path || picture.file == "img/" + path || "img/" + picture.file == path;
    };
    for (const ArtFile& file : art) {
        for (const Picture& picture : file.pictures) {
            if (answers(picture)) return &picture;
        }
        for (const ParticleSource& particles : file.particles) {
            if (particles.picture && answers(*particles.picture)) return &*particles.picture;
        }
    }
    return nullptr;
}

}  // namespace bake
