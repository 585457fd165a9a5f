// The six cues embedded in the program: their format, as read from the raw bytes and by the
// parser, and that each one really holds speech.
#include "CatalogueSons.h"
#include "Onde.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace tavrel;

namespace {

// Every name here runs through all the SonIntegre tests. Case matters, as the catalogue refuses
// "bonjour".
const char* const Sons[] = {"BONJOUR", "ABIENTOT", "BRAVO", "EXCELLENT", "NIVSUP", "ESSAYEZ"};

// An unreadable resource gives an empty array, which the size check or the parser then reports.
QByteArray integre(const char* nom) {
    QFile file(CatalogueSons::cheminRessource(QString::fromLatin1(nom)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Little-endian, read from the highest byte down: 11 2B 00 00 in hex gives 0x2B11, which is 11025.
// The cast to unsigned keeps bytes above 0x7F from being sign-extended. The caller must make sure
// that at + 3 is inside the array.
std::uint32_t lu32(const QByteArray& b, int at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | std::uint8_t(b[at + i]);
    return v;
}

std::uint16_t lu16(const QByteArray& b, int at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

class SonIntegre : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(SonIntegre, IsAPlainRiffWaveHeaderOfMonoEightBitSoundAt11025Hz) {
    const QByteArray image = integre(GetParam());
    // 12 bytes of RIFF header, 24 of fmt chunk and 8 of data chunk header. The fixed offsets read
    // below rely on this size.
    ASSERT_GE(image.size(), 44);
    EXPECT_EQ(image.left(4), "RIFF");
    // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
    EXPECT_EQ(lu32(image, 4), std::uint32_t(image.size() - 8)) << "RIFF size";
    EXPECT_EQ(image.mid(8, 4), "WAVE");
    EXPECT_EQ(image.mid(12, 4), "fmt ");
    EXPECT_EQ(lu32(image, 16), 16u) << "fmt chunk size";
    EXPECT_EQ(lu16(image, 20), 1) << "format tag";
    EXPECT_EQ(lu16(image, 22), 1) << "channels";
    EXPECT_EQ(lu32(image, 24), 11025u) << "sample rate";
    EXPECT_EQ(lu32(image, 28), 11025u) << "byte rate";
    EXPECT_EQ(lu16(image, 32), 1) << "block align";
    EXPECT_EQ(lu16(image, 34), 8) << "bits per sample";
}

TEST_P(SonIntegre, ParsesWithItsPadByteAfterOddSoundData) {
    const ResultatOnde lu = litOnde(integre(GetParam()));
    // The message is built only when the assertion fails, so std::get does not throw on a cue that
    // parsed.
    ASSERT_TRUE(std::holds_alternative<Onde>(lu)) << decrit(std::get<ErreurOnde>(lu));
    const Onde& onde = std::get<Onde>(lu);
    EXPECT_EQ(onde.format, (FormatOnde{1, 1, 11025, 11025, 1, 8, 16}));
    // An odd sample count needs one pad byte: 44 + 5001 + 1 = 5046, an even image size.
    EXPECT_EQ(onde.bourre, onde.echantillons.size() % 2 != 0);
    // A pad byte is part of the RIFF size: the image length stays even.
    EXPECT_EQ(integre(GetParam()).size() % 2, 0);
}

TEST_P(SonIntegre, HoldsAShortSpokenWordThatStartsAndEndsInSilence) {
    const ResultatOnde lu = litOnde(integre(GetParam()));
    ASSERT_TRUE(std::holds_alternative<Onde>(lu));
    const Onde& onde = std::get<Onde>(lu);
    // The limits are in microseconds: 0.4 to 2 seconds, or 4410 to 22050 samples at 11025 Hz.
    EXPECT_GE(onde.duree().count(), 400'000) << "too short to say a word";
    EXPECT_LE(onde.duree().count(), 2'000'000) << "too long for a cue";

    // Eight-bit wave samples are unsigned with silence at 128, so 32 and 224 both have level 96.
    // Without the cast, 224 could be read as -32 and give 160.
    const auto level = [](char s) { return std::abs(int(std::uint8_t(s)) - 128); };
    int peak = 0;
    qsizetype loud = 0;
    for (char s : onde.echantillons) {
        peak = std::max(peak, level(s));
        loud += level(s) > 16 ? 1 : 0;
    }
    EXPECT_GE(peak, 96) << "speech is normalised close to full scale";
    // At least a tenth of the samples must be above level 16, so a single loud click does not pass
    // for speech.
    EXPECT_GE(loud, onde.echantillons.size() / 10) << "mostly silence";
    EXPECT_LE(level(onde.echantillons.front()), 8) << "starts with a click";
    EXPECT_LE(level(onde.echantillons.back()), 8) << "ends with a click";
}

TEST_P(SonIntegre, IsFoundByTheCatalogueUnderItsName) {
    CatalogueSons catalogue;
    const auto onde = catalogue.trouve(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(onde.has_value());
    const ResultatOnde lu = litOnde(integre(GetParam()));
    ASSERT_TRUE(std::holds_alternative<Onde>(lu));
    // The catalogue must return the same samples as the resource parsed directly.
    EXPECT_EQ(onde->echantillons, std::get<Onde>(lu).echantillons);
}

INSTANTIATE_TEST_SUITE_P(SixCues, SonIntegre, ::testing::ValuesIn(Sons));

TEST(CatalogueSons, FindsNoCueForUnknownOrPathLikeNames) {
    CatalogueSons catalogue;
    // Names must match exactly: neither another case, an extension, a folder nor a space may lead
    // to a cue, even where the path resembles that of a real resource.
    for (const char* nom : {"", "BONSOIR", "bonjour", "../images/titre.bmp", "BONJOUR.wav",
                            "/sons/BONJOUR", "BON JOUR"})
        EXPECT_FALSE(catalogue.trouve(QString::fromLatin1(nom)).has_value()) << '"' << nom << '"';
}
