// A sound back-end module built elsewhere, for another version of the interface: its file name
// is that of the real one, and it must never be asked for an output.
#include <QObject>
#include <QtPlugin>

#include <cstdlib>

namespace autre {

class ExtensionSortie {
public:
    virtual ~ExtensionSortie() = default;
    virtual void* cree() = 0;
};

} // namespace autre

Q_DECLARE_INTERFACE(autre::ExtensionSortie, "io.github.tavrel.SoundOutputPlugin/1")

class ExtensionAutreVersion final : public QObject, public autre::ExtensionSortie {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "io.github.tavrel.SoundOutputPlugin/1")
    Q_INTERFACES(autre::ExtensionSortie)

public:
    void* cree() override { std::abort(); }
};

#include "sound_module_other_version.moc"
