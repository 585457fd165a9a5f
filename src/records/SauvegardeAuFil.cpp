#include "SauvegardeAuFil.h"

#include "FusionRecords.h"
#include "OptionsJeu.h"

#include <cstring>

namespace tavrel {

namespace {

// How long the end of a game waits for the file before it decides the record on what it holds.
constexpr std::chrono::milliseconds AttenteRelecture{500};

} // namespace

SauvegardeAuFil::SauvegardeAuFil(Jeu& jeu, CarnetStatistiques& carnet, CarnetJours& jours,
                                 GardienTavrel& gardien)
    : jeu_(jeu), carnet_(carnet), jours_(jours), gardien_(gardien) {
    connect(&gardien_, &GardienTavrel::enregistree, this, &SauvegardeAuFil::enregistree);
}

void SauvegardeAuFil::charge() {
    const Bilan& fichier = gardien_.charge();
    jeu_.records = fichier.records;
    carnet_.charge(fichier.statistiques);
    jours_.charge(fichier.jours);
    recordsCharges_ = true;
    // A game another copy plays now is that copy's: it is not offered here.
    for (const PartieDeCopie& p : fichier.parties) {
        if (!gardien_.copie().autreVivante(p.copie))
            autres_.push_back(p);
    }
    prendsSuivante();
}

void SauvegardeAuFil::prendsSuivante() {
    while (!jeu_.partieGardee() && !autres_.empty()) {
        PartieDeCopie suivante = std::move(autres_.front());
        autres_.pop_front();
        if (jeu_.setPartieGardee(suivante.partie))
            reprises_.push_back(suivante.copie);
    }
}

std::vector<PartieGardee> SauvegardeAuFil::partiesEnJeu() const {
    std::vector<PartieGardee> parties;
    if (auto enCours = jeu_.partieEnCours())
        parties.push_back(std::move(*enCours));
    if (const auto& gardee = jeu_.partieGardee())
        parties.push_back(*gardee);
    return parties;
}

Demande SauvegardeAuFil::demande(std::vector<PartieGardee> parties) {
    Demande d;
    if (recordsCharges_)
        d.records = jeu_.records;
    d.totaux = carnet_.totaux();
    d.lettres = std::exchange(lettres_, std::nullopt);
    d.son = std::exchange(son_, std::nullopt);
    d.valider = std::exchange(valider_, std::nullopt);
    d.exigeant = std::exchange(exigeant_, std::nullopt);
    d.taille = std::exchange(taille_, std::nullopt);
    d.aide = std::exchange(aide_, std::nullopt);
    // Every day known, each time: a day's result never changes, so the file takes what it lacks.
    if (!jours_.resultats().empty())
        d.jours = jours_.resultats();
    d.partieConnue = true;
    d.parties = std::move(parties);
    d.reprises = reprises_;
    return d;
}

void SauvegardeAuFil::envoie(Demande d) {
    // The number the save will have: what the statistics hand it is written with it.
    d.statistiques = carnet_.preleve(gardien_.prochainNumero());
    gardien_.enregistre(d);
}

void SauvegardeAuFil::sauve() {
    envoie(demande(partiesEnJeu()));
}

void SauvegardeAuFil::optionChangee(const char* cle, bool valeur) {
    (std::strcmp(cle, CleLettres) == 0    ? lettres_
     : std::strcmp(cle, CleSon) == 0      ? son_
     : std::strcmp(cle, CleExigeant) == 0 ? exigeant_
                                          : valider_) = valeur;
    sauve();
}

void SauvegardeAuFil::tailleChangee(int pourcent) {
    taille_ = pourcent;
    sauve();
}

void SauvegardeAuFil::aideChangee(const PlaceAide& place) {
    aide_ = place;
    sauve();
}

bool SauvegardeAuFil::enPartant(std::chrono::milliseconds attente) {
    // Asked first: a game set aside that this leaves out is given up for good, and counted.
    const auto partie = jeu_.partieAGarderEnPartant();
    std::vector<PartieGardee> parties;
    if (partie)
        parties.push_back(*partie);
    envoie(demande(std::move(parties)));
    const auto issue = gardien_.attend(attente);
    if (issue && reussie(*issue))
        return true;
    gardien_.avisDonne(issue.value_or(Issue::Impossible));
    return false;
}

void SauvegardeAuFil::partieGagnee(int, int, const Combinaison&) {
    if (recordsCharges_) {
        if (const auto fichier = gardien_.relitRecords(AttenteRelecture))
            prendsRecords(*fichier);
    }
    sauve();
}

void SauvegardeAuFil::partieReprise(std::string_view, int, int) {
    // The game set aside came back: the next one kept by an earlier run takes its place.
    prendsSuivante();
    sauve();
}

void SauvegardeAuFil::prendsRecords(const Records& fichier) {
    const Records tenus = tenants(jeu_.records, fichier);
    if (tenus == jeu_.records)
        return;
    jeu_.records = tenus;
    if (!jeu_.Niveau.empty())
        jeu_.Affiche_Score();
}

void SauvegardeAuFil::enregistree(std::uint64_t numero, const Bilan& bilan) {
    if (!reussie(bilan.issue))
        return;
    carnet_.ecritesJusqua(numero, bilan.statistiques);
    jours_.charge(bilan.jours);
    if (recordsCharges_)
        prendsRecords(bilan.records);
}

} // namespace tavrel
