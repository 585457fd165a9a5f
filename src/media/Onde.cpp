/*
 * Parses a RIFF WAVE image into an Onde, or gives the reason for refusing it. litOnde checks the
 * header, walks the chunks while keeping views of the format and the data, then decodes, checks
 * and copies them. The small readers do no bounds checks of their own: litOnde establishes the
 * sizes before it calls them.
 */
#include "Onde.h"

#include <cstring>
#include <optional>

namespace tavrel {

namespace {

// Builds the little-endian value byte by byte, whatever the host's order. The cast to uint8_t
// keeps bytes from 0x80 up from being sign-extended. Bytes 10 00 00 00 in hexadecimal give 16.
std::uint32_t lit32(QByteArrayView octets, qsizetype at) {
    const auto b = [&](qsizetype i) { return std::uint32_t(std::uint8_t(octets[at + i])); };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

std::uint16_t lit16(QByteArrayView octets, qsizetype at) {
    return std::uint16_t(std::uint8_t(octets[at]) | std::uint8_t(octets[at + 1]) << 8);
}

bool porteEtiquette(QByteArrayView octets, qsizetype at, const char (&tag)[5]) {
    return std::memcmp(octets.data() + at, tag, 4) == 0;
}

// Needs at least 16 bytes, which litOnde checks first. Extra bytes of a longer chunk show only in
// tailleBloc.
FormatOnde litFormat(QByteArrayView corps) {
    FormatOnde f;
    f.codeFormat = lit16(corps, 0);
    f.canaux = lit16(corps, 2);
    f.frequence = lit32(corps, 4);
    f.debit = lit32(corps, 8);
    f.tailleTrame = lit16(corps, 12);
    f.bitsParEchantillon = lit16(corps, 14);
    f.tailleBloc = std::uint32_t(corps.size());
    return f;
}

bool coherent(const FormatOnde& f) {
    if (f.canaux == 0 || f.frequence == 0 || f.tailleTrame == 0 || f.bitsParEchantillon == 0)
        return false;
    if (f.codeFormat != OndePcm && f.codeFormat != OndeFlottante)
        return true; // other encodings have their own block rules; playing them is refused later
    // Sample sizes round up to whole bytes: stereo at 12 bits makes 2 * 2 = 4 bytes a frame, and
    // at 44100 Hz debit must then be 176400. The products are 64-bit so that large header values
    // cannot wrap into a match.
    const std::uint64_t trame = std::uint64_t(f.canaux) * ((f.bitsParEchantillon + 7u) / 8u);
    return f.tailleTrame == trame && f.debit == std::uint64_t(f.frequence) * f.tailleTrame;
}

} // namespace

std::chrono::microseconds Onde::duree() const {
    if (format.tailleTrame == 0 || format.frequence == 0)
        return {};
    // 44100 frames at 22050 Hz give 2,000,000 microseconds; a fraction of a microsecond is
    // dropped.
    const auto trames = std::int64_t(echantillons.size() / format.tailleTrame);
    return std::chrono::microseconds(trames * 1'000'000 / format.frequence);
}

ResultatOnde litOnde(QByteArrayView image) {
    constexpr qsizetype entete = 12;
    constexpr qsizetype enteteBloc = 8;
    if (image.size() < 4 || !porteEtiquette(image, 0, "RIFF"))
        return ErreurOnde::PasRiff;
    if (image.size() < entete)
        return ErreurOnde::RiffTronque;
    const std::uint64_t tailleRiff = lit32(image, 4);
    // The RIFF size counts from byte 8 and includes the four bytes of the form name, hence the
    // minimum of 4 and the 8 added.
    if (tailleRiff < 4 || 8 + tailleRiff > std::uint64_t(image.size()))
        return tailleRiff < 4 ? ErreurOnde::PasWave : ErreurOnde::RiffTronque;
    if (!porteEtiquette(image, 8, "WAVE"))
        return ErreurOnde::PasWave;

    // The walk stops at the declared end, so bytes after it in the image are ignored.
    const auto finRiff = qsizetype(8 + tailleRiff);
    std::optional<QByteArrayView> blocFormat;
    std::optional<QByteArrayView> donnees;
    bool bourre = false;
    qsizetype pos = entete;
    // Fewer than eight bytes left cannot hold a chunk: some writers leave such a tail.
    while (finRiff - pos >= enteteBloc) {
        const std::uint64_t size = lit32(image, pos + 4);
        const qsizetype corps = pos + enteteBloc;
        // Compared with the room left before any narrowing, so the view and the next position stay
        // inside the RIFF image.
        if (size > std::uint64_t(finRiff - corps))
            return ErreurOnde::BlocTronque;
        const QByteArrayView contenu = image.sliced(corps, qsizetype(size));
        const bool impair = size % 2 != 0;
        // An odd chunk that ends the image without its pad byte is accepted: a common slip.
        const bool octetDeBourrage = impair && qsizetype(corps + size) < finRiff;
        // The first chunk of each kind counts; repeats and other chunks are stepped over. The two
        // may come in either order.
        if (porteEtiquette(image, pos, "fmt ") && !blocFormat) {
            blocFormat = contenu;
        } else if (porteEtiquette(image, pos, "data") && !donnees) {
            donnees = contenu;
            bourre = octetDeBourrage;
        }
        // A 5-byte chunk at 12 has its body at 20 and the next chunk at 26, after the pad byte.
        pos = corps + qsizetype(size) + (octetDeBourrage ? 1 : 0);
    }

    if (!blocFormat)
        return ErreurOnde::SansFormat;
    if (blocFormat->size() < 16)
        return ErreurOnde::FormatTropCourt;
    if (!donnees)
        return ErreurOnde::SansDonnees;
    const FormatOnde format = litFormat(*blocFormat);
    if (!coherent(format))
        return ErreurOnde::FormatIncoherent;

    Onde onde;
    onde.format = format;
    // coherent has ruled out a zero frame size, so the remainder is defined. With 4-byte frames,
    // 10 bytes of data keep 8.
    const qsizetype entier = donnees->size() - donnees->size() % format.tailleTrame;
    // The copy frees the result from the caller's buffer, which the views still point into.
    onde.echantillons = donnees->first(entier).toByteArray();
    onde.bourre = bourre;
    return onde;
}

const char* decrit(ErreurOnde erreur) {
    switch (erreur) {
    case ErreurOnde::PasRiff:
        return "not a RIFF image";
    case ErreurOnde::PasWave:
        return "not a WAVE image";
    case ErreurOnde::RiffTronque:
        return "RIFF image truncated";
    case ErreurOnde::BlocTronque:
        return "chunk runs past the end of the image";
    case ErreurOnde::SansFormat:
        return "no fmt chunk";
    case ErreurOnde::FormatTropCourt:
        return "fmt chunk too short";
    case ErreurOnde::FormatIncoherent:
        return "inconsistent format";
    case ErreurOnde::SansDonnees:
        return "no data chunk";
    }
    return "unknown error";
}

} // namespace tavrel
