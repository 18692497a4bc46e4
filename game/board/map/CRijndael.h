// AES-128 as FIPS-197 describes it, one 16-byte block at a time. It keeps the stage
// files from being read at a glance and makes no attempt to resist timing attacks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace shoalkin {

class CRijndael {
public:
    static constexpr std::size_t kBlockSize = 16;
    using Block = std::array<std::uint8_t, kBlockSize>;

    explicit CRijndael(const Block& key);

    Block encrypt(Block block) const;
    Block decrypt(Block block) const;

private:
    static constexpr int kRounds = 10;

    std::array<Block, kRounds + 1> roundKeys_;
};

}  // namespace shoalkin
