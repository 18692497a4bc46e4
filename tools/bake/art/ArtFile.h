#pragma once

#include <string>
#include <vector>

#include "tools/bake/art/Picture.h"
#include "tools/bake/particles/ParticleSource.h"
#include "tools/bake/skeleton/SkeletonSource.h"

namespace bake {

struct SheetDeclaration {
    std::string path;  // an asset path without its extension
    Place place;
};

// All that one art file describes, with its templates expanded.
struct ArtFile {
    std::string name;  // from the art folder, without the extension
    std::vector<SheetDeclaration> sheets;
    std::vector<Picture> pictures;
    std::vector<SkeletonSource> skeletons;
    std::vector<ParticleSource> particles;
};

std::vector<ArtFile> readArt(const std::vector<SourceFile>& sources, Problems& problems);

// The picture that the game gets when it asks for this file, with or without "img/" in front; or null.
const Picture* findPictureFile(const std::vector<ArtFile>& art, const std::string& path);

}  // namespace bake
