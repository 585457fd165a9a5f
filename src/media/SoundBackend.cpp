#include "SoundBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#include <utility>

namespace tavrel {

SoundBackend::SoundBackend(QStringList folders) : folders_(std::move(folders)) {}

QStringList SoundBackend::defaultFolders() {
    const QDir programme(QCoreApplication::applicationDirPath());
    return {programme.path(), programme.filePath(QStringLiteral("../lib/tavrel"))};
}

void SoundBackend::load() {
    tried_ = true;
    for (const QString& folder : std::as_const(folders_)) {
        const QString path = QDir(folder).filePath(QLatin1String(kSoundModuleFile));
        if (!QFileInfo(path).isFile())
            continue;
        // Never unloaded: a sound thread held up by a silent server may still be inside it
        // when the program ends.
        QPluginLoader module(path);
        plugin_ = qobject_cast<SoundOutputPlugin*>(module.instance());
        if (!plugin_) {
            module.unload(); // another interface: nothing of it is called
            continue;
        }
        loadedFrom_ = QFileInfo(path).canonicalFilePath();
        return;
    }
}

std::unique_ptr<SoundOutput> SoundBackend::make() {
    if (!tried_)
        load();
    return plugin_ ? plugin_->make() : nullptr;
}

SoundOutputFactory soundBackendFactory() {
    // Shared by the copies of the factory; the sound thread alone calls it.
    auto backend = std::make_shared<SoundBackend>(SoundBackend::defaultFolders());
    return [backend] { return backend->make(); };
}

} // namespace tavrel
