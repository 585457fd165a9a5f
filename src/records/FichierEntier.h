#pragma once
// A small file read and written as a whole: the records file and the options share it, and
// neither may leave it half written.

#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <optional>

namespace tavrel {

// The file's bytes, none if there is no file; nothing if it is there but cannot be read.
std::optional<QByteArray> litOctets(const QString& chemin);

// Replaces the file with `contenu` in one step: on failure (false) the file is exactly as it
// was. A file that may not be written refuses, even where its folder is writable.
bool remplaceOctets(const QString& chemin, const QByteArray& contenu);

// A save that reads the file and writes it back whole. It holds the file's lock from the
// reading to the writing, so that no other copy writes in between; where the lock cannot be
// had within a little while (another copy saves within milliseconds) it goes on without.
class SauvegardeSousVerrou {
public:
    explicit SauvegardeSousVerrou(const QString& chemin);

    // The bytes found under the lock, as litOctets gives them: nothing where the file is there
    // but cannot be read, and writing over it would lose what it holds.
    const std::optional<QByteArray>& actuel() const { return actuel_; }
    bool remplace(const QByteArray& contenu) const { return remplaceOctets(chemin_, contenu); }

private:
    QString chemin_;
    QLockFile verrou_;
    std::optional<QByteArray> actuel_;
};

} // namespace tavrel
