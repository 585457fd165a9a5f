#include "ValidateurNom.h"

namespace tavrel {

namespace {

// Capitalises one code point; a character without a one-for-one capital is left as it is
// ('ß' stays 'ß' rather than becoming "SS").
char32_t capitale(char32_t c) {
    const char32_t haut = QChar::toUpper(c);
    return QChar::requiresSurrogates(haut) == QChar::requiresSurrogates(c) ? haut : c;
}

// Rewrites the text and moves `pos` with it when characters before it are dropped.
QString nettoie(const QString& texte, int* pos) {
    QString resultat;
    resultat.reserve(texte.size());
    const int curseur = pos ? *pos : 0;
    int retires = 0;
    for (qsizetype i = 0; i < texte.size();) {
        char32_t c = texte.at(i).unicode();
        qsizetype largeur = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(texte.at(i), texte.at(i + 1));
            largeur = 2;
        }
        if (QChar::category(c) == QChar::Other_Control) {
            if (i < curseur)
                ++retires;
        } else {
            const char32_t haut = capitale(c);
            resultat.append(QString::fromUcs4(&haut, 1));
        }
        i += largeur;
    }
    if (pos)
        *pos -= retires;
    return resultat;
}

} // namespace

QString nomEnCapitales(const QString& texte) {
    return nettoie(texte, nullptr);
}

QValidator::State ValidateurNom::validate(QString& texte, int& pos) const {
    texte = nettoie(texte, &pos);
    return Acceptable;
}

void ValidateurNom::fixup(QString& texte) const {
    texte = nomEnCapitales(texte);
}

} // namespace tavrel
