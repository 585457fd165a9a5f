#include "SoundOutputQt.h"

#include "SoundServerProbe.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>

#include <chrono>
#include <utility>

namespace tavrel {

namespace {
// How long the server has to answer the close of a stream (it answers within milliseconds).
constexpr unsigned long kFermetureMs = 200;
} // namespace

QAudioFormat toAudioFormat(const WaveFormat& format) {
    QAudioFormat qt;
    QAudioFormat::SampleFormat sample = QAudioFormat::Unknown;
    if (format.formatTag == kWavePcm) {
        switch (format.bitsPerSample) {
        case 8:
            sample = QAudioFormat::UInt8;
            break;
        case 16:
            sample = QAudioFormat::Int16;
            break;
        case 32:
            sample = QAudioFormat::Int32;
            break;
        default:
            break;
        }
    } else if (format.formatTag == kWaveFloat && format.bitsPerSample == 32) {
        sample = QAudioFormat::Float;
    }
    if (sample == QAudioFormat::Unknown || format.channels == 0 || format.sampleRate == 0 ||
        format.sampleRate > 384'000 || format.channels > 8 ||
        format.blockAlign != format.channels * (format.bitsPerSample / 8))
        return qt;
    qt.setSampleFormat(sample);
    qt.setChannelCount(format.channels);
    qt.setSampleRate(int(format.sampleRate));
    return qt;
}

SoundOutputQt::SoundOutputQt() {
    // Meeting the server now spares the first cue the wait.
    (void)QMediaDevices::defaultAudioOutput();
    tail_.setSingleShot(true);
    tail_.setTimerType(Qt::PreciseTimer);
    connect(&tail_, &QTimer::timeout, this, [this] { finish(); });
}

SoundOutputQt::~SoundOutputQt() {
    if (!serverAnswered_) {
        // Closing the stream would wait for a server that no longer answers: the sink is left
        // to the end of the process instead.
        (void)sink_.release();
        return;
    }
    stop();
    if (sink_) {
        sink_.reset();
        // Closing the stream leaves the server's last answers on their way back. Qt Multimedia
        // tears its connection down when the program ends, in the middle of them if they have
        // not arrived, and the program can crash on its way out: let them arrive first.
        QThread::msleep(kFermetureMs);
    }
}

bool SoundOutputQt::usable() {
    serverAnswered_ = probeSoundServer(kProbeLimit) != SoundServer::Silent;
    return serverAnswered_;
}

std::unique_ptr<SoundOutput> SoundOutputQt::make() {
    // A server that does not answer now gets no sound; the next cue asks again.
    if (probeSoundServer(kProbeLimit) == SoundServer::Silent)
        return nullptr;
    return std::make_unique<SoundOutputQt>();
}

bool SoundOutputQt::ensureSink(const QAudioFormat& format) {
    if (sink_ && !sinkBroken_ && sink_->format() == format)
        return true;
    sink_.reset();
    sinkBroken_ = false;
    // Asked again each time: a server that went away may be back, or the default may change.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    sink_ = std::make_unique<QAudioSink>(device, format);
    connect(sink_.get(), &QAudioSink::stateChanged, this,
            [this](QAudio::State state) { stateChanged(state); });
    return true;
}

bool SoundOutputQt::play(const Wave& wave, Ended ended) {
    stop();
    const QAudioFormat format = toAudioFormat(wave.format);
    if (!format.isValid() || wave.samples.isEmpty() || !ensureSink(format))
        return false;

    buffer_.setData(wave.samples);
    buffer_.open(QIODevice::ReadOnly);
    ended_ = std::move(ended);
    sink_->start(&buffer_);
    if (sink_->error() != QAudio::NoError && sink_->state() == QAudio::StoppedState) {
        sinkBroken_ = true;
        ended_ = nullptr;
        buffer_.close();
        return false;
    }
    // The sink tells it has run dry late (about a second late with PulseAudio) or early (with
    // samples still queued in the server): the end is the cue's length after its start, plus
    // what the server had queued ahead of it.
    // (Reckoned here from the bytes: the module has the wave's fields but not its functions.)
    const qint64 bytesPerSecond = qint64(wave.format.sampleRate) * wave.format.blockAlign;
    const auto length = std::chrono::milliseconds(wave.samples.size() * 1000 / bytesPerSecond);
    const auto queued = std::chrono::milliseconds(sink_->bufferSize() * 1000 / bytesPerSecond);
    tail_.start(length + queued);
    return true;
}

void SoundOutputQt::stop() {
    ended_ = nullptr;
    tail_.stop();
    if (serverAnswered_ && sink_ && sink_->state() != QAudio::StoppedState)
        sink_->stop();
    buffer_.close();
}

void SoundOutputQt::stateChanged(QAudio::State state) {
    // Stopped without our asking: the server went away or refused the stream.
    if (ended_ && state == QAudio::StoppedState && sink_->error() != QAudio::NoError) {
        sinkBroken_ = true;
        finish();
    }
}

void SoundOutputQt::finish() {
    tail_.stop();
    if (auto ended = std::exchange(ended_, nullptr))
        ended();
}

} // namespace tavrel
