#include "tools/bake/sound/OggEncoder.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>

#include <sndfile.h>

namespace bake::sound {
namespace {

constexpr double kQuality = 0.6;
constexpr std::size_t kChunkFrames = 4096;  // the encoder takes stack space in proportion to each write

// Offsets in an Ogg page's header.
constexpr std::size_t kSerialAt = 14;
constexpr std::size_t kChecksumAt = 22;
constexpr std::size_t kSegmentCountAt = 26;
constexpr std::size_t kHeaderSize = 27;
constexpr std::uint32_t kSerial = 1;
constexpr std::uint32_t kChecksumPolynomial = 0x04c11db7;

// An Ogg stream is written strictly in order, so a file that can only be appended to is enough.
SF_VIRTUAL_IO appendingToString() {
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* bytes) { return static_cast<sf_count_t>(static_cast<std::string*>(bytes)->size()); };
    io.tell = io.get_filelen;
    io.seek = [](sf_count_t, int, void* bytes) {
        return static_cast<sf_count_t>(static_cast<std::string*>(bytes)->size());
    };
    io.write = [](const void* data, sf_count_t count, void* bytes) {
        static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), static_cast<std::size_t>(count));
        return count;
    };
    return io;
}

void writeVorbis(const Stereo& audio, std::string& bytes) {
    // The library keeps its last error and its serial number generator in unguarded globals.
    static std::mutex globals;
    std::unique_lock lock(globals);

    SF_VIRTUAL_IO io = appendingToString();
    SF_INFO format{};
    format.samplerate = kSampleRate;
    format.channels = 2;
    format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_virtual(&io, SFM_WRITE, &format, &bytes), sf_close);
    if (!file) throw std::runtime_error(std::string("cannot encode Ogg Vorbis: ") + sf_strerror(nullptr));
    double quality = kQuality;
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    for (std::size_t start = 0; start < audio.size(); start += kChunkFrames) {
        Samples chunk;
        for (std::size_t frame = start; frame < std::min(start + kChunkFrames, audio.size()); ++frame) {
            chunk.insert(chunk.end(), {audio.left[frame], audio.right[frame]});
        }
        if (sf_write_float(file.get(), chunk.data(), std::ssize(chunk)) != std::ssize(chunk)) {
            throw std::runtime_error(std::string("cannot encode Ogg Vorbis: ") + sf_strerror(file.get()));
        }
        if (lock) lock.unlock();  // the first write has drawn the serial number
    }
}

std::span<char> firstPage(std::span<char> stream) {
    const std::size_t segments = static_cast<unsigned char>(stream[kSegmentCountAt]);
    std::size_t size = kHeaderSize + segments;
    for (unsigned char segmentSize : stream.subspan(kHeaderSize, segments)) size += segmentSize;
    return stream.first(size);
}

std::uint32_t checksumOf(std::span<const char> page) {
    std::uint32_t sum = 0;
    for (unsigned char byte : page) {
        sum ^= std::uint32_t{byte} << 24;
        for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ (sum >> 31 ? kChecksumPolynomial : 0);
    }
    return sum;
}

void store(std::span<char> page, std::size_t offset, std::uint32_t value) {
    for (std::size_t byte = 0; byte < 4; ++byte) page[offset + byte] = static_cast<char>(value >> (8 * byte));
}

// The library stamps every page with a serial number drawn from the clock, and offers no way to choose it.
void fixSerialNumber(std::span<char> stream) {
    while (!stream.empty()) {
        const std::span<char> page = firstPage(stream);
        store(page, kSerialAt, kSerial);
        store(page, kChecksumAt, 0);
        store(page, kChecksumAt, checksumOf(page));
        stream = stream.subspan(page.size());
    }
}

}  // namespace

std::string encodeOgg(const Stereo& audio) {
    std::string bytes;
    writeVorbis(audio, bytes);
    fixSerialNumber(bytes);
    return bytes;
}

}  // namespace bake::sound
