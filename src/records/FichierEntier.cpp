#include "FichierEntier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrel {

namespace {

bool syncDossier(const QString& dossier) {
    const int fd =
        ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool fait = ::fsync(fd) == 0;
    ::close(fd);
    return fait;
}

} // namespace

Cible cibleDe(const QString& chemin) {
    const QByteArray nom = QFile::encodeName(chemin);
    struct stat lien {};
    if (::lstat(nom.constData(), &lien) != 0)
        return {Cible::Genre::Fichier, chemin}; // nothing there yet
    if (S_ISREG(lien.st_mode))
        return {Cible::Genre::Fichier, chemin};
    if (!S_ISLNK(lien.st_mode))
        return {Cible::Genre::PasUnFichier, chemin};
    // A link: its target is written only when it is a regular file the player owns, so that a
    // link to a system file or to someone else's is never replaced by a records file.
    const QString cible = QFileInfo(chemin).canonicalFilePath();
    struct stat vise {};
    if (cible.isEmpty() || ::stat(QFile::encodeName(cible).constData(), &vise) != 0 ||
        !S_ISREG(vise.st_mode) || vise.st_uid != ::geteuid())
        return {Cible::Genre::LienRefuse,
                cible.isEmpty() ? QFileInfo(chemin).symLinkTarget() : cible};
    return {Cible::Genre::Lien, cible};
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
    nouveau.setDirectWriteFallback(false);
    if (!nouveau.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        nouveau.write(contenu) != contenu.size() || !nouveau.flush() ||
        nouveau.error() != QFileDevice::NoError) {
        nouveau.cancelWriting();
        return false;
    }
    // The commit syncs the new file's data to disk before it renames it over the old one.
    if (!nouveau.commit())
        return false;
    // The rename is only on disk once the folder is: without this a power cut may bring the
    // old file back.
    syncDossier(QFileInfo(chemin).absolutePath());
    return true;
}

void retireTemporairesOrphelins(const QString& chemin) {
    // The folder read entry by entry, names compared by hand: it is read at every start, and a
    // wildcard filter or a regular expression would bring the expression engine into the
    // start-up (its code and its compiled pattern, half a megabyte resident) for six letters.
    const QFileInfo info(chemin);
    const QByteArray dossier = QFile::encodeName(info.absolutePath());
    const QByteArray prefixe = QFile::encodeName(info.fileName()) + '.';
    DIR* liste = ::opendir(dossier.constData());
    if (!liste)
        return;
    const auto alphanumerique = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    while (const dirent* entree = ::readdir(liste)) {
        const std::string_view nom(entree->d_name);
        if (nom.size() != std::size_t(prefixe.size()) + 6 ||
            !nom.starts_with(std::string_view(prefixe.constData(), std::size_t(prefixe.size()))) ||
            !std::all_of(nom.end() - 6, nom.end(), alphanumerique))
            continue;
        const QByteArray fichier = dossier + '/' + QByteArray(nom.data(), qsizetype(nom.size()));
        struct stat etat {};
        // The player's own files only, never a link.
        if (::lstat(fichier.constData(), &etat) == 0 && S_ISREG(etat.st_mode) &&
            etat.st_uid == ::geteuid())
            ::unlink(fichier.constData());
    }
    ::closedir(liste);
}

std::optional<QString> metDeCoteTropGros(const QString& chemin) {
    const QString base = chemin + QStringLiteral(".trop-gros");
    for (int n = 1; n < 1000; ++n) {
        const QString nom = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
        if (QFileInfo::exists(nom) || QFileInfo(nom).isSymLink())
            continue;
        // A hard link, then the old name removed: never over another file, even one made in
        // between.
        if (::link(QFile::encodeName(chemin).constData(), QFile::encodeName(nom).constData()) !=
            0) {
            if (errno == EEXIST)
                continue;
            // A file system without hard links: a rename, which Qt makes refuse an existing name.
            return QFile::rename(chemin, nom) ? std::optional(nom) : std::nullopt;
        }
        if (!QFile::remove(chemin))
            return std::nullopt;
        syncDossier(QFileInfo(chemin).absolutePath());
        return nom;
    }
    return std::nullopt;
}

} // namespace tavrel
