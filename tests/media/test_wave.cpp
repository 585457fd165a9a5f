// The wave parser: well-formed images in their variants, and every kind of broken one.
#include "Onde.h"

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
    // The size field counts the body alone, never the pad byte: an 11-byte body is announced as 11
    // but takes 12 bytes after its header. Passing false for bourre leaves the pad out, which only
    // matters for an odd body. An id shorter than four characters is not filled up, so it would
    // shift the rest of the header.
    Riff& bloc(const std::string& id, const QByteArray& corps, bool bourre = true) {
        blocs_ += QByteArray::fromStdString(id.substr(0, 4));
        blocs_ += u32(std::uint32_t(corps.size()));
        blocs_ += corps;
        if (bourre && corps.size() % 2 != 0)
            blocs_ += '\0';
        return *this;
    }
    // The body is 16 bytes plus enPlus. The first two extra bytes hold the count of those after
    // them, so enPlus = 2 gives an 18-byte body ending in a zero count. enPlus must be 0 or at
    // least 2, as 1 would wrap that count to 65535.
    Riff& blocFormat(std::uint16_t tag, std::uint16_t canaux, std::uint32_t frequence,
                     std::uint16_t bits, int enPlus = 0) {
        // Bits are rounded up to whole bytes per sample before multiplying: 16-bit stereo gives 2
        // * 2 = 4 bytes a frame.
        const auto alignement = std::uint16_t(canaux * ((bits + 7) / 8));
        QByteArray corps = u16(tag) + u16(canaux) + u32(frequence) + u32(frequence * alignement) +
                           u16(alignement) + u16(bits);
        if (enPlus > 0)
            corps += u16(std::uint16_t(enPlus - 2)) + QByteArray(enPlus - 2, '\0');
        return bloc("fmt ", corps);
    }
    // The RIFF size leaves out the eight bytes up to and including itself, but counts the form.
    // With 11 samples the chunks take 24 + 20 = 44 bytes, the field says 48 and the image is 56
    // bytes long.
    QByteArray image(const std::string& form = "WAVE") const {
        return "RIFF" + u32(std::uint32_t(4 + blocs_.size())) + QByteArray::fromStdString(form) +
               blocs_;
    }

    // Shifting puts the low byte first whatever the host's byte order: 11025 (0x2B11) becomes 11
    // 2B 00 00. u16 relies on this order when it keeps the first two bytes.
    static QByteArray u32(std::uint32_t v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = char((v >> (8 * i)) & 0xFF);
        return b;
    }
    static QByteArray u16(std::uint16_t v) { return u32(v).left(2); }

private:
    QByteArray blocs_;
};

// The values run 103, 140, 127, 114 and stay within 103 to 152, repeating only after 50 samples. A
// shorter series is a prefix of a longer one, so a cut sound can be compared with echantillons of
// the smaller length.
QByteArray echantillons(int n) {
    QByteArray s(n, '\0');
    for (int i = 0; i < n; ++i)
        s[i] = char(128 + (i * 37) % 50 - 25);
    return s;
}

// The layout is fixed: 12 bytes of RIFF header, 24 of format chunk, then the data header at 36
// with its size at 40 and the samples at 44. The tests that patch bytes depend on these offsets.
QByteArray imageSimple(int n = 11) {
    return Riff().blocFormat(OndePcm, 1, 11025, 8).bloc("data", echantillons(n)).image();
}

// A refusal is recorded as a non-fatal failure, because a fatal assertion cannot be used in a
// function that returns a value. The caller goes on with a default Onde, so its own expectations
// may fail as well.
Onde attendsOnde(const ResultatOnde& r) {
    if (const auto* e = std::get_if<ErreurOnde>(&r)) {
        ADD_FAILURE() << "refused: " << decrit(*e);
        return {};
    }
    return std::get<Onde>(r);
}

} // namespace

TEST(Onde, ReadsThePlainMonoEightBitFormatAndItsSamples) {
    const Onde w = attendsOnde(litOnde(imageSimple(11)));
    EXPECT_EQ(w.format.codeFormat, OndePcm);
    EXPECT_EQ(w.format.canaux, 1);
    EXPECT_EQ(w.format.frequence, 11025u);
    EXPECT_EQ(w.format.debit, 11025u);
    EXPECT_EQ(w.format.tailleTrame, 1);
    EXPECT_EQ(w.format.bitsParEchantillon, 8);
    EXPECT_EQ(w.format.tailleBloc, 16u);
    EXPECT_EQ(w.echantillons, echantillons(11));
    EXPECT_TRUE(w.bourre);
}

