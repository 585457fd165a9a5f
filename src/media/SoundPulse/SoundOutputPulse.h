#pragma once
// Plays waves straight from memory through PulseAudio's simple API: one stream per cue, closed
// when the cue ends or is cut.

#include "SoundOutput.h"

#include <QObject>
#include <QTimer>

#include <pulse/sample.h>

#include <chrono>
#include <memory>
#include <optional>

struct pa_simple;

namespace tavrel {

// PulseAudio's form of a wave's format; none for encodings it cannot play.
std::optional<pa_sample_spec> pulseSampleFormat(const WaveFormat& format);

class SoundOutputPulse final : public QObject, public SoundOutput {
public:
    SoundOutputPulse();

    bool play(const Wave& wave, Ended ended) override;
    void stop() override;

    // How long the server has to answer before each cue: the simple API itself waits without
    // a deadline for a server that accepted the connection and then went silent.
    static constexpr std::chrono::milliseconds kProbeLimit{1000};

private:
    struct Close {
        void operator()(pa_simple* stream) const;
    };

    void finish();

    std::unique_ptr<pa_simple, Close> stream_;
    Ended ended_;
    QTimer tail_; // the end of the cue sounding
};

} // namespace tavrel
