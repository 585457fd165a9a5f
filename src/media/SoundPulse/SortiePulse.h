#pragma once
// Plays waves straight from memory through PulseAudio: one connection and one stream per cue,
// closed when the cue ends or is cut. The stream asks the server for a short latency and is
// handed the whole cue at once, so that the cue is heard as soon as it is written and its end
// is known a few milliseconds after its last sample has been played; a paused stream, kept
// between the cues, keeps the sink from running ahead meanwhile.

#include "SortieSon.h"

#include <QObject>
#include <QTimer>

#include <pulse/def.h>
#include <pulse/sample.h>

#include <chrono>
#include <memory>
#include <optional>

struct pa_context;
struct pa_mainloop;
struct pa_stream;

namespace tavrel {

// PulseAudio's form of a wave's format; none for encodings it cannot play.
std::optional<pa_sample_spec> formatPulse(const FormatOnde& format);

class SortiePulse final : public QObject, public SortieSon {
public:
    SortiePulse();
    ~SortiePulse() override;

    bool joue(const Onde& onde, Fin fin) override;
    void arrete() override;

    // How long the server has to answer at each step of a cue's start (connection, stream,
    // write): a server that accepted the connection and then went silent holds the sound thread
    // no longer than this.
    static constexpr std::chrono::milliseconds LimiteSonde{1000};
    // How long the end of a cue may come after its length: a null sink left idle renders two
    // seconds ahead, which a cue started then waits behind before it is heard.
    static constexpr std::chrono::milliseconds LimiteFin{3000};
    // The latency asked of the server: what the sink buffers ahead of what is heard, and so how
    // long past the cue's last sample its end is known. Short, since the whole cue is already
    // in the server's hands and nothing can run out.
    static constexpr std::chrono::milliseconds Latence{25};

private:
    // One connection to the server, with its loop and one playing stream.
    struct Liaison {
        pa_mainloop* boucle = nullptr;
        pa_context* contexte = nullptr;
        pa_stream* flux = nullptr;

        // Connects and opens the stream named `nom` (as sound mixers show it), each step within
        // LimiteSonde; false (and closed) when the server refuses or does not answer.
        bool ouvre(const char* nom, const pa_sample_spec& format, const pa_buffer_attr& tampon,
                   pa_stream_flags_t drapeaux);
        // Runs the loop until `pret` holds; false if it failed or the deadline passed.
        template <typename Pret>
        bool attends(Pret pret, std::chrono::steady_clock::time_point echeance);
        // Takes in what the server said meanwhile; true while the stream is still there.
        bool vivante();
        void ferme(); // the server drops what it has not played yet
    };

    void termine();
    void veille(const pa_sample_spec& format);

    Liaison lecture_;
    // A stream kept paused between the cues ("Veille"; a cue's is "Son"), which only asks the sink
    // for the short latency: a sink left with no stream at all may run seconds ahead of what is
    // heard (a null sink renders two seconds ahead), and the next cue would only be heard after
    // that. A paused stream plays nothing and keeps no device awake.
    Liaison veille_;
    Fin fin_;
    QTimer finLecture_; // the cue's length, from its start
};

} // namespace tavrel
