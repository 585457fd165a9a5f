#pragma once
// Qt's own texts in French: the standard menus of text fields and spin boxes (Annuler, Couper,
// Coller…), the buttons of message boxes and of standard dialogs. Debian's qt6-translations-l10n
// holds them; without it those few texts stay in English and the game runs all the same.

#include <QString>

namespace tavrel {

// Installs Qt's French catalogue (qtbase_fr.qm) from `dossier`, or from Qt's own translations
// folder when it is empty, into the running application, before any widget is made. Returns
// whether the catalogue was found; a missing one is no error and shows nothing.
bool installeTraductionsQt(const QString& dossier = {});

} // namespace tavrel
