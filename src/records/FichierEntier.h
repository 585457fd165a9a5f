#pragma once
// A small file read and written as a whole: the records file and the options share it, and
// neither may leave it half written.

#include <QByteArray>
#include <QString>

#include <optional>

namespace tavrel {

// Another copy of the game saves within milliseconds; past this, save without the lock.
inline constexpr int AttenteVerrouMs = 2000;

// The lock file that keeps two savers of `chemin` from interleaving their read and write.
QString cheminVerrou(const QString& chemin);

// The file's bytes, none if there is no file; nothing if it is there but cannot be read.
std::optional<QByteArray> litOctets(const QString& chemin);

// Replaces the file with `contenu` in one step: on failure (false) the file is exactly as it
// was. A file that may not be written refuses, even where its folder is writable.
bool remplaceOctets(const QString& chemin, const QByteArray& contenu);

} // namespace tavrel
