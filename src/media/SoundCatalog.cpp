/*
 * Looks a cue up by name in a map and, on the first request, reads and parses its embedded
 * resource before storing the outcome. Failures are stored too, as empty entries, so a bad name is
 * not read again.
 */
#include "SoundCatalog.h"

#include <QResource>

#include <algorithm>

namespace tavrel {

namespace {

// Cue names are plain resource names: nothing that could reach outside :/sons.
bool plainName(const QString& nom) {
    // An empty range passes all_of, so emptiness is tested apart. BRAVO_2 is accepted, while a
    // slash, a dot or an accented letter is refused.
    return !nom.isEmpty() && std::all_of(nom.begin(), nom.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
               c == u'_';
    });
}

std::optional<Wave> load(const QString& nom) {
    if (!plainName(nom))
        return std::nullopt;
    const QResource resource(SoundCatalog::resourcePath(nom));
    if (!resource.isValid())
        return std::nullopt;
    const QByteArray image = resource.uncompressedData();
    auto parsed = parseWave(image);
    if (auto* wave = std::get_if<Wave>(&parsed))
        return std::move(*wave);
    return std::nullopt;
}

} // namespace

std::optional<Wave> SoundCatalog::find(const QString& nom) {
    auto found = cues_.find(nom);
    if (found == cues_.end())
        found = cues_.emplace(nom, load(nom)).first;
    return found->second;
}

QString SoundCatalog::resourcePath(const QString& nom) {
    return QStringLiteral(":/sons/%1.wav").arg(nom);
}

} // namespace tavrel
