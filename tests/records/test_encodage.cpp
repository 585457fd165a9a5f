// Reading the bytes of a records file as text: UTF-8, or Windows-1252 from older versions.
#include "Encodage.h"
#include "ValeurIni.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>

#include <string>
#include <vector>

namespace tavrel {
namespace {

// glibc's own CP1252 table, to check ours against.
std::string cp1252VersUtf8(const std::string& octets) {
    // iconv_open takes the target encoding first, then the source.
    iconv_t cd = ::iconv_open("UTF-8", "CP1252");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string entree = octets;
    // Four bytes for each input byte is more than enough: a Windows-1252 character takes at most
    // three in UTF-8, as € does.
    std::string sortie(entree.size() * 4, '\0');
    char* in = entree.data();
    char* out = sortie.data();
    std::size_t resteIn = entree.size(), resteOut = sortie.size();
    // iconv moves both pointers on and lowers both counts, so resteOut ends as the unused part of
    // the buffer. For the single byte 0x80, 4 bytes are set aside, 1 is left over and the text is
    // cut to 3.
    EXPECT_NE(::iconv(cd, &in, &resteIn, &out, &resteOut), static_cast<std::size_t>(-1));
    ::iconv_close(cd);
    sortie.resize(sortie.size() - resteOut);
    return sortie;
}

// The five bytes without a character are left out because the system's conversion fails on them;
// the next test covers them. Zero is left out too, which leaves 250 bytes.
TEST(Windows1252, EveryDefinedByteDecodesAsTheSystemTableSays) {
    const std::vector<int> indefinis = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    std::string octets;
    for (int b = 1; b < 256; ++b) {
        if (std::find(indefinis.begin(), indefinis.end(), b) == indefinis.end())
            octets += static_cast<char>(b);
    }
    EXPECT_EQ(depuisWindows1252(octets).toStdString(), cp1252VersUtf8(octets));
}

TEST(Windows1252, UndefinedBytesBecomeControlCharactersOfTheSameValue) {
    for (const int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        const char octet = static_cast<char>(b);
        EXPECT_EQ(depuisWindows1252(QByteArrayView(&octet, 1)), QString(QChar(b))) << b;
    }
}

struct CasDecodage {
    QByteArray octets;
    QString texte;
};

class Decodage : public ::testing::TestWithParam<CasDecodage> {};

TEST_P(Decodage, ReadsUtf8ElseWindows1252WithoutByteOrderMark) {
    EXPECT_EQ(decodeFichier(GetParam().octets), GetParam().texte);
}

// A line that is not valid UTF-8 is read whole as Windows-1252. That takes in a sequence cut short
// (A\xC3), an overlong form (\xC0\x80) and an encoded surrogate (\xED\xA0\x80). The byte order
// mark goes even when the text after it is Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Cas, Decodage,
    ::testing::Values(CasDecodage{"", ""}, CasDecodage{"ABC", "ABC"},
                      CasDecodage{"\xC3\x89LO\xC3\x8F\x53\x45", QStringLiteral("ÉLOÏSE")},
                      CasDecodage{"\xEF\xBB\xBFX=\xC3\xA9", QStringLiteral("X=é")},
                      CasDecodage{"\xEF\xBB\xBF", ""},
                      CasDecodage{"\xC9LO\xCFSE", QStringLiteral("ÉLOÏSE")},
                      CasDecodage{"\xEF\xBB\xBF\xC9", QStringLiteral("É")},
                      CasDecodage{"\x80 \xC3", QStringLiteral("€ Ã")},
                      CasDecodage{"A\xC3", QStringLiteral("AÃ")},
                      CasDecodage{"\xC0\x80", QStringLiteral("À€")},
                      CasDecodage{"\xED\xA0\x80", QStringLiteral("í\u00A0€")},
                      // Each line on its own: a Windows-1252 line leaves UTF-8 lines as they are.
                      CasDecodage{"A=H\xC3\x89L\xC3\x88NE\nB=\xC9LO\xCFSE\n",
                                  QStringLiteral("A=HÉLÈNE\nB=ÉLOÏSE\n")},
                      CasDecodage{"\xEF\xBB\xBF\xC9\r\n\xC3\x89", QStringLiteral("É\r\nÉ")},
                      CasDecodage{"X\n\xFF", QStringLiteral("X\nÿ")}));

// n counts characters, while texte and attendu are UTF-8 bytes.
struct CasPremiers {
    std::string texte;
    std::size_t n;
    std::string attendu;
};

class PremiersCaracteres : public ::testing::TestWithParam<CasPremiers> {};

TEST_P(PremiersCaracteres, CutsAtWholeCharacters) {
    EXPECT_EQ(premiersCaracteres(GetParam().texte, GetParam().n), GetParam().attendu);
}

// Two characters of ÉÉÉ are 4 bytes, and €😀 is 3 + 4 = 7. The emoji counts once, though UTF-16
// needs two units for it. An n beyond the end gives the whole text.
INSTANTIATE_TEST_SUITE_P(Cas, PremiersCaracteres,
                         ::testing::Values(CasPremiers{"", 3, ""}, CasPremiers{"ABC", 0, ""},
                                           CasPremiers{"ABC", 2, "AB"},
                                           CasPremiers{"ABC", 3, "ABC"},
                                           CasPremiers{"ABC", 9, "ABC"},
                                           CasPremiers{"ÉÉÉ", 2, "ÉÉ"}, CasPremiers{"AÉ", 1, "A"},
                                           CasPremiers{"€😀B", 2, "€😀"}));

} // namespace
} // namespace tavrel
