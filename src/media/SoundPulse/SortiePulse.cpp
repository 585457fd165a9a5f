#include "SortiePulse.h"

#include "SondeServeur.h"

#include <pulse/simple.h>

#include <utility>

namespace tavrel {

std::optional<pa_sample_spec> formatPulse(const FormatOnde& format) {
    pa_sample_format_t echantillon = PA_SAMPLE_INVALID;
    if (format.codeFormat == OndePcm) {
        switch (format.bitsParEchantillon) {
        case 8:
            echantillon = PA_SAMPLE_U8;
            break;
        case 16:
            echantillon = PA_SAMPLE_S16LE;
            break;
        case 32:
            echantillon = PA_SAMPLE_S32LE;
            break;
        default:
            break;
        }
    } else if (format.codeFormat == OndeFlottante && format.bitsParEchantillon == 32) {
        echantillon = PA_SAMPLE_FLOAT32LE;
    }
    const pa_sample_spec formatEchantillon{echantillon, format.frequence,
                                           std::uint8_t(format.canaux)};
    if (format.canaux > PA_CHANNELS_MAX || !pa_sample_spec_valid(&formatEchantillon) ||
        format.tailleTrame != pa_frame_size(&formatEchantillon))
        return std::nullopt;
    return formatEchantillon;
}

SortiePulse::SortiePulse() {
    finLecture_.setSingleShot(true);
    finLecture_.setTimerType(Qt::PreciseTimer);
    connect(&finLecture_, &QTimer::timeout, this, &SortiePulse::termine);
}

void SortiePulse::Ferme::operator()(pa_simple* flux) const {
    pa_simple_free(flux); // the server drops what it has not played yet
}

bool SortiePulse::joue(const Onde& onde, Fin fin) {
    arrete();
    const auto formatEchantillon = formatPulse(onde.format);
    if (!formatEchantillon || onde.echantillons.isEmpty() ||
        sondeServeur(LimiteSonde) != ServeurSon::Repond)
        return false;
    // Room for the whole cue, and playing starts once it is all there: the write never waits
    // for the server to play, and the cue is not held back waiting for more.
    const auto octets = std::uint32_t(onde.echantillons.size());
    const pa_buffer_attr tampon{std::uint32_t(-1), 2 * octets, octets, std::uint32_t(-1),
                                std::uint32_t(-1)};
    int erreur = 0;
    flux_.reset(pa_simple_new(nullptr, "Tavrel", PA_STREAM_PLAYBACK, nullptr, "Son",
                              &*formatEchantillon, nullptr, &tampon, &erreur));
    if (!flux_ ||
        pa_simple_write(flux_.get(), onde.echantillons.constData(), octets, &erreur) < 0) {
        flux_.reset();
        return false;
    }
    const auto longueur = std::chrono::microseconds(pa_bytes_to_usec(octets, &*formatEchantillon));
    fin_ = std::move(fin);
    finLecture_.start(std::chrono::ceil<std::chrono::milliseconds>(longueur));
    return true;
}

void SortiePulse::arrete() {
    fin_ = nullptr;
    finLecture_.stop();
    flux_.reset();
}

void SortiePulse::termine() {
    // Once the cue's length has passed, what the server still holds (the rest of the cue if it
    // started late, what the sink renders ahead) would be dropped with the stream: let it be
    // heard. This waits on the sound thread alone, and only for that remainder.
    int erreur = 0;
    pa_simple_drain(flux_.get(), &erreur);
    flux_.reset();
    if (auto fin = std::exchange(fin_, nullptr))
        fin();
}

} // namespace tavrel
