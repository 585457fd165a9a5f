/*
 * Writes a whole number in decimal, its digits parted in threes from the right, so that 1296
 * becomes "1 296".
 */
#include "NombreEcrit.h"

namespace tavrel {

std::string nombreEcrit(std::size_t n) {
    const std::string chiffres = std::to_string(n);
    std::string texte;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        if (i > 0 && (chiffres.size() - i) % 3 == 0)
            texte += SeparateurMilliers;
        texte += chiffres[i];
    }
    return texte;
}

} // namespace tavrel
