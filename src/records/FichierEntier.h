#pragma once
// The records file on disk, read and written as a whole: where a save may write (a link is
// followed only to the player's own regular file), its bytes, and its replacement in one step
// that a power cut cannot tear.

#include <QByteArray>
#include <QString>

#include <optional>

namespace tavrel {

// Past this size a file is not a records file (a few kilobytes at most): it is not read.
inline constexpr qint64 TailleMaxFichier = 1 << 20;

// Where a save of `chemin` writes.
struct Cible {
    enum class Genre {
        Fichier,     // `chemin` itself: a regular file, or nothing yet
        Lien,        // a link to a regular file of the player's: its target is written
        LienRefuse,  // a link to anything else (a folder, another's file, nothing): never written
        PasUnFichier // a folder or a device where the file should be
    };
    Genre genre = Genre::Fichier;
    QString chemin; // the file that is read and written (the link's target for a link)
    bool ecrivable() const { return genre == Genre::Fichier || genre == Genre::Lien; }
};
Cible cibleDe(const QString& chemin);

// The file's bytes, none if there is no file; nothing if it is there but cannot be read.
std::optional<QByteArray> litOctets(const QString& chemin);

// Replaces the file with `contenu` in one step (a temporary file beside it, synced, renamed
// over it, then the folder synced, so that a power cut right after keeps the new file): on
// failure (false) the file is exactly as it was. A file that may not be written refuses, even
// where its folder is writable. The folder must be there (a save makes it).
bool remplaceOctets(const QString& chemin, const QByteArray& contenu);

// The temporary files of saves killed before they were done ("TAVREL.INI.XXXXXX" beside
// `chemin`, the player's own): removed. Only under the file's lock, where no save is on.
void retireTemporairesOrphelins(const QString& chemin);

// Moves a file too big to be a records file aside, under a name that says so, never over
// another file; the name it now has, nothing if it could not be moved.
std::optional<QString> metDeCoteTropGros(const QString& chemin);

} // namespace tavrel
