/*
 * Finds a cue by name and remembers the outcome. The first request for a name goes through litSon,
 * which checks the name, reads the resource and has litOnde parse it; failures are stored too, so
 * a missing cue is not looked for again.
 */
#include "CatalogueSons.h"

#include <QResource>

#include <algorithm>

namespace tavrel {

namespace {

// Cue names are plain resource names: nothing that could reach outside :/sons.
bool nomSimple(const QString& nom) {
    // Dots and slashes are refused, so a name like "../x" never becomes a path.
    return !nom.isEmpty() && std::all_of(nom.begin(), nom.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
               c == u'_';
    });
}

std::optional<Onde> litSon(const QString& nom) {
    if (!nomSimple(nom))
        return std::nullopt;
    const QResource ressource(CatalogueSons::cheminRessource(nom));
    if (!ressource.isValid())
        return std::nullopt;
    // Yields the plain bytes even when the resource was stored compressed.
    const QByteArray image = ressource.uncompressedData();
    auto lu = litOnde(image);
    if (auto* onde = std::get_if<Onde>(&lu))
        return std::move(*onde);
    return std::nullopt;
}

} // namespace

std::optional<Onde> CatalogueSons::trouve(const QString& nom) {
    auto entree = sons_.find(nom);
    if (entree == sons_.end())
        entree = sons_.emplace(nom, litSon(nom)).first;
    return entree->second;
}

QString CatalogueSons::cheminRessource(const QString& nom) {
    return QStringLiteral(":/sons/%1.wav").arg(nom);
}

} // namespace tavrel
