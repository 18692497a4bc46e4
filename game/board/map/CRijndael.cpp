/*
 * Encrypts and decrypts single 16-byte blocks with the Rijndael cipher. Both substitution tables
 * are computed from field arithmetic, and the constructor expands the key into one round key per
 * round plus the initial one. Byte i of a block lies in row i % 4 and column i / 4, which the
 * index sums below rely on. Decryption undoes the steps of encryption in reverse order, so a
 * change to one needs its counterpart in the other.
 */
#include "game/board/map/CRijndael.h"

#include <bit>

namespace shoalkin {
namespace {

using Byte = std::uint8_t;
using Block = CRijndael::Block;
using ByteTable = std::array<Byte, 256>;
using ColumnMix = std::array<Byte, 4>;

constexpr ColumnMix kMix{2, 3, 1, 1};
// Undoes kMix in this field. The first entry of their product is 2*14 ^ 3*9 ^ 1*13 ^ 1*11 = 28 ^
// 27 ^ 13 ^ 11 = 1.
constexpr ColumnMix kUnmix{14, 11, 13, 9};

// Multiplication in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte multiply(Byte a, Byte b) {
    Byte product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        // Doubles a. When the top bit is shifted out, 0x1b folds it back in, so 0x80 becomes 0x1b.
        a = static_cast<Byte>((a << 1) ^ (a & 0x80 ? 0x1b : 0));
    }
    return product;
}

// 3 generates the field and 0xf6 is its inverse, so their powers pair each byte with its inverse.
constexpr ByteTable kSubstitution = [] {
    constexpr Byte kAffineOffset = 0x63;
    // Sets entry 0 by hand, as zero has no inverse and the loop never reaches it.
    ByteTable table{kAffineOffset};
    Byte value = 1;
    Byte inverse = 1;
    do {
        // For value 1 the inverse is 1, the rotations combine to 0x1f, and 0x1f ^ 0x63 gives 0x7c.
        table[value] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                       std::rotl(inverse, 4) ^ kAffineOffset;
        value = multiply(value, 3);
        inverse = multiply(inverse, 0xf6);
    } while (value != 1);
    return table;
}();

constexpr ByteTable kInverseSubstitution = [] {
    ByteTable table{};
    for (int i = 0; i < 256; ++i) table[kSubstitution[i]] = static_cast<Byte>(i);
    return table;
}();

void addKey(Block& block, const Block& key) {
    // XOR undoes itself, so both directions use this step unchanged.
    for (std::size_t i = 0; i < block.size(); ++i) block[i] ^= key[i];
}

void substitute(Block& block, const ByteTable& table) {
    for (Byte& byte : block) byte = table[byte];
}

// Row r moves left by r * columnsPerRow columns; 3 undoes 1.
void shiftRows(Block& block, int columnsPerRow) {
    const Block before = block;
    // Encrypting, byte 1 is taken from byte 5. Decrypting with 3, byte 5 is taken from (5 + 12) %
    // 16 = 1, which puts it back.
    for (int i = 0; i < 16; ++i) block[i] = before[(i + 4 * (i % 4) * columnsPerRow) % 16];
}

void mixColumns(Block& block, const ColumnMix& mix) {
    // Each new byte needs all four old bytes of its column, so the mix reads from a copy.
    const Block before = block;
    for (int i = 0; i < 16; ++i) {
        const int columnStart = i - i % 4;
        block[i] = 0;
        for (int k = 0; k < 4; ++k) block[i] ^= multiply(before[columnStart + (i + k) % 4], mix[k]);
    }
}

Block nextRoundKey(const Block& previous, Byte roundConstant) {
    Block key = previous;
    for (int i = 0; i < 4; ++i) key[i] ^= kSubstitution[previous[12 + (i + 1) % 4]];
    key[0] ^= roundConstant;
    // Has to run upwards: each column takes in the new column to its left, not the previous key's.
    for (int i = 4; i < 16; ++i) key[i] ^= key[i - 4];
    return key;
}

}  // namespace

CRijndael::CRijndael(const Block& key) : roundKeys_{key} {
    Byte roundConstant = 1;
    for (int round = 1; round <= kRounds; ++round) {
        roundKeys_[round] = nextRoundKey(roundKeys_[round - 1], roundConstant);
        // The constants run 1, 2, 4 and so on to 0x80, and the next doubling wraps to 0x1b.
        roundConstant = multiply(roundConstant, 2);
    }
}

Block CRijndael::encrypt(Block block) const {
    addKey(block, roundKeys_[0]);
    for (int round = 1; round <= kRounds; ++round) {
        substitute(block, kSubstitution);
        shiftRows(block, 1);
        if (round < kRounds) mixColumns(block, kMix);
        addKey(block, roundKeys_[round]);
    }
    return block;
}

Block CRijndael::decrypt(Block block) const {
    for (int round = kRounds; round >= 1; --round) {
        addKey(block, roundKeys_[round]);
        // The last round was not mixed when encrypting, so the first one undone here skips this
        // step.
        if (round < kRounds) mixColumns(block, kUnmix);
        shiftRows(block, 3);
        substitute(block, kInverseSubstitution);
    }
    addKey(block, roundKeys_[0]);
    return block;
}

}  // namespace shoalkin
