// The envelope of a map file: its text, padded with zero bytes to whole blocks and
// encrypted with AES-128 in ECB mode. There is no header, length or checksum.
#pragma once

#include <string>
#include <string_view>

#include "game/board/map/CRijndael.h"

namespace shoalkin {

// The setting that holds the key, and the key that is used while the setting is empty.
inline constexpr const char* kMapKeySetting = "MapFileKey";
inline constexpr std::string_view kDefaultMapKey = "harborlampmoss##";

class TovinXMLEncryptHelper {
public:
    // The first 16 bytes are the key; a shorter one is padded with zero bytes.
    explicit TovinXMLEncryptHelper(std::string_view key = kDefaultMapKey);

    std::string encodeBuffer(std::string_view text) const;

    // The text up to its first zero byte. Bytes of an incomplete last block are dropped.
    std::string decodeBuffer(std::string_view file) const;

private:
    std::string decodeAES(std::string_view file) const;

    CRijndael cipher_;
};

}  // namespace shoalkin
