// The six cues embedded in the program: their format, as read from the raw bytes and by the
// parser, and that each one really holds speech.
#include "SoundCatalog.h"
#include "Wave.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace tavrel;

namespace {

const char* const kCues[] = {"BONJOUR", "ABIENTOT", "BRAVO", "EXCELLENT", "NIVSUP", "ESSAYEZ"};

QByteArray embedded(const char* nom) {
    QFile file(SoundCatalog::resourcePath(QString::fromLatin1(nom)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::uint32_t u32At(const QByteArray& b, int at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | std::uint8_t(b[at + i]);
    return v;
}

std::uint16_t u16At(const QByteArray& b, int at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

class EmbeddedCue : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(EmbeddedCue, IsAPlainRiffWaveHeaderOfMonoEightBitSoundAt11025Hz) {
    const QByteArray image = embedded(GetParam());
    ASSERT_GE(image.size(), 44);
    EXPECT_EQ(image.left(4), "RIFF");
    EXPECT_EQ(u32At(image, 4), std::uint32_t(image.size() - 8)) << "RIFF size";
    EXPECT_EQ(image.mid(8, 4), "WAVE");
    EXPECT_EQ(image.mid(12, 4), "fmt ");
    EXPECT_EQ(u32At(image, 16), 16u) << "fmt chunk size";
    EXPECT_EQ(u16At(image, 20), 1) << "format tag";
    EXPECT_EQ(u16At(image, 22), 1) << "channels";
    EXPECT_EQ(u32At(image, 24), 11025u) << "sample rate";
    EXPECT_EQ(u32At(image, 28), 11025u) << "byte rate";
    EXPECT_EQ(u16At(image, 32), 1) << "block align";
    EXPECT_EQ(u16At(image, 34), 8) << "bits per sample";
}

TEST_P(EmbeddedCue, ParsesWithItsPadByteAfterOddSoundData) {
    const WaveResult parsed = parseWave(embedded(GetParam()));
    ASSERT_TRUE(std::holds_alternative<Wave>(parsed)) << describe(std::get<WaveError>(parsed));
    const Wave& wave = std::get<Wave>(parsed);
    EXPECT_EQ(wave.format, (WaveFormat{1, 1, 11025, 11025, 1, 8, 16}));
    EXPECT_EQ(wave.padded, wave.samples.size() % 2 != 0);
    // A pad byte is part of the RIFF size: the image length stays even.
    EXPECT_EQ(embedded(GetParam()).size() % 2, 0);
}

TEST_P(EmbeddedCue, HoldsAShortSpokenWordThatStartsAndEndsInSilence) {
    const WaveResult parsed = parseWave(embedded(GetParam()));
    ASSERT_TRUE(std::holds_alternative<Wave>(parsed));
    const Wave& wave = std::get<Wave>(parsed);
    EXPECT_GE(wave.duration().count(), 400'000) << "too short to say a word";
    EXPECT_LE(wave.duration().count(), 2'000'000) << "too long for a cue";

    const auto level = [](char s) { return std::abs(int(std::uint8_t(s)) - 128); };
    int peak = 0;
    qsizetype loud = 0;
    for (char s : wave.samples) {
        peak = std::max(peak, level(s));
        loud += level(s) > 16 ? 1 : 0;
    }
    EXPECT_GE(peak, 96) << "speech is normalised close to full scale";
    EXPECT_GE(loud, wave.samples.size() / 10) << "mostly silence";
    EXPECT_LE(level(wave.samples.front()), 8) << "starts with a click";
    EXPECT_LE(level(wave.samples.back()), 8) << "ends with a click";
}

TEST_P(EmbeddedCue, IsFoundByTheCatalogueUnderItsName) {
    SoundCatalog catalog;
    const auto wave = catalog.find(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(wave.has_value());
    const WaveResult parsed = parseWave(embedded(GetParam()));
    ASSERT_TRUE(std::holds_alternative<Wave>(parsed));
    EXPECT_EQ(wave->samples, std::get<Wave>(parsed).samples);
}

INSTANTIATE_TEST_SUITE_P(SixCues, EmbeddedCue, ::testing::ValuesIn(kCues));

TEST(SoundCatalog, FindsNoCueForUnknownOrPathLikeNames) {
    SoundCatalog catalog;
    for (const char* nom : {"", "BONSOIR", "bonjour", "../images/titre.bmp", "BONJOUR.wav",
                            "/sons/BONJOUR", "BON JOUR"})
        EXPECT_FALSE(catalog.find(QString::fromLatin1(nom)).has_value()) << '"' << nom << '"';
}
