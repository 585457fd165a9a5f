#pragma once
// Plays waves straight from memory through PulseAudio's simple API: one stream per cue, closed
// when the cue ends or is cut.

#include "SortieSon.h"

#include <QObject>
#include <QTimer>

#include <pulse/sample.h>

#include <chrono>
#include <memory>
#include <optional>

struct pa_simple;

namespace tavrel {

// PulseAudio's form of a wave's format; none for encodings it cannot play.
std::optional<pa_sample_spec> formatPulse(const FormatOnde& format);

class SortiePulse final : public QObject, public SortieSon {
public:
    SortiePulse();

    bool joue(const Onde& onde, Fin fin) override;
    void arrete() override;

    // How long the server has to answer before each cue: the simple API itself waits without
    // a deadline for a server that accepted the connection and then went silent.
    static constexpr std::chrono::milliseconds LimiteSonde{1000};

private:
    struct Ferme {
        void operator()(pa_simple* flux) const;
    };

    void termine();

    std::unique_ptr<pa_simple, Ferme> flux_;
    Fin fin_;
    QTimer finLecture_; // the end of the cue sounding
};

} // namespace tavrel
