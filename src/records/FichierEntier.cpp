#include "FichierEntier.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tavrel {

QString cheminVerrou(const QString& chemin) {
    return chemin + QStringLiteral(".lock");
}

std::optional<QByteArray> litOctets(const QString& chemin) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return QFileInfo::exists(chemin) ? std::nullopt : std::optional(QByteArray());
    return fichier.readAll();
}

bool remplaceOctets(const QString& chemin, const QByteArray& contenu) {
    // Moving a new file over the old one only needs the folder to be writable: a file that may
    // not be written must refuse the save all the same.
    if (QFileInfo::exists(chemin)) {
        QFile existant(chemin);
        if (!existant.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
            return false;
    }
    // Unbuffered, so that a write the disk refuses (full disk) fails here: a buffered write
    // only fails in the flush at commit time, which QSaveFile does not always notice, and an
    // empty file would then replace the old one.
    QSaveFile nouveau(chemin);
    if (!nouveau.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        nouveau.write(contenu) != contenu.size() || !nouveau.flush() ||
        nouveau.error() != QFileDevice::NoError) {
        nouveau.cancelWriting();
        return false;
    }
    return nouveau.commit();
}

} // namespace tavrel
