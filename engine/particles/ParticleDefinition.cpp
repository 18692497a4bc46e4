#include "engine/particles/ParticleDefinition.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/particles/ParticleFile.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

struct LoadedParticles {
    std::map<std::string, std::optional<ParticleDefinition>> byPath;
};

std::optional<ParticleDefinition> readDefinition(const std::string& path) {
    const auto text = files().read(path);
    auto definition = text ? parseParticles(*text) : std::nullopt;
    if (definition) definition->picture = SpriteFrame::fromFile(definition->picture.name);
    if (definition && definition->picture) return definition;
    logError("Cannot load the particles %s: the file or its picture is missing or malformed", path.c_str());
    return std::nullopt;
}

}  // namespace

std::optional<ParticleDefinition> ParticleDefinition::fromFile(std::string_view path) {
    auto& definition = singleton<LoadedParticles>().byPath[std::string(path)];
    if (!definition) definition = readDefinition(std::string(path));
    return definition;
}

}  // namespace engine
