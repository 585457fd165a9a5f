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
struct FormatOnde {
    std::uint16_t codeFormat = 0; // 1 = integer PCM, 3 = IEEE float
    std::uint16_t canaux = 0;
    std::uint32_t frequence = 0;
    std::uint32_t debit = 0;
    std::uint16_t tailleTrame = 0;
    std::uint16_t bitsParEchantillon = 0;
    std::uint32_t tailleBloc = 0; // size of the "fmt " chunk itself: 16 for a plain one

    friend bool operator==(const FormatOnde&, const FormatOnde&) = default;
};

inline constexpr std::uint16_t OndePcm = 1;
inline constexpr std::uint16_t OndeFlottante = 3;

struct Onde {
    FormatOnde format;
    QByteArray echantillons; // the sound data, cut to whole frames
    bool bourre = false;     // an odd-length data chunk is followed by its pad byte

    std::chrono::microseconds duree() const;
};

enum class ErreurOnde {
    PasRiff,          // no "RIFF" header
    PasWave,          // a RIFF image of another form than "WAVE"
    RiffTronque,      // the RIFF size runs past the end of the image
    BlocTronque,      // a chunk's size runs past the end of the RIFF image
    SansFormat,       // no "fmt " chunk
    FormatTropCourt,  // a "fmt " chunk of fewer than 16 bytes
    FormatIncoherent, // zero channels, rate or block size, or PCM fields that disagree
    SansDonnees,      // no "data" chunk
};

using ResultatOnde = std::variant<Onde, ErreurOnde>;

ResultatOnde litOnde(QByteArrayView image);

const char* decrit(ErreurOnde erreur);

} // namespace tavrel
