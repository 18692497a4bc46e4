/*
 * Reads a content folder into memory and turns it into jobs that yield the game's assets. Mistakes
 * are gathered in `Problems`, so one run can report many of them. The constructor parses art,
 * texts, tables and stages; `jobs` then hands over ready results for what is cheap and deferred
 * work for sounds, while `check` applies rules that baking itself does not need. Both work on what
 * the constructor kept, so a source that failed to parse is not reported again by them.
 */
#include "tools/bake/Content.h"

#include <algorithm>

#include "tools/bake/Fingerprints.h"
#include "tools/bake/art/ArtJobs.h"
#include "tools/bake/base/Strings.h"
#include "tools/bake/sound/SoundBaker.h"
#include "tools/bake/stages/MapFiles.h"
#include "tools/bake/stages/StageRules.h"
#include "tools/bake/tables/TableRules.h"

namespace bake {

// `folder_` is declared first and so is set before `art_` and `texts_` use it. The parameter has
// been moved from by then, so the rest must use the member.
Content::Content(std::string folder, Problems& problems)
    : folder_(std::move(folder)),
      art_(readArt(readSources(folder_ + "/art", ".art"), problems)),
      texts_(readSources(folder_ + "/texts", ".txt"), problems) {
    for (const SourceFile& source : readSources(folder_ + "/tables", ".csv")) {
        // Each source gets its own attempt, so a mistake in one does not stop the reading of the
        // next.
        problems.attempt([&] { tables_.emplace_back(source); });
    }
    for (const SourceFile& source : readSources(folder_ + "/stages", ".stage")) {
        problems.attempt([&] {
            const auto name = StageName::fromPath(source.name);
            if (!name) throw SourceError({source.path}, "a stage is named like 012.stage or tuto_12.stage");
            // `readStage` may throw, and it does so before anything is added, so `stages_` holds
            // complete stages only.
            stages_.push_back({*name, readStage(source)});
        });
    }
}

std::vector<Job> Content::jobs(const Cache& cache, std::string_view mapKey, Problems& problems) const {
    std::vector<Job> jobs;
    // Music takes longest, so it starts first.
    addSoundJobs(cache, jobs);
    addArtJobs(art_, cache, jobs, problems);
    jobs.push_back(readyJob({folder_ + "/texts"}, {{Texts::kAssetPath, texts_.bakedTable()}}));
    for (const Table& table : tables_)
        jobs.push_back(readyJob(table.place(), {{table.assetPath(), table.bakedText()}}));
    // `mapFiles` runs here, not when the job does, so the maps are already built with `mapKey`
    // once this returns.
    for (const auto& [name, source] : stages_)
        jobs.push_back(readyJob({source.lines.file}, mapFiles(source, name, mapKey)));
    for (const SourceFile& file : readSources(folder_ + "/files", "")) {
        jobs.push_back(readyJob({file.path}, {{file.name, file.text}}));
    }
    return jobs;
}

void Content::check(Problems& problems) const {
    checkTables(tables_, texts_, folder_ + "/tables", problems);
    checkParticleTextures(problems);
    checkStages(problems);
}

void Content::checkStages(Problems& problems) const {
    const std::vector<ItemGuideStage> itemStages = itemGuideStages(tables_);
    for (const auto& [name, source] : stages_) {
        checkStage(source, name, problems);
        // A demonstration can bear the same number as a real stage, and the item guides belong to
        // the real one.
        if (name.demonstration) continue;
        // Goes through the whole list even after a match, since several items may be guided on one
        // stage.
        for (const ItemGuideStage& guided : itemStages) {
            if (guided.stage == name.number) checkItemGuideStage(source, guided.item, problems);
        }
    }
}

void Content::checkParticleTextures(Problems& problems) const {
    for (const ArtFile& file : art_) {
        for (const ParticleSource& particles : file.particles) {
            if (!findPictureFile(art_, particles.texture))
                problems.add(particles.place, "there is no picture " + particles.texture);
        }
    }
}

void Content::addSoundJobs(const Cache& cache, std::vector<Job>& jobs) const {
    const std::string instrumentsPath = folder_ + "/" + sound::kInstrumentsPath;
    // If the instruments file cannot be read, its text is taken as empty and the sound jobs are
    // still made.
    const sound::SourceText instruments{instrumentsPath, readFile(instrumentsPath).value_or("")};
    for (const SourceFile& source : readSources(folder_ + "/sounds", ".sound")) {
        // The key covers the sound, the shared instruments and the baker's fingerprint, so a
        // change to the instruments gives every sound a new key. Hashing each text first keeps the
        // border between them: "ab" with "c" and "a" with "bc" give different keys.
        const std::string key = digest(digest(source.text) + digest(instruments.text) + fingerprint::kSound);
        // Copies both sources, because the job runs after this loop and its variables are gone.
        const auto synthesise = [source, instruments] {
            std::vector<Asset> assets;
            for (sound::BakedSound& baked : sound::bakeSounds({source.path, source.text}, instruments)) {
                assets.push_back({std::move(baked.assetPath), std::move(baked.bytes)});
            }
            // One sound source can give several assets, and packing them lets a single cache entry
            // hold them all.
            return packAssets(assets);
        };
        jobs.push_back(
            {{source.path}, key, [&cache, key, synthesise] { return unpackAssets(cache.fetch(key, synthesise)); }});
    }
}

}  // namespace bake
