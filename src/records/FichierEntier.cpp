#include "FichierEntier.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tavrel {

namespace {

// Another copy of the game saves within milliseconds; past this, save without the lock.
constexpr int AttenteVerrouMs = 2000;

// The lock file that keeps two savers of `chemin` from interleaving their read and write.
QString cheminVerrou(const QString& chemin) {
    return chemin + QStringLiteral(".lock");
}

} // namespace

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

SauvegardeSousVerrou::SauvegardeSousVerrou(const QString& chemin)
    : chemin_(chemin), verrou_(cheminVerrou(chemin)) {
    verrou_.tryLock(AttenteVerrouMs);
    actuel_ = litOctets(chemin_);
}

} // namespace tavrel
