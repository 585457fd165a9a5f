// A sound back-end module built elsewhere, for another version of the interface: its file name
// is that of the real one, and it must never be asked for an output.
#include <QObject>
#include <QtPlugin>

#include <cstdlib>

namespace other {

class SoundOutputPlugin {
public:
    virtual ~SoundOutputPlugin() = default;
    virtual void* make() = 0;
};

} // namespace other

Q_DECLARE_INTERFACE(other::SoundOutputPlugin, "io.github.tavrel.SoundOutputPlugin/1")

class OtherVersionPlugin final : public QObject, public other::SoundOutputPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "io.github.tavrel.SoundOutputPlugin/1")
    Q_INTERFACES(other::SoundOutputPlugin)

public:
    void* make() override { std::abort(); }
};

#include "sound_module_other_version.moc"
