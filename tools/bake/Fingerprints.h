#pragma once

// Digests of the code that makes each slow kind of asset, written by the build. They are a part of every recipe, so
// that a change to the synthesiser bakes the sounds again and leaves the pictures alone.
namespace bake::fingerprint {

extern const char* const kRaster;
extern const char* const kSkeleton;
extern const char* const kSound;

}  // namespace bake::fingerprint
