#include "OptionsJeu.h"

#include "FichierEntier.h"
#include "ProfilIni.h"

namespace tavrel {

namespace {

// "1" is on and "0" off; anything else, or no key, is the option's default.
bool active(const ProfilIni& profil, const char* cle, bool parDefaut) {
    const auto valeur = profil.lit(SectionOptions, cle);
    return valeur == "1" || (parDefaut && valeur != "0");
}

} // namespace

FichierOptions::FichierOptions(QString chemin) : chemin_(std::move(chemin)) {}

Options FichierOptions::charge() const {
    const ProfilIni profil(litOctets(chemin_).value_or(QByteArray()));
    Options o;
    o.lettres = active(profil, CleLettres, false);
    o.son = active(profil, CleSon, true);
    return o;
}

bool FichierOptions::sauve(const Options& options) const {
    // The same lock as a records save: neither may write back what the other just replaced.
    const SauvegardeSousVerrou fichier(chemin_);
    if (!fichier.actuel())
        return false;
    ProfilIni profil(*fichier.actuel());
    profil.efface(SectionOptions);
    profil.ecrit(SectionOptions, CleLettres, options.lettres ? "1" : "0");
    profil.ecrit(SectionOptions, CleSon, options.son ? "1" : "0");
    return fichier.remplace(profil.octets());
}

} // namespace tavrel
