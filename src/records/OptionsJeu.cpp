#include "OptionsJeu.h"

#include "FichierEntier.h"
#include "ProfilIni.h"

#include <QLockFile>

namespace tavrel {

namespace {

bool active(const ProfilIni& profil, const char* cle) {
    return profil.lit(SectionOptions, cle).value_or("0") == "1";
}

} // namespace

FichierOptions::FichierOptions(QString chemin) : chemin_(std::move(chemin)) {}

Options FichierOptions::charge() const {
    const ProfilIni profil(litOctets(chemin_).value_or(QByteArray()));
    Options o;
    o.lettres = active(profil, CleLettres);
    return o;
}

bool FichierOptions::sauve(const Options& options) const {
    // The same lock as a records save: neither may write back what the other just replaced.
    QLockFile verrou(cheminVerrou(chemin_));
    verrou.tryLock(AttenteVerrouMs);
    // Writing over a file that cannot be read would lose the records.
    const auto actuel = litOctets(chemin_);
    if (!actuel)
        return false;
    ProfilIni profil(*actuel);
    profil.efface(SectionOptions);
    profil.ecrit(SectionOptions, CleLettres, options.lettres ? "1" : "0");
    return remplaceOctets(chemin_, profil.octets());
}

} // namespace tavrel
