#include "SoundOutputPulse.h"

#include "SoundServerProbe.h"

#include <pulse/simple.h>

#include <utility>

namespace tavrel {

std::optional<pa_sample_spec> pulseSampleFormat(const WaveFormat& format) {
    pa_sample_format_t sample = PA_SAMPLE_INVALID;
    if (format.formatTag == kWavePcm) {
        switch (format.bitsPerSample) {
        case 8:
            sample = PA_SAMPLE_U8;
            break;
        case 16:
            sample = PA_SAMPLE_S16LE;
            break;
        case 32:
            sample = PA_SAMPLE_S32LE;
            break;
        default:
            break;
        }
    } else if (format.formatTag == kWaveFloat && format.bitsPerSample == 32) {
        sample = PA_SAMPLE_FLOAT32LE;
    }
    const pa_sample_spec sampleFormat{sample, format.sampleRate, std::uint8_t(format.channels)};
    if (format.channels > PA_CHANNELS_MAX || !pa_sample_spec_valid(&sampleFormat) ||
        format.blockAlign != pa_frame_size(&sampleFormat))
        return std::nullopt;
    return sampleFormat;
}

SoundOutputPulse::SoundOutputPulse() {
    tail_.setSingleShot(true);
    tail_.setTimerType(Qt::PreciseTimer);
    connect(&tail_, &QTimer::timeout, this, &SoundOutputPulse::finish);
}

void SoundOutputPulse::Close::operator()(pa_simple* stream) const {
    pa_simple_free(stream); // the server drops what it has not played yet
}

bool SoundOutputPulse::play(const Wave& wave, Ended ended) {
    stop();
    const auto sampleFormat = pulseSampleFormat(wave.format);
    if (!sampleFormat || wave.samples.isEmpty() ||
        probeSoundServer(kProbeLimit) != SoundServer::Answers)
        return false;
    // Room for the whole cue, and playing starts once it is all there: the write never waits
    // for the server to play, and the cue is not held back waiting for more.
    const auto bytes = std::uint32_t(wave.samples.size());
    const pa_buffer_attr buffer{std::uint32_t(-1), 2 * bytes, bytes, std::uint32_t(-1),
                                std::uint32_t(-1)};
    int error = 0;
    stream_.reset(pa_simple_new(nullptr, "Tavrel", PA_STREAM_PLAYBACK, nullptr, "Son",
                                &*sampleFormat, nullptr, &buffer, &error));
    if (!stream_ || pa_simple_write(stream_.get(), wave.samples.constData(), bytes, &error) < 0) {
        stream_.reset();
        return false;
    }
    const auto length = std::chrono::microseconds(pa_bytes_to_usec(bytes, &*sampleFormat));
    ended_ = std::move(ended);
    tail_.start(std::chrono::ceil<std::chrono::milliseconds>(length));
    return true;
}

void SoundOutputPulse::stop() {
    ended_ = nullptr;
    tail_.stop();
    stream_.reset();
}

void SoundOutputPulse::finish() {
    // Once the cue's length has passed, what the server still holds (the rest of the cue if it
    // started late, what the sink renders ahead) would be dropped with the stream: let it be
    // heard. This waits on the sound thread alone, and only for that remainder.
    int error = 0;
    pa_simple_drain(stream_.get(), &error);
    stream_.reset();
    if (auto ended = std::exchange(ended_, nullptr))
        ended();
}

} // namespace tavrel
