/*
 * Checks the AES block cipher against a known result, then the layer above it that turns map text
 * into whole blocks and back.
 */
#include <gtest/gtest.h>

#include "game/board/map/TovinXMLEncryptHelper.h"

namespace shoalkin {
namespace {

TEST(MapCipher, MatchesTheStandardsExampleVector) {
    CRijndael::Block key, plain;
    for (std::uint8_t i = 0; i < 16; ++i) {
        key[i] = i;
        // Gives 0x00, 0x11 up to 15 * 0x11 = 0xff, which still fits a byte.
        plain[i] = i * 0x11;
    }
    const CRijndael::Block secret{0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30,
                                  0xd8, 0xcd, 0xb7, 0x80, 0x70, 0xb4, 0xc5, 0x5a};
    EXPECT_EQ(CRijndael(key).encrypt(plain), secret);
    EXPECT_EQ(CRijndael(key).decrypt(secret), plain);
}

TEST(MapCipher, TextOfAnyLengthComesBackWithoutItsPadding) {
    const TovinXMLEncryptHelper helper;
    for (std::size_t length : {0, 1, 15, 16, 17, 32}) {
        const std::string text(length, 'x');
        const std::string file = helper.encodeBuffer(text);
        // Rounds up to whole blocks: 17 gives 32, while 16 stays 16 and 0 stays 0, so a full block
        // gets no extra padding.
        EXPECT_EQ(file.size(), (length + 15) / 16 * 16);
        EXPECT_EQ(helper.decodeBuffer(file), text);
    }
}

TEST(MapCipher, AnIncompleteLastBlockIsNotPartOfTheText) {
    const TovinXMLEncryptHelper helper;
    // Of 31 bytes one block of 16 is complete; the other 15 cannot be decrypted and are dropped.
    EXPECT_EQ(helper.decodeBuffer(helper.encodeBuffer(std::string(32, 'x')).substr(0, 31)), std::string(16, 'x'));
}

}  // namespace
}  // namespace shoalkin
