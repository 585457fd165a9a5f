/*
 * Reads an integer in one pass over the text: blanks, sign, base prefix, then digits, with the
 * whole text carried by the exception on failure.
 */
#include "Conversion.h"

#include "Records.h"

namespace tavrel {

ErreurConversion::ErreurConversion(const std::string& texte)
    : std::runtime_error("'" + texte + "' n'est pas une valeur enti\u00e8re correcte") {}

namespace {

int chiffre(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    // Refuses a hexadecimal letter in decimal text: 'a' is 10, not below base 10.
    return v < base ? v : -1;
}

} // namespace

std::int32_t StrToInt(const std::string& texte) {
    std::size_t i = 0;
    const std::size_t n = texte.size();
    while (i < n && texte[i] == ' ')
        ++i;
    bool negatif = false;
    if (i < n && (texte[i] == '+' || texte[i] == '-'))
        negatif = texte[i++] == '-';
    int base = 10;
    if (i < n && texte[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && texte[i] == '0' && (texte[i + 1] == 'x' || texte[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Nothing left to read: an empty text, a lone sign or a bare prefix.
    if (i == n)
        throw ErreurConversion(texte);

    // Decimal: the magnitude may reach 2^31 for a negative value only.
    // Hexadecimal: any 32-bit pattern.
    const std::uint64_t limite =
        base == 16 ? 0xFFFFFFFFull : (negatif ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t valeur = 0;
    for (; i < n; ++i) {
        const int d = chiffre(texte[i], base);
        if (d < 0)
            throw ErreurConversion(texte);
        valeur = valeur * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        // Tested at each digit, so `valeur` never exceeds 32 bits before the next multiplication
        // and cannot overflow its 64.
        if (valeur > limite)
            throw ErreurConversion(texte);
    }
    // Unsigned negation wraps: "-2147483648" becomes 0x80000000, the lowest signed value.
    const auto bits = static_cast<std::uint32_t>(negatif ? 0u - valeur : valeur);
    return static_cast<std::int32_t>(bits);
}

} // namespace tavrel
