#pragma once
// Reading of RIFF WAVE images held in memory. The parser is total: whatever the bytes, it
// answers with either the image's format and sound data or the reason it refused them.

#include <QByteArray>
#include <QByteArrayView>

#include <chrono>
#include <cstdint>
#include <variant>

namespace tavrel {

// The fields of the "fmt " chunk that matter for playing.
struct WaveFormat {
    std::uint16_t formatTag = 0; // 1 = integer PCM, 3 = IEEE float
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint32_t chunkSize = 0; // size of the "fmt " chunk itself: 16 for a plain one

    friend bool operator==(const WaveFormat&, const WaveFormat&) = default;
};

inline constexpr std::uint16_t kWavePcm = 1;
inline constexpr std::uint16_t kWaveFloat = 3;

struct Wave {
    WaveFormat format;
    QByteArray samples;  // the sound data, cut to whole frames
    bool padded = false; // an odd-length data chunk is followed by its pad byte

    std::chrono::microseconds duration() const;
};

enum class WaveError {
    NotRiff,            // no "RIFF" header
    NotWave,            // a RIFF image of another form than "WAVE"
    RiffTruncated,      // the RIFF size runs past the end of the image
    ChunkTruncated,     // a chunk's size runs past the end of the RIFF image
    MissingFormat,      // no "fmt " chunk
    FormatTooShort,     // a "fmt " chunk of fewer than 16 bytes
    InconsistentFormat, // zero channels, rate or block size, or PCM fields that disagree
    MissingData,        // no "data" chunk
};

using WaveResult = std::variant<Wave, WaveError>;

WaveResult parseWave(QByteArrayView image);

const char* describe(WaveError error);

} // namespace tavrel
