#include "TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace tavrel {

bool installeTraductionsQt(const QString& dossier) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    const QString ou =
        dossier.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : dossier;
    // Owned by the application once installed; the catalogue file is mapped, not read.
    auto traducteur = std::make_unique<QTranslator>(application);
    if (!traducteur->load(QStringLiteral("qtbase_fr"), ou))
        return false;
    QCoreApplication::installTranslator(traducteur.release());
    return true;
}

} // namespace tavrel