// The LIST body has an odd length, so its pad byte must be stepped over to find the data chunk.
// The second data and format chunks differ from the first ones in length and rate, which shows
// which of them was kept.
TEST(Onde, SkipsOtherChunksInAnyOrderAndKeepsTheFirstOfEach) {
    const QByteArray image = Riff()
                                 .bloc("LIST", "INFOISFT\x05\0\0\0abcd\0")
                                 .bloc("data", echantillons(6))
                                 .bloc("fact", Riff::u32(6))
                                 .blocFormat(OndePcm, 1, 8000, 8)
                                 .bloc("data", echantillons(2))
                                 .blocFormat(OndePcm, 2, 44100, 16)
                                 .image();
    const Onde w = attendsOnde(litOnde(image));
    EXPECT_EQ(w.format.frequence, 8000u);
    EXPECT_EQ(w.echantillons, echantillons(6));
    EXPECT_FALSE(w.bourre) << "an even data chunk has no pad byte";
}

TEST(Onde, AcceptsAnOddDataChunkThatEndsTheImageWithoutItsPadByte) {
    const QByteArray image =
        Riff().blocFormat(OndePcm, 1, 11025, 8).bloc("data", echantillons(7), false).image();
    const Onde w = attendsOnde(litOnde(image));
    EXPECT_EQ(w.echantillons, echantillons(7));
    EXPECT_FALSE(w.bourre);
}

TEST(Onde, ReadsAnExtendedFormatChunkAndReportsItsSize) {
    const Onde w = attendsOnde(
        litOnde(Riff().blocFormat(OndePcm, 2, 22050, 16, 2).bloc("data", echantillons(8)).image()));
    EXPECT_EQ(w.format.tailleBloc, 18u);
    EXPECT_EQ(w.format.tailleTrame, 4);
    EXPECT_EQ(w.format.debit, 88200u);
}

// A 16-bit stereo frame takes 4 bytes, so 11 bytes hold two frames and the last 3 bytes are
// dropped.
TEST(Onde, CutsTheSoundDataToWholeFrames) {
    const Onde w = attendsOnde(
        litOnde(Riff().blocFormat(OndePcm, 2, 8000, 16).bloc("data", echantillons(11)).image()));
    EXPECT_EQ(w.echantillons, echantillons(8));
}

