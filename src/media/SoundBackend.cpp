#include "SoundBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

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
        QLibrary module(path);
        if (!module.load())
            continue;
        const auto abi =
            reinterpret_cast<SoundModuleAbiFunction>(module.resolve(kSoundModuleAbiEntry));
        const auto make =
            reinterpret_cast<SoundModuleMakeFunction>(module.resolve(kSoundModuleMakeEntry));
        if (!abi || !make || abi() != kSoundModuleAbi) {
            module.unload(); // nothing of it was called but its version
            continue;
        }
        make_ = make;
        loadedFrom_ = QFileInfo(path).canonicalFilePath();
        return;
    }
}

std::unique_ptr<SoundOutput> SoundBackend::make() {
    if (!tried_)
        load();
    if (!make_)
        return nullptr;
    return std::unique_ptr<SoundOutput>(make_());
}

SoundOutputFactory soundBackendFactory() {
    // Shared by the copies of the factory; the sound thread alone calls it.
    auto backend = std::make_shared<SoundBackend>(SoundBackend::defaultFolders());
    return [backend] { return backend->make(); };
}

} // namespace tavrel
