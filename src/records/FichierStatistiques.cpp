/*
 * Loads and saves the statistics alone, passing the carnet's new counts to enregistre() and giving
 * the merged figures back to the carnet after success.
 */
#include "FichierStatistiques.h"

#include "Enregistrement.h"

namespace tavrel {

FichierStatistiques::FichierStatistiques(QString chemin) : chemin_(std::move(chemin)) {}

void FichierStatistiques::charge(CarnetStatistiques& carnet) const {
    carnet.charge(lit(chemin_, AttenteVerrou, false).statistiques);
}

bool FichierStatistiques::sauve(CarnetStatistiques& carnet) const {
    Demande d;
    d.statistiques = carnet.aAjouter();
    d.totaux = carnet.totaux();
    // No load to compare with, as the demand carries no records.
    std::optional<Records> charges;
    const Bilan bilan = enregistre(chemin_, d, charges, IdentiteCopie{});
    if (!reussie(bilan.issue))
        return false;
    carnet.ecrites(bilan.statistiques);
    return true;
}

} // namespace tavrel