// The duration is frames over rate: 44100 * 4 / 2 = 88200 bytes are 22050 stereo frames, half a
// second at 44100. The 6913-byte case does not divide evenly (627029.48) and expects whole
// microseconds.
TEST(Onde, TellsTheDurationFromFramesAndRate) {
    struct Cas {
        std::uint16_t canaux, bits;
        std::uint32_t frequence;
        int octets;
        std::int64_t micros;
    };
    for (const Cas& c : std::vector<Cas>{{1, 8, 11025, 11025, 1'000'000},
                                         {1, 8, 11025, 6913, 627'029},
                                         {2, 16, 44100, 44100 * 4 / 2, 500'000},
                                         {1, 8, 8000, 0, 0}}) {
        const Onde w = attendsOnde(litOnde(Riff()
                                               .blocFormat(OndePcm, c.canaux, c.frequence, c.bits)
                                               .bloc("data", echantillons(c.octets))
                                               .image()));
        EXPECT_EQ(w.duree().count(), c.micros) << c.octets << " bytes at " << c.frequence;
    }
}

TEST(Onde, RefusesEachKindOfMalformedImage) {
    const auto withFmtBody = [](const QByteArray& corps) {
        return Riff().bloc("fmt ", corps).bloc("data", echantillons(4)).image();
    };
    // The fields start at offsets 0 (tag), 2 (channels), 4 (rate), 8 (byte rate), 12 (block size)
    // and 14 (bits). The cases below cut and splice this body at those offsets to spoil one field
    // at a time.
    const QByteArray goodFmt = Riff::u16(1) + Riff::u16(1) + Riff::u32(11025) + Riff::u32(11025) +
                               Riff::u16(1) + Riff::u16(8);
    QByteArray longRiff = imageSimple();
    // The field now holds the full 56 bytes although only 48 follow it.
    longRiff.replace(4, 4, Riff::u32(std::uint32_t(longRiff.size())));
    QByteArray longChunk = imageSimple();
    longChunk.replace(40, 4, Riff::u32(13)); // data claims 13 bytes of 11 and a pad byte
    QByteArray hugeChunk = imageSimple();
    // In 32-bit arithmetic 44 + 0xFFFFFFFF wraps to 43, which would look like an end inside the
    // image, so this case catches a bounds check done in that width.
    hugeChunk.replace(40, 4, Riff::u32(0xFFFFFFFFu));

    struct Cas {
        const char* quoi;
        QByteArray image;
        ErreurOnde erreur;
    };
    // A RIFF size of 2 leaves no room for the form, so PasWave is expected even though the letters
    // WAVE follow. The last case uses a tag other than 1 to show that a zero block size is refused
    // there too.
    const std::vector<Cas> lesCas{
        {"empty", {}, ErreurOnde::PasRiff},
        {"three bytes", "RIF", ErreurOnde::PasRiff},
        {"another container", "RIFX" + imageSimple().mid(4), ErreurOnde::PasRiff},
        {"text", "Bonjour, ceci n'est pas un son.", ErreurOnde::PasRiff},
        {"header cut short", "RIFF\x04\0", ErreurOnde::RiffTronque},
        {"RIFF size past the end", longRiff, ErreurOnde::RiffTronque},
        {"RIFF size too small for a form", "RIFF" + Riff::u32(2) + "WAVE", ErreurOnde::PasWave},
        {"another form", Riff().bloc("data", echantillons(4)).image("AVI "), ErreurOnde::PasWave},
        {"chunk past the end", longChunk, ErreurOnde::BlocTronque},
        {"chunk of 4 GiB", hugeChunk, ErreurOnde::BlocTronque},
        {"no fmt", Riff().bloc("data", echantillons(4)).image(), ErreurOnde::SansFormat},
        {"fmt of 14 bytes", withFmtBody(goodFmt.left(14)), ErreurOnde::FormatTropCourt},
        {"no data", Riff().blocFormat(OndePcm, 1, 11025, 8).image(), ErreurOnde::SansDonnees},
        {"no channel", withFmtBody(Riff::u16(1) + Riff::u16(0) + goodFmt.mid(4)),
         ErreurOnde::FormatIncoherent},
        {"zero rate", withFmtBody(goodFmt.left(4) + Riff::u32(0) + goodFmt.mid(8)),
         ErreurOnde::FormatIncoherent},
        {"block size of a stereo frame",
         withFmtBody(goodFmt.left(12) + Riff::u16(2) + goodFmt.mid(14)),
         ErreurOnde::FormatIncoherent},
        {"byte rate of another rate",
         withFmtBody(goodFmt.left(8) + Riff::u32(22050) + goodFmt.mid(12)),
         ErreurOnde::FormatIncoherent},
        {"zero block size, unknown encoding",
         withFmtBody(Riff::u16(0x55) + goodFmt.mid(2, 10) + Riff::u16(0) + goodFmt.mid(14)),
         ErreurOnde::FormatIncoherent},
    };
    for (const Cas& c : lesCas) {
        const ResultatOnde r = litOnde(c.image);
        // This has to be fatal: std::get on an accepted image would throw on the next line.
        ASSERT_TRUE(std::holds_alternative<ErreurOnde>(r)) << c.quoi << " was accepted";
        EXPECT_EQ(std::get<ErreurOnde>(r), c.erreur)
            << c.quoi << ": " << decrit(std::get<ErreurOnde>(r));
    }
}

// The LIST chunk after the sound matters: the samples and their pad byte are complete at 54 of the
// 66 bytes, yet prefixes from there on must still be refused. Checking the whole image first ties
// each refusal to the cut.
TEST(Onde, RefusesEveryTruncationOfAGoodImage) {
    const QByteArray image = Riff()
                                 .blocFormat(OndePcm, 1, 11025, 8)
                                 .bloc("data", echantillons(9))
                                 .bloc("LIST", "INFO")
                                 .image();
    ASSERT_TRUE(std::holds_alternative<Onde>(litOnde(image)));
    for (qsizetype n = 0; n < image.size(); ++n)
        EXPECT_TRUE(std::holds_alternative<ErreurOnde>(litOnde(image.left(n))))
            << "accepted the first " << n << " of " << image.size() << " bytes";
}

// The fixed seed makes a failing round repeatable. A changed image may still be valid, since a
// byte can be replaced by its own value, so acceptance is no failure in itself and only the limits
// on an accepted sound are checked.
TEST(Onde, NeverReadsPastTheImageWhateverItsBytes) {
    const QByteArray good = imageSimple(40);
    std::mt19937 random(20240517);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 5000; ++round) {
        QByteArray image = good;
        const int changes = 1 + round % 6;
        for (int i = 0; i < changes; ++i)
            image[random() % image.size()] = char(byte(random));
        // The new length is drawn from 0 to one less than the full size, so a cut image always
        // loses at least one byte.
        if (round % 3 == 0)
            image.truncate(qsizetype(random() % image.size()));
        const ResultatOnde r = litOnde(image);
        if (const auto* w = std::get_if<Onde>(&r)) {
            // Headers take 12 bytes, a chunk header 8 and a format body at least 16.
            ASSERT_LE(w->echantillons.size(), image.size() - 44) << "round " << round;
            // This also guards the remainder below against a division by zero.
            ASSERT_GT(w->format.tailleTrame, 0);
            ASSERT_EQ(w->echantillons.size() % w->format.tailleTrame, 0) << "round " << round;
        }
    }
}
