/*
 * Checks which texts StrToInt reads as a 32-bit integer and which it refuses. Accepted texts are
 * compared by value; refused ones must raise ErreurConversion with a message that quotes the text.
 */
#include "Conversion.h"
#include "Jeu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tavrel {
namespace {

struct Lu {
    std::string texte;
    std::int32_t valeur;
};

class StrToIntValide : public testing::TestWithParam<Lu> {};

TEST_P(StrToIntValide, ReadsTheInteger) {
    EXPECT_EQ(StrToInt(GetParam().texte), GetParam().valeur);
}

// Hexadecimal may fill all 32 bits and is then read as a signed number, so $FFFFFFFF gives -1,
// whereas a decimal above 2147483647 is refused. A sign may come before the prefix: -$10 is -16.
INSTANTIATE_TEST_SUITE_P(Textes, StrToIntValide,
                         testing::Values(Lu{"0", 0}, Lu{"120", 120}, Lu{"10", 10}, Lu{"040", 40},
                                         Lu{"+70", 70}, Lu{"-5", -5}, Lu{"   80", 80},
                                         Lu{"  -0", 0}, Lu{"2147483647", 2147483647},
                                         Lu{"-2147483648", INT32_MIN}, Lu{"$50", 80},
                                         Lu{"$ff", 255}, Lu{"0x4F", 79}, Lu{"0X4f", 79},
                                         Lu{"-$10", -16}, Lu{"$7FFFFFFF", INT32_MAX},
                                         Lu{"$FFFFFFFF", -1}, Lu{"$80000000", INT32_MIN},
                                         Lu{"00000000000000000120", 120}));

class StrToIntInvalide : public testing::TestWithParam<std::string> {};

TEST_P(StrToIntInvalide, ThrowsNamingTheText) {
    const std::string& texte = GetParam();
    // Caught by hand because the message is checked as well as the type; an exception of another
    // type is not caught here and fails the test.
    try {
        (void)StrToInt(texte);
        ADD_FAILURE() << "'" << texte << "' was read as an integer";
    } catch (const ErreurConversion& e) {
        EXPECT_EQ(std::string(e.what()),
                  "'" + texte + "' n'est pas une valeur enti\xc3\xa8re correcte");
    }
}

// Spaces are accepted before the number but not after it or inside it, and a tab is refused even
// in front. $100000000 needs a 33rd bit.
INSTANTIATE_TEST_SUITE_P(Textes, StrToIntInvalide,
                         testing::Values("", " ", "abc", "ERROR ", "error", "80 ", "8 0", "1e3",
                                         "12.5", "+", "-", "$", "0x", "$G", "0x1G", "--5", "+-5",
                                         "\t80", "2147483648", "-2147483649", "$100000000",
                                         "99999999999999999999", "\xc3\xa9", "\xd9\xa3"));

} // namespace
} // namespace tavrel
