#pragma once
// Plays waves through Qt Multimedia's default audio output, straight from memory.

#include "SoundOutput.h"

#include <QAudio>
#include <QAudioFormat>
#include <QBuffer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

class QAudioSink;

namespace tavrel {

// The Qt form of a wave's format; invalid for encodings Qt cannot play.
QAudioFormat toAudioFormat(const WaveFormat& format);

class SoundOutputQt final : public QObject, public SoundOutput {
public:
    // Connects to the sound server: this is the call that blocks when a server accepts the
    // connection and then never answers, hence only ever made on the sound thread.
    SoundOutputQt();
    ~SoundOutputQt() override;

    bool play(const Wave& wave, Ended ended) override;
    void stop() override;
    // Asks the server first: Qt Multimedia waits without a deadline for a server that went
    // silent after it connected.
    bool usable() override;

    // Null while the sound server accepts connections and then does not answer.
    static std::unique_ptr<SoundOutput> make();
    static constexpr std::chrono::milliseconds kProbeLimit{1000};

private:
    bool ensureSink(const QAudioFormat& format);
    void stateChanged(QAudio::State state);
    void finish();

    std::unique_ptr<QAudioSink> sink_;
    bool sinkBroken_ = false;
    bool serverAnswered_ = true; // at the last question
    QBuffer buffer_;
    Ended ended_;
    QTimer tail_; // the end of the cue sounding
};

} // namespace tavrel
