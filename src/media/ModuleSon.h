#pragma once
// Finds and loads the sound back-end module, then makes outputs from it. Used from the sound
// thread only: loading the module pulls in libpulse, which the window's first frame has no
// need of. Without a module that loads, there is no output: cues are then silently not heard.

#include "SortieSon.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace tavrel {

class ModuleSon {
public:
    // The folders searched, in order, for the module.
    explicit ModuleSon(QStringList dossiers);

    // Beside the executable, then <prefix>/lib/tavrel for an installed executable in <prefix>/bin
    // (and for the build tree, whose tests and program sit one level below its lib/tavrel).
    static QStringList dossiersParDefaut();

    // Loads the module on the first call; null when there is none.
    std::unique_ptr<SortieSon> cree();

    // The module's path once loaded, empty until then or when none could be.
    const QString& chargeDepuis() const { return chargeDepuis_; }

private:
    void charge();

    QStringList dossiers_;
    bool essaye_ = false;
    QString chargeDepuis_;
    ExtensionSortie* extension_ = nullptr;
};

// The sound service's usual factory: outputs from the module found in the default folders.
FabriqueSortie fabriqueDuModule();

} // namespace tavrel
