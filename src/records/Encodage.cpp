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
    // Line by line: a name an older version wrote in Windows-1252 does not make the UTF-8 names
    // around it be read as Windows-1252 too.
    texte.clear();
    texte.reserve(octets.size());
    while (!octets.isEmpty()) {
        const qsizetype fin = octets.indexOf('\n');
        const QByteArrayView ligne = fin < 0 ? octets : octets.first(fin + 1);
        octets = octets.sliced(ligne.size());
        QStringDecoder decodeur(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString lue = decodeur.decode(ligne);
        texte += decodeur.hasError() ? depuisWindows1252(ligne) : lue;
    }
    return texte;
}

} // namespace tavrel
