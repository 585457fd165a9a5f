// The one way every text of the game writes a number: French digit grouping with a no-break space.

#include "NombreEcrit.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrel {
namespace {

TEST(NombreEcrit, GroupsTheDigitsByThreeFromTheRightFromOneThousandOn) {
    const std::string e = "\xc2\xa0"; // U+00A0 in UTF-8
    struct Cas {
        std::size_t n;
        std::string texte;
    };
    const Cas cas[] = {
        {0, "0"},
        {7, "7"},
        {12, "12"},
        {999, "999"},
        {1000, "1" + e + "000"},
        {1296, "1" + e + "296"},
        {7776, "7" + e + "776"},
        {46656, "46" + e + "656"},
        {100000, "100" + e + "000"},
        {1234567, "1" + e + "234" + e + "567"},
        {18446744073709551615u,
         "18" + e + "446" + e + "744" + e + "073" + e + "709" + e + "551" + e + "615"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(nombreEcrit(c.n), c.texte) << c.n;
    EXPECT_EQ(std::string(SeparateurMilliers), e);
}

} // namespace
} // namespace tavrel
