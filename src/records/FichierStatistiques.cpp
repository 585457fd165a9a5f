#include "FichierStatistiques.h"

#include "FichierEntier.h"
#include "ProfilIni.h"
#include "SectionStatistiques.h"

#include <QFileInfo>
#include <QLockFile>

namespace tavrel {

FichierStatistiques::FichierStatistiques(QString chemin) : chemin_(std::move(chemin)) {}

void FichierStatistiques::charge(CarnetStatistiques& carnet) const {
    carnet.charge(litStatistiques(ProfilIni(litOctets(chemin_).value_or(QByteArray()))));
}

bool FichierStatistiques::sauve(CarnetStatistiques& carnet) const {
    // The records' lock: no other copy may write between this reading and writing.
    QLockFile verrou(cheminVerrou(chemin_));
    verrou.tryLock(AttenteVerrouMs);
    // Writing over a file that cannot be read would lose the records.
    const auto actuel = litOctets(chemin_);
    if (!actuel)
        return false;
    ProfilIni profil(*actuel);
    const Statistiques ecrit = ajouteStatistiques(profil, carnet, QFileInfo::exists(chemin_));
    if (!remplaceOctets(chemin_, profil.octets()))
        return false;
    carnet.ecrites(ecrit);
    return true;
}

} // namespace tavrel
