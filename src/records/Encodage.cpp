#include "Encodage.h"

#include <QStringDecoder>

#include <array>

namespace tavrel {

namespace {

// 0x80..0x9F are the only bytes where Windows-1252 differs from Latin-1.
constexpr std::array<char16_t, 32> Plage80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr QByteArrayView MarqueUtf8 = "\xEF\xBB\xBF";

} // namespace

QString depuisWindows1252(QByteArrayView octets) {
    QString texte;
    texte.reserve(octets.size());
    for (const char c : octets) {
        const auto octet = static_cast<unsigned char>(c);
        const bool plage80 = octet >= 0x80 && octet <= 0x9F;
        texte.append(QChar(plage80 ? Plage80[octet - 0x80] : char16_t{octet}));
    }
    return texte;
}

QString decodeFichier(QByteArrayView octets) {
    if (octets.startsWith(MarqueUtf8))
        octets = octets.sliced(MarqueUtf8.size());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texte = utf8.decode(octets);
    if (!utf8.hasError())
        return texte;
    return depuisWindows1252(octets);
}

} // namespace tavrel
