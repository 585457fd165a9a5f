#include "Encodage.h"

#include <QStringDecoder>

namespace tavrel {

namespace {

constexpr QByteArrayView MarqueUtf8 = "\xEF\xBB\xBF";

} // namespace

QString depuisWindows1252(QByteArrayView octets) {
    QStringDecoder cp1252("Windows-1252", QStringDecoder::Flag::Stateless);
    // Qt knows Windows-1252 through ICU; without it, Latin-1 differs only in 0x80..0x9F.
    if (!cp1252.isValid())
        return QString::fromLatin1(octets);
    return cp1252.decode(octets);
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
