/*
 * Turns a RIFF WAVE image into a Wave, or into the WaveError that stopped the reading. parseWave
 * checks the outer header, walks the chunks to find the format and the sound data, then has
 * readFormat decode the fields and consistent() test them before the samples are copied out. The
 * small read helpers check no bounds, so their caller must first prove that the bytes are there.
 */
#include "Wave.h"

#include <cstring>
#include <optional>

namespace tavrel {

namespace {

// Little-endian on any host; the step through uint8_t keeps bytes from 0x80 up from being
// sign-extended.
std::uint32_t readU32(QByteArrayView bytes, qsizetype at) {
    const auto b = [&](qsizetype i) { return std::uint32_t(std::uint8_t(bytes[at + i])); };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

std::uint16_t readU16(QByteArrayView bytes, qsizetype at) {
    return std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
}

bool hasTag(QByteArrayView bytes, qsizetype at, const char (&tag)[5]) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

WaveFormat readFormat(QByteArrayView body) {
    WaveFormat f;
    f.formatTag = readU16(body, 0);
    f.channels = readU16(body, 2);
    f.sampleRate = readU32(body, 4);
    f.byteRate = readU32(body, 8);
    f.blockAlign = readU16(body, 12);
    f.bitsPerSample = readU16(body, 14);
    f.chunkSize = std::uint32_t(body.size());
    return f;
}

bool consistent(const WaveFormat& f) {
    if (f.channels == 0 || f.sampleRate == 0 || f.blockAlign == 0 || f.bitsPerSample == 0)
        return false;
    if (f.formatTag != kWavePcm && f.formatTag != kWaveFloat)
        return true; // other encodings have their own block rules; playing them is refused later
    // Bits are rounded up to whole bytes: 12-bit stereo takes 2 * 2 = 4 bytes a frame. The 64-bit
    // products cannot wrap round to a false match.
    const std::uint64_t frame = std::uint64_t(f.channels) * ((f.bitsPerSample + 7u) / 8u);
    return f.blockAlign == frame && f.byteRate == std::uint64_t(f.sampleRate) * f.blockAlign;
}

} // namespace

std::chrono::microseconds Wave::duration() const {
    if (format.blockAlign == 0 || format.sampleRate == 0)
        return {};
    // Counted in whole frames: 22050 frames at 44100 Hz give 500000 microseconds.
    const auto frames = std::int64_t(samples.size() / format.blockAlign);
    return std::chrono::microseconds(frames * 1'000'000 / format.sampleRate);
}

WaveResult parseWave(QByteArrayView image) {
    constexpr qsizetype header = 12;
    constexpr qsizetype chunkHeader = 8;
    if (image.size() < 4 || !hasTag(image, 0, "RIFF"))
        return WaveError::NotRiff;
    if (image.size() < header)
        return WaveError::RiffTruncated;
    const std::uint64_t riffSize = readU32(image, 4);
    // riffSize counts from byte 8 and so includes the four bytes of the form tag. Bytes beyond 8 +
    // riffSize are tolerated and never read.
    if (riffSize < 4 || 8 + riffSize > std::uint64_t(image.size()))
        return riffSize < 4 ? WaveError::NotWave : WaveError::RiffTruncated;
    if (!hasTag(image, 8, "WAVE"))
        return WaveError::NotWave;

    const auto end = qsizetype(8 + riffSize);
    std::optional<QByteArrayView> fmt;
    std::optional<QByteArrayView> data;
    bool padded = false;
    qsizetype pos = header;
    // Fewer than eight bytes left cannot hold a chunk: some writers leave such a tail.
    while (end - pos >= chunkHeader) {
        const std::uint64_t size = readU32(image, pos + 4);
        const qsizetype body = pos + chunkHeader;
        if (size > std::uint64_t(end - body))
            return WaveError::ChunkTruncated;
        const QByteArrayView content = image.sliced(body, qsizetype(size));
        const bool odd = size % 2 != 0;
        // An odd chunk that ends the image without its pad byte is accepted: a common slip.
        const bool padPresent = odd && qsizetype(body + size) < end;
        // The first chunk of each kind wins; repeated and unknown ones are stepped over.
        if (hasTag(image, pos, "fmt ") && !fmt) {
            fmt = content;
        } else if (hasTag(image, pos, "data") && !data) {
            data = content;
            padded = padPresent;
        }
        // Chunks start on even offsets: 5 bytes of content at 44 put the next header at 50, not
        // 49.
        pos = body + qsizetype(size) + (padPresent ? 1 : 0);
    }

    if (!fmt)
        return WaveError::MissingFormat;
    if (fmt->size() < 16)
        return WaveError::FormatTooShort;
    if (!data)
        return WaveError::MissingData;
    const WaveFormat format = readFormat(*fmt);
    if (!consistent(format))
        return WaveError::InconsistentFormat;

    Wave wave;
    wave.format = format;
    // Drops an incomplete last frame: 10 bytes with a blockAlign of 4 keep 8. consistent() has
    // already ruled out a zero divisor.
    const qsizetype whole = data->size() - data->size() % format.blockAlign;
    wave.samples = data->first(whole).toByteArray();
    wave.padded = padded;
    return wave;
}

const char* describe(WaveError error) {
    switch (error) {
    case WaveError::NotRiff:
        return "not a RIFF image";
    case WaveError::NotWave:
        return "not a WAVE image";
    case WaveError::RiffTruncated:
        return "RIFF image truncated";
    case WaveError::ChunkTruncated:
        return "chunk runs past the end of the image";
    case WaveError::MissingFormat:
        return "no fmt chunk";
    case WaveError::FormatTooShort:
        return "fmt chunk too short";
    case WaveError::InconsistentFormat:
        return "inconsistent format";
    case WaveError::MissingData:
        return "no data chunk";
    }
    return "unknown error";
}

} // namespace tavrel
