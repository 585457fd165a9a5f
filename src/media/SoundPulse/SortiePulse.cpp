#include "SortiePulse.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>

#include <algorithm>
#include <utility>

namespace tavrel {

namespace {

using Horloge = std::chrono::steady_clock;

// What a step of the connection has come to: still on its way, done, or failed.
enum class Etape { EnCours, Faite, Echouee };

Etape etapeContexte(pa_context* contexte) {
    switch (pa_context_get_state(contexte)) {
    case PA_CONTEXT_READY:
        return Etape::Faite;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        return Etape::Echouee;
    default:
        return Etape::EnCours;
    }
}

Etape etapeFlux(pa_context* contexte, pa_stream* flux) {
    if (etapeContexte(contexte) == Etape::Echouee)
        return Etape::Echouee;
    switch (pa_stream_get_state(flux)) {
    case PA_STREAM_READY:
        return Etape::Faite;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        return Etape::Echouee;
    default:
        return Etape::EnCours;
    }
}

} // namespace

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

SortiePulse::~SortiePulse() {
    lecture_.ferme();
    veille_.ferme();
}

template <typename Pret>
bool SortiePulse::Liaison::attends(Pret pret, Horloge::time_point echeance) {
    for (;;) {
        switch (pret()) {
        case Etape::Faite:
            return true;
        case Etape::Echouee:
            return false;
        case Etape::EnCours:
            break;
        }
        const auto reste =
            std::chrono::duration_cast<std::chrono::microseconds>(echeance - Horloge::now());
        if (reste.count() <= 0)
            return false;
        if (pa_mainloop_prepare(boucle, int(reste.count())) < 0 || pa_mainloop_poll(boucle) < 0 ||
            pa_mainloop_dispatch(boucle) < 0)
            return false;
    }
}

bool SortiePulse::Liaison::ouvre(const char* nom, const pa_sample_spec& format,
                                 const pa_buffer_attr& tampon, pa_stream_flags_t drapeaux) {
    // Each step has its own deadline: the library itself waits without one for a server that
    // accepted the connection and then went silent.
    const auto echeance = [] { return Horloge::now() + LimiteSonde; };
    boucle = pa_mainloop_new();
    if (boucle)
        contexte = pa_context_new(pa_mainloop_get_api(boucle), "Tavrel");
    if (!contexte || pa_context_connect(contexte, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        !attends([this] { return etapeContexte(contexte); }, echeance())) {
        ferme();
        return false;
    }
    flux = pa_stream_new(contexte, nom, &format, nullptr);
    if (!flux ||
        pa_stream_connect_playback(flux, nullptr, &tampon, drapeaux, nullptr, nullptr) < 0 ||
        !attends([this] { return etapeFlux(contexte, flux); }, echeance())) {
        ferme();
        return false;
    }
    return true;
}

bool SortiePulse::Liaison::vivante() {
    if (!flux)
        return false;
    for (int i = 0; i < 100 && pa_mainloop_iterate(boucle, 0, nullptr) > 0; ++i) {
    }
    return etapeFlux(contexte, flux) == Etape::Faite;
}

void SortiePulse::Liaison::ferme() {
    if (flux) {
        pa_stream_disconnect(flux);
        pa_stream_unref(std::exchange(flux, nullptr));
    }
    if (contexte) {
        pa_context_disconnect(contexte);
        pa_context_unref(std::exchange(contexte, nullptr));
    }
    if (boucle)
        pa_mainloop_free(std::exchange(boucle, nullptr));
}

namespace {

// The short latency, in bytes of the format.
std::uint32_t octetsLatence(const pa_sample_spec& format) {
    return std::uint32_t(pa_usec_to_bytes(
        std::chrono::duration_cast<std::chrono::microseconds>(SortiePulse::Latence).count(),
        &format));
}

} // namespace

bool SortiePulse::joue(const Onde& onde, Fin fin) {
    arrete();
    const auto formatEchantillon = formatPulse(onde.format);
    if (!formatEchantillon || onde.echantillons.isEmpty())
        return false;
    // The server keeps the whole cue (maxlength is its own, far larger than any cue), and the
    // sink plays it with the short latency asked for: neither the write nor the end waits on a
    // buffer the size of the cue.
    const auto octets = std::uint32_t(onde.echantillons.size());
    const auto latence = octetsLatence(*formatEchantillon);
    const pa_buffer_attr tampon{std::uint32_t(-1), latence, std::min(latence, octets),
                                std::uint32_t(-1), std::uint32_t(-1)};
    if (!lecture_.ouvre("Son", *formatEchantillon, tampon, PA_STREAM_ADJUST_LATENCY))
        return false;
    // More than the server asked for, which it keeps all the same: the cue is in its hands at
    // once, and nothing is left to write while it plays.
    if (pa_stream_write(lecture_.flux, onde.echantillons.constData(), octets, nullptr, 0,
                        PA_SEEK_RELATIVE) < 0 ||
        !lecture_.attends(
            [this] {
                return etapeContexte(lecture_.contexte) == Etape::Echouee ? Etape::Echouee
                       : pa_context_is_pending(lecture_.contexte)         ? Etape::EnCours
                                                                          : Etape::Faite;
            },
            Horloge::now() + LimiteSonde)) {
        lecture_.ferme();
        return false;
    }
    const auto longueur = std::chrono::microseconds(pa_bytes_to_usec(octets, &*formatEchantillon));
    fin_ = std::move(fin);
    finLecture_.start(std::chrono::ceil<std::chrono::milliseconds>(longueur));
    // Once the cue is on its way: the next one finds the sink ready.
    veille(*formatEchantillon);
    return true;
}

void SortiePulse::veille(const pa_sample_spec& format) {
    if (veille_.vivante())
        return;
    veille_.ferme();
    const auto latence = octetsLatence(format);
    const pa_buffer_attr tampon{std::uint32_t(-1), latence, latence, std::uint32_t(-1),
                                std::uint32_t(-1)};
    veille_.ouvre("Veille", format, tampon,
                  pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED));
}

void SortiePulse::arrete() {
    fin_ = nullptr;
    finLecture_.stop();
    lecture_.ferme();
}

void SortiePulse::termine() {
    // Once the cue's length has passed, what the server still holds (the rest of the cue if it
    // started late, the sink's latency) would be dropped with the stream: let it be heard first.
    // This waits on the sound thread alone, and only for that remainder.
    bool joue = false;
    const auto fini = [](pa_stream*, int, void* drapeau) { *static_cast<bool*>(drapeau) = true; };
    if (pa_operation* vidange = pa_stream_drain(lecture_.flux, fini, &joue)) {
        lecture_.attends(
            [this, &joue] {
                if (joue)
                    return Etape::Faite;
                return etapeFlux(lecture_.contexte, lecture_.flux) == Etape::Echouee
                           ? Etape::Echouee
                           : Etape::EnCours;
            },
            Horloge::now() + LimiteFin);
        pa_operation_unref(vidange);
    }
    lecture_.ferme();
    if (auto fin = std::exchange(fin_, nullptr))
        fin();
}

} // namespace tavrel
