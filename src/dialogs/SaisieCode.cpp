/*
 * Reads the text character by character into palette indices, skipping separators wherever they
 * stand and giving up at the first character it does not know.
 */
#include "SaisieCode.h"

#include "Initiales.h"

#include <algorithm>

namespace tavrel {

std::optional<Combinaison> lisCode(const QString& texte, int longueur) {
    // Bounds the writes into c.pions.
    if (longueur < 1 || longueur > LongueurMax)
        return std::nullopt;
    Combinaison c;
    c.longueur = longueur;
    int n = 0;
    for (const QChar ch : texte) {
        if (ch.isSpace() || ch == u',' || ch == u'-' || ch == u'.')
            continue;
        int couleur = -1;
        if (ch >= u'1' && ch <= u'6') {
            // '1' gives 0 and '6' gives 5, the same numbering as an initial's place in Initiales.
            couleur = ch.unicode() - u'1';
        } else {
            const char16_t lettre = ch.toUpper().unicode();
            const auto it = std::find(Initiales.begin(), Initiales.end(), lettre);
            if (it != Initiales.end())
                couleur = int(it - Initiales.begin());
        }
        // An unknown character or one peg too many; too few are caught after the loop.
        if (couleur < 0 || n == longueur)
            return std::nullopt;
        c.pions[std::size_t(n++)] = std::uint8_t(couleur);
    }
    if (n != longueur)
        return std::nullopt;
    return c;
}

} // namespace tavrel
