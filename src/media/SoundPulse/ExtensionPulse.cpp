// The sound back-end module's entry: outputs through PulseAudio (see SortieSon.h).
#include "SortiePulse.h"

#include <QObject>

namespace tavrel {

class ExtensionPulse final : public QObject, public ExtensionSortie {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TAVREL_SOUND_PLUGIN_IID)
    Q_INTERFACES(tavrel::ExtensionSortie)

public:
    // The server is asked about before each cue, not here.
    std::unique_ptr<SortieSon> cree() override { return std::make_unique<SortiePulse>(); }
};

} // namespace tavrel

#include "ExtensionPulse.moc"
