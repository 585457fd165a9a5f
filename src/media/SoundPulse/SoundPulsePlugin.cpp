// The sound back-end module's entry: outputs through PulseAudio (see SoundOutput.h).
#include "SoundOutputPulse.h"

#include <QObject>

namespace tavrel {

class SoundPulsePlugin final : public QObject, public SoundOutputPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TAVREL_SOUND_PLUGIN_IID)
    Q_INTERFACES(tavrel::SoundOutputPlugin)

public:
    // The server is asked about before each cue, not here.
    std::unique_ptr<SoundOutput> make() override { return std::make_unique<SoundOutputPulse>(); }
};

} // namespace tavrel

#include "SoundPulsePlugin.moc"
