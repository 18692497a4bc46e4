/*
 * Encrypts map text block by block and turns it back, each block on its own, with the zero padding
 * cut off after decryption.
 */
#include "game/board/map/TovinXMLEncryptHelper.h"

#include <algorithm>

namespace shoalkin {
namespace {

constexpr std::size_t kBlockSize = CRijndael::kBlockSize;

CRijndael::Block paddedBlock(std::string_view bytes) {
    CRijndael::Block block{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), kBlockSize), block.begin());
    return block;
}

void append(std::string& bytes, const CRijndael::Block& block) {
    bytes.append(block.begin(), block.end());
}

}  // namespace

TovinXMLEncryptHelper::TovinXMLEncryptHelper(std::string_view key) : cipher_(paddedBlock(key)) {}

// A text of 20 bytes becomes 32, the last 12 of its second block being zeros before encryption. An
// empty text gives an empty file.
std::string TovinXMLEncryptHelper::encodeBuffer(std::string_view text) const {
    std::string file;
    for (std::size_t at = 0; at < text.size(); at += kBlockSize) {
        append(file, cipher_.encrypt(paddedBlock(text.substr(at))));
    }
    return file;
}

std::string TovinXMLEncryptHelper::decodeBuffer(std::string_view file) const {
    const std::string padded = decodeAES(file);
    // When the text fills its last block there is no zero byte; find then gives npos and substr
    // keeps everything.
    return padded.substr(0, padded.find('\0'));
}

std::string TovinXMLEncryptHelper::decodeAES(std::string_view file) const {
    std::string text;
    // Only whole blocks pass: of 40 bytes, 32 are decrypted.
    for (std::size_t at = 0; at + kBlockSize <= file.size(); at += kBlockSize) {
        append(text, cipher_.decrypt(paddedBlock(file.substr(at))));
    }
    return text;
}

}  // namespace shoalkin
