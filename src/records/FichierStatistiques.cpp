/*
 * Loads and saves a carnet's statistics through the shared profile file. A save reads the file
 * under its lock, merges the carnet's counts into the profile, replaces the file, and then tells
 * the carnet what was written.
 */
#include "FichierStatistiques.h"

#include "FichierEntier.h"
#include "ProfilIni.h"
#include "SectionStatistiques.h"

#include <QFileInfo>

namespace tavrel {

FichierStatistiques::FichierStatistiques(QString chemin) : chemin_(std::move(chemin)) {}

void FichierStatistiques::charge(CarnetStatistiques& carnet) const {
    carnet.charge(litStatistiques(ProfilIni(litOctets(chemin_).value_or(QByteArray()))));
}

bool FichierStatistiques::sauve(CarnetStatistiques& carnet) const {
    // The records' lock: no other copy may write between this reading and writing.
    const SauvegardeSousVerrou fichier(chemin_);
    if (!fichier.actuel())
        return false;
    ProfilIni profil(*fichier.actuel());
    const Statistiques ecrit = ajouteStatistiques(profil, carnet, QFileInfo::exists(chemin_));
    if (!fichier.remplace(profil.octets()))
        return false;
    // Comes after the replacement, so that a failed save leaves the carnet's counts pending.
    carnet.ecrites(ecrit);
    return true;
}

} // namespace tavrel
