// The wave parser: well-formed images in their variants, and every kind of broken one.
#include "Wave.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace tavrel;

namespace {

// Builds RIFF images chunk by chunk, independently of the parser.
class Riff {
public:
    Riff& chunk(const std::string& id, const QByteArray& body, bool pad = true) {
        chunks_ += QByteArray::fromStdString(id.substr(0, 4));
        chunks_ += u32(std::uint32_t(body.size()));
        chunks_ += body;
        if (pad && body.size() % 2 != 0)
            chunks_ += '\0';
        return *this;
    }
    Riff& fmt(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
              int extra = 0) {
        const auto align = std::uint16_t(channels * ((bits + 7) / 8));
        QByteArray body =
            u16(tag) + u16(channels) + u32(rate) + u32(rate * align) + u16(align) + u16(bits);
        if (extra > 0)
            body += u16(std::uint16_t(extra - 2)) + QByteArray(extra - 2, '\0');
        return chunk("fmt ", body);
    }
    QByteArray image(const std::string& form = "WAVE") const {
        return "RIFF" + u32(std::uint32_t(4 + chunks_.size())) + QByteArray::fromStdString(form) +
               chunks_;
    }

    static QByteArray u32(std::uint32_t v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = char((v >> (8 * i)) & 0xFF);
        return b;
    }
    static QByteArray u16(std::uint16_t v) { return u32(v).left(2); }

private:
    QByteArray chunks_;
};

QByteArray samples(int n) {
    QByteArray s(n, '\0');
    for (int i = 0; i < n; ++i)
        s[i] = char(128 + (i * 37) % 50 - 25);
    return s;
}

QByteArray plainImage(int n = 11) {
    return Riff().fmt(kWavePcm, 1, 11025, 8).chunk("data", samples(n)).image();
}

Wave expectWave(const WaveResult& r) {
    if (const auto* e = std::get_if<WaveError>(&r)) {
        ADD_FAILURE() << "refused: " << describe(*e);
        return {};
    }
    return std::get<Wave>(r);
}

} // namespace

TEST(Wave, ReadsThePlainMonoEightBitFormatAndItsSamples) {
    const Wave w = expectWave(parseWave(plainImage(11)));
    EXPECT_EQ(w.format.formatTag, kWavePcm);
    EXPECT_EQ(w.format.channels, 1);
    EXPECT_EQ(w.format.sampleRate, 11025u);
    EXPECT_EQ(w.format.byteRate, 11025u);
    EXPECT_EQ(w.format.blockAlign, 1);
    EXPECT_EQ(w.format.bitsPerSample, 8);
    EXPECT_EQ(w.format.chunkSize, 16u);
    EXPECT_EQ(w.samples, samples(11));
    EXPECT_TRUE(w.padded);
}

TEST(Wave, SkipsOtherChunksInAnyOrderAndKeepsTheFirstOfEach) {
    const QByteArray image = Riff()
                                 .chunk("LIST", "INFOISFT\x05\0\0\0abcd\0")
                                 .chunk("data", samples(6))
                                 .chunk("fact", Riff::u32(6))
                                 .fmt(kWavePcm, 1, 8000, 8)
                                 .chunk("data", samples(2))
                                 .fmt(kWavePcm, 2, 44100, 16)
                                 .image();
    const Wave w = expectWave(parseWave(image));
    EXPECT_EQ(w.format.sampleRate, 8000u);
    EXPECT_EQ(w.samples, samples(6));
    EXPECT_FALSE(w.padded) << "an even data chunk has no pad byte";
}

TEST(Wave, AcceptsAnOddDataChunkThatEndsTheImageWithoutItsPadByte) {
    const QByteArray image =
        Riff().fmt(kWavePcm, 1, 11025, 8).chunk("data", samples(7), false).image();
    const Wave w = expectWave(parseWave(image));
    EXPECT_EQ(w.samples, samples(7));
    EXPECT_FALSE(w.padded);
}

TEST(Wave, ReadsAnExtendedFormatChunkAndReportsItsSize) {
    const Wave w = expectWave(
        parseWave(Riff().fmt(kWavePcm, 2, 22050, 16, 2).chunk("data", samples(8)).image()));
    EXPECT_EQ(w.format.chunkSize, 18u);
    EXPECT_EQ(w.format.blockAlign, 4);
    EXPECT_EQ(w.format.byteRate, 88200u);
}

TEST(Wave, CutsTheSoundDataToWholeFrames) {
    const Wave w =
        expectWave(parseWave(Riff().fmt(kWavePcm, 2, 8000, 16).chunk("data", samples(11)).image()));
    EXPECT_EQ(w.samples, samples(8));
}

