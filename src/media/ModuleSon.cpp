#include "ModuleSon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#include <utility>

namespace tavrel {

ModuleSon::ModuleSon(QStringList dossiers) : dossiers_(std::move(dossiers)) {}

QStringList ModuleSon::dossiersParDefaut() {
    const QDir programme(QCoreApplication::applicationDirPath());
    return {programme.path(), programme.filePath(QStringLiteral("../lib/tavrel"))};
}

void ModuleSon::charge() {
    essaye_ = true;
    for (const QString& dossier : std::as_const(dossiers_)) {
        const QString path = QDir(dossier).filePath(QLatin1String(FichierModuleSon));
        if (!QFileInfo(path).isFile())
            continue;
        // Never unloaded: a sound thread held up by a silent server may still be inside it
        // when the program ends.
        QPluginLoader module(path);
        extension_ = qobject_cast<ExtensionSortie*>(module.instance());
        if (!extension_) {
            module.unload(); // another interface: nothing of it is called
            continue;
        }
        chargeDepuis_ = QFileInfo(path).canonicalFilePath();
        return;
    }
}

std::unique_ptr<SortieSon> ModuleSon::cree() {
    if (!essaye_)
        charge();
    return extension_ ? extension_->cree() : nullptr;
}

FabriqueSortie fabriqueDuModule() {
    // Shared by the copies of the factory; the sound thread alone calls it.
    auto module = std::make_shared<ModuleSon>(ModuleSon::dossiersParDefaut());
    return [module] { return module->cree(); };
}

} // namespace tavrel
