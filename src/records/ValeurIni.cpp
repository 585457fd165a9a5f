/*
 * Prepares record texts for an INI line and recovers them, adding a pair of quotes only where
 * trimming or quote removal would alter the text.
 */
#include "ValeurIni.h"

namespace tavrel {

namespace {

// What the INI reader trims around a value.
bool estBlanc(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The size test stops a lone quote from counting as both the opening and the closing one.
bool estEntreGuillemets(std::string_view texte) {
    return texte.size() >= 2 && texte.front() == '"' && texte.back() == '"';
}

bool estSuiteUtf8(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string valeurEnUneLigne(std::string_view texte) {
    std::string ligne(texte);
    for (char& c : ligne) {
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    }
    return ligne;
}

// Text already in quotes gets a second pair, since valeurLue removes one: "a" is written ""a"" and
// comes back as "a", quotes included.
std::string valeurEcrite(std::string_view texte) {
    const bool aProteger = !texte.empty() && (estBlanc(texte.front()) || estBlanc(texte.back()) ||
                                              estEntreGuillemets(texte));
    if (!aProteger)
        return std::string(texte);
    std::string protege;
    protege.reserve(texte.size() + 2);
    protege += '"';
    protege += texte;
    protege += '"';
    return protege;
}

// The quotes come off before the cut, so they don't count towards the limit and a long value can't
// lose just its closing one.
std::string valeurLue(std::string_view brut) {
    if (estEntreGuillemets(brut))
        brut = brut.substr(1, brut.size() - 2);
    return premiersCaracteres(brut, LongueurMaxValeur);
}

std::string premiersCaracteres(std::string_view utf8, std::size_t n) {
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (estSuiteUtf8(utf8[i]))
            continue;
        // Tested at the next character's first byte, so the last one kept has all its bytes: "éa"
        // with n = 1 stops at i = 2 and returns both bytes of "é".
        if (caracteres == n)
            return std::string(utf8.substr(0, i));
        ++caracteres;
    }
    return std::string(utf8);
}

} // namespace tavrel