TEST(Wave, TellsTheDurationFromFramesAndRate) {
    struct Case {
        std::uint16_t channels, bits;
        std::uint32_t rate;
        int bytes;
        std::int64_t micros;
    };
    for (const Case& c : std::vector<Case>{{1, 8, 11025, 11025, 1'000'000},
                                           {1, 8, 11025, 6913, 627'029},
                                           {2, 16, 44100, 44100 * 4 / 2, 500'000},
                                           {1, 8, 8000, 0, 0}}) {
        const Wave w = expectWave(parseWave(Riff()
                                                .fmt(kWavePcm, c.channels, c.rate, c.bits)
                                                .chunk("data", samples(c.bytes))
                                                .image()));
        EXPECT_EQ(w.duration().count(), c.micros) << c.bytes << " bytes at " << c.rate;
    }
}

TEST(Wave, RefusesEachKindOfMalformedImage) {
    const auto withFmtBody = [](const QByteArray& body) {
        return Riff().chunk("fmt ", body).chunk("data", samples(4)).image();
    };
    const QByteArray goodFmt = Riff::u16(1) + Riff::u16(1) + Riff::u32(11025) + Riff::u32(11025) +
                               Riff::u16(1) + Riff::u16(8);
    QByteArray longRiff = plainImage();
    longRiff.replace(4, 4, Riff::u32(std::uint32_t(longRiff.size())));
    QByteArray longChunk = plainImage();
    longChunk.replace(40, 4, Riff::u32(13)); // data claims 13 bytes of 11 and a pad byte
    QByteArray hugeChunk = plainImage();
    hugeChunk.replace(40, 4, Riff::u32(0xFFFFFFFFu));

    struct Case {
        const char* what;
        QByteArray image;
        WaveError error;
    };
    const std::vector<Case> cases{
        {"empty", {}, WaveError::NotRiff},
        {"three bytes", "RIF", WaveError::NotRiff},
        {"another container", "RIFX" + plainImage().mid(4), WaveError::NotRiff},
        {"text", "Bonjour, ceci n'est pas un son.", WaveError::NotRiff},
        {"header cut short", "RIFF\x04\0", WaveError::RiffTruncated},
        {"RIFF size past the end", longRiff, WaveError::RiffTruncated},
        {"RIFF size too small for a form", "RIFF" + Riff::u32(2) + "WAVE", WaveError::NotWave},
        {"another form", Riff().chunk("data", samples(4)).image("AVI "), WaveError::NotWave},
        {"chunk past the end", longChunk, WaveError::ChunkTruncated},
        {"chunk of 4 GiB", hugeChunk, WaveError::ChunkTruncated},
        {"no fmt", Riff().chunk("data", samples(4)).image(), WaveError::MissingFormat},
        {"fmt of 14 bytes", withFmtBody(goodFmt.left(14)), WaveError::FormatTooShort},
        {"no data", Riff().fmt(kWavePcm, 1, 11025, 8).image(), WaveError::MissingData},
        {"no channel", withFmtBody(Riff::u16(1) + Riff::u16(0) + goodFmt.mid(4)),
         WaveError::InconsistentFormat},
        {"zero rate", withFmtBody(goodFmt.left(4) + Riff::u32(0) + goodFmt.mid(8)),
         WaveError::InconsistentFormat},
        {"block size of a stereo frame",
         withFmtBody(goodFmt.left(12) + Riff::u16(2) + goodFmt.mid(14)),
         WaveError::InconsistentFormat},
        {"byte rate of another rate",
         withFmtBody(goodFmt.left(8) + Riff::u32(22050) + goodFmt.mid(12)),
         WaveError::InconsistentFormat},
        {"zero block size, unknown encoding",
         withFmtBody(Riff::u16(0x55) + goodFmt.mid(2, 10) + Riff::u16(0) + goodFmt.mid(14)),
         WaveError::InconsistentFormat},
    };
    for (const Case& c : cases) {
        const WaveResult r = parseWave(c.image);
        ASSERT_TRUE(std::holds_alternative<WaveError>(r)) << c.what << " was accepted";
        EXPECT_EQ(std::get<WaveError>(r), c.error)
            << c.what << ": " << describe(std::get<WaveError>(r));
    }
}

TEST(Wave, RefusesEveryTruncationOfAGoodImage) {
    const QByteArray image =
        Riff().fmt(kWavePcm, 1, 11025, 8).chunk("data", samples(9)).chunk("LIST", "INFO").image();
    ASSERT_TRUE(std::holds_alternative<Wave>(parseWave(image)));
    for (qsizetype n = 0; n < image.size(); ++n)
        EXPECT_TRUE(std::holds_alternative<WaveError>(parseWave(image.left(n))))
            << "accepted the first " << n << " of " << image.size() << " bytes";
}

TEST(Wave, NeverReadsPastTheImageWhateverItsBytes) {
    const QByteArray good = plainImage(40);
    std::mt19937 random(20240517);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 5000; ++round) {
        QByteArray image = good;
        const int changes = 1 + round % 6;
        for (int i = 0; i < changes; ++i)
            image[random() % image.size()] = char(byte(random));
        if (round % 3 == 0)
            image.truncate(qsizetype(random() % image.size()));
        const WaveResult r = parseWave(image);
        if (const auto* w = std::get_if<Wave>(&r)) {
            // Headers take 12 bytes, a chunk header 8 and a format body at least 16.
            ASSERT_LE(w->samples.size(), image.size() - 44) << "round " << round;
            ASSERT_GT(w->format.blockAlign, 0);
            ASSERT_EQ(w->samples.size() % w->format.blockAlign, 0) << "round " << round;
        }
    }
}
