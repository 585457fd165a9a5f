/*
 * Starts, replays, sets aside and takes back games. A start first calls metDeCote, which reads the
 * game in progress off the board, then changes the form if another is asked for, and last clears
 * the board and lays the new code; in another order the game left would be read from a board
 * already changed. One game at most is set aside, in gardee_. Taking it back empties that place,
 * lets the game in progress fill it, then rebuilds the board from the saved rows.
 */
#include "Jeu.h"
#include "Mots.h"
#include "NumeroPartie.h"

#include <algorithm>

namespace tavrel {

void Jeu::BtNouvelleClick() {
    metDeCote();
    commence();
}

void Jeu::commence() {
    // Every game takes a fresh number, its code following from it alone.
    commence(numeros_(), OriginePartie::hasard());
}

// The form must already be chosen, since the number gives a code only together with it. The code
// goes down after metEnPlace, which would otherwise wipe it, and the positions past its length
// keep the neutral colour set there.
void Jeu::commence(std::uint64_t numero, OriginePartie origine) {
    metEnPlace();
    const FormePartie& f = forme();
    const int n = f.longueur;
    numero_ = numero;
    origine_ = std::move(origine);
    const auto code = CouleursDe(CodeDuNumero(numero, f));
    for (int k = 1; k <= n; ++k)
        plateau_.setCouleurPionCode(k, code[static_cast<std::size_t>(k - 1)]);
    signale([&](EvenementsPartie& e) { e.nouvellePartie(Niveau, n); });
    if (!origine_.recordPossible() && f.score)
        effets_.message(std::string(partieSansRecordEcrite(origine_)));
}

// Reports the end of a day's game only when it counts for its day and the day is known; a training
// game passes through without a word. `ligne` is JourPerdu for a game given up.
void Jeu::finDuJour(const OriginePartie& o, std::string_view niveau, int ligne) {
    if (o.genre != OriginePartie::Genre::Jour || !o.compte || !o.jour)
        return;
    signale([&](EvenementsPartie& e) { e.partieDuJourFinie(niveau, *o.jour, ligne); });
}

void Jeu::metEnPlace() {
    PartieFinie = false;
    // A proposal still being computed for the game left finds another game number.
    partie_ = ++dernierePartie_;
    premierIndice_.reset();
    suggestion_.reset();
    aidee_ = false;
    anneau_.reset();
    abandonnee_ = false;
    refusDit_ = false;
    oublieCoups();
    essais_.clear();
    Affiche_Score();

    // All the columns are reset, not just the new code's: after a code of six pegs, one of four
    // would otherwise leave two old colours behind it.
    for (int k = 1; k <= NbColonnes; ++k)
        plateau_.setCouleurPionCode(k, clMaroon);
    for (int k = 1; k <= NbColonnes; ++k)
        plateau_.setPionCodeVisible(k, false);

    // Covers beyond the code length were hidden by the level command, never here.
    const int n = forme().longueur;
    for (int k = 1; k <= n; ++k)
        plateau_.setCacheVisible(k, true);

    for (int r = 1; r <= NbLignes; ++r) {
        for (int c = 1; c <= NbColonnes; ++c)
            plateau_.setTrouActif(r, c, true);
        // Silver marks an empty hole. partieEnCours takes a hole without a palette colour as
        // empty, so no colour of the last game may stay here.
        for (int c = 1; c <= NbColonnes; ++c)
            plateau_.setCouleurTrou(r, c, clSilver);
    }
    for (int r = 1; r <= NbLignes; ++r)
        for (int c = 1; c <= NbColonnes; ++c)
            plateau_.setTrouVisible(r, c, false);

    // The captions stay: each is written again before its counter is next shown.
    for (int r = 1; r <= NbLignes; ++r)
        plateau_.setBienPlacesVisible(r, false);
    for (int r = 1; r <= NbLignes; ++r)
        plateau_.setMalPlacesVisible(r, false);

    // Row 1 alone is shown, with one hole for each peg of the code.
    for (int c = 1; c <= n; ++c)
        plateau_.setTrouVisible(1, c, true);
}

// The level command's own part: the level, the covers past the code, the two backgrounds. The
// covers the three levels always show are left as they are.
void Jeu::choisitForme(const FormePartie& forme) {
    // Only the address is kept, so the form must live as long as it is in use here; a temporary
    // would leave forme_ dangling.
    forme_ = &forme;
    Niveau = std::string(forme.niveau);
    // A form shorter than FACILE starts the loop just past its own length, which hides the covers
    // it doesn't need. The next longer form gets them back from metEnPlace, which shows covers 1
    // to n.
    for (int k = std::min(forme.longueur, FormeFacile.longueur) + 1; k <= NbColonnes; ++k)
        plateau_.setCacheVisible(k, k <= forme.longueur);
    plateau_.setLargeurFonds(forme.largeurFonds);
}

// The game in progress is read before the level changes under it.
void Jeu::JoueForme(const FormePartie& forme) {
    metDeCote();
    choisitForme(forme);
    commence();
}
void Jeu::JoueNumero(const FormePartie& forme, std::uint64_t numero, OriginePartie origine) {
    metDeCote();
    choisitForme(forme);
    commence(numero, std::move(origine));
}

// Plays the same number at the same form, hence the same code, under the origin that rejouee()
// gives. peutRejouer must hold only when there is a number, as numero_ is read without another
// test.
bool Jeu::Rejoue() {
    if (!peutRejouer())
        return false;
    const std::uint64_t numero = *numero_;
    const OriginePartie origine = origine_.rejouee();
    JoueNumero(forme(), numero, origine);
    return true;
}

void Jeu::BtFacileClick() {
    JoueForme(FormeFacile);
}
void Jeu::BtNormalClick() {
    JoueForme(FormeNormale);
}
void Jeu::BtDifficileClick() {
    JoueForme(FormeDifficile);
}

// --- Games set aside and taken back ----------------------------------------------------------

bool Jeu::setPartieGardee(std::optional<PartieGardee> p) {
    // An incoherent game is refused and the one already set aside stays; an empty argument clears
    // the place.
    if (p && !PartieCoherente(*p))
        return false;
    gardee_ = std::move(p);
    return true;
}

// The scored rows must be exactly those above the open one: with row 3 open, two are needed.
// Otherwise, as with no level or a finished game, there is nothing to keep.
std::optional<PartieGardee> Jeu::partieEnCours() const {
    const int ligne = plateau_.ligneOuverte();
    if (Niveau.empty() || PartieFinie || ligne == 0 ||
        essais_.size() != static_cast<std::size_t>(ligne - 1))
        return std::nullopt;
    PartieGardee p;
    p.niveau = Niveau;
    if (EstPersonnalisee(forme()))
        p.mesures = MesuresDe(forme());
    p.code = code();
    p.numero = numero_;
    p.origine = origine_;
    p.essais = essais_;
    const int n = forme().longueur;
    bool pionPose = !essais_.empty();
    bool complete = true;
    for (int c = 1; c <= n; ++c) {
        const int couleur = IndexCouleur(plateau_.trou(ligne, c).couleur);
        if (couleur < 0) {
            complete = false;
            continue;
        }
        p.ouverte[static_cast<std::size_t>(c - 1)] = couleur;
        pionPose = true;
    }
    // A game with no scored row and no peg placed is not worth keeping.
    if (!pionPose)
        return std::nullopt;
    // A hint counts only if it was asked for in this game and at this very row.
    p.indiceDemande = premierIndice_ == RepereIndice{partie_, ligne};
    p.suggestion = suggestion();
    p.aidee = aidee_;
    p.anneau = anneau_;
    // A row that is full here has not been scored yet, and is saved as waiting.
    p.attente = complete;
    return p;
}

void Jeu::metDeCote() {
    auto enCours = partieEnCours();
    if (!enCours)
        return;
    // The game about to be replaced is given up for good. It is reported only if it had a scored
    // row, and before the assignment below, since the events read gardee_.
    if (gardee_ && !gardee_->essais.empty()) {
        signale([&](EvenementsPartie& e) { e.partieAbandonnee(gardee_->niveau); });
        finDuJour(gardee_->origine, gardee_->niveau, JourPerdu);
    }
    gardee_ = std::move(enCours);
    signale(
        [&](EvenementsPartie& e) { e.partieMiseDeCote(gardee_->niveau, gardee_->ligneOuverte()); });
}

bool Jeu::ReprendPartie() {
    if (!gardee_)
        return false;
    // The game is taken out before metDeCote runs; left in place, it would be reported as
    // abandoned and overwritten by the game in progress.
    const PartieGardee reprise = std::move(*gardee_);
    gardee_.reset();
    metDeCote();
    poseGardee(reprise);
    signale([&](EvenementsPartie& e) {
        e.partieReprise(Niveau, reprise.code.longueur, reprise.ligneOuverte());
    });
    if (valideChaque_ && rangeeEnAttente())
        signale([&](EvenementsPartie& e) { e.rangeeComplete(plateau_.ligneOuverte()); });
    jugeSiComplete();
    return true;
}

std::optional<PartieGardee> Jeu::partieAGarderEnPartant() {
    auto enCours = partieEnCours();
    if (!enCours)
        return gardee_;
    // Only one game can be kept on leaving, and the one in progress wins. Emptying gardee_
    // afterwards keeps a second call from reporting the same loss again.
    if (gardee_ && !gardee_->essais.empty()) {
        signale([&](EvenementsPartie& e) { e.partieAbandonnee(gardee_->niveau); });
        finDuJour(gardee_->origine, gardee_->niveau, JourPerdu);
    }
    gardee_.reset();
    return enCours;
}

void Jeu::poseGardee(const PartieGardee& p) {
    const FormePartie* forme = FormeDeLaPartie(p);
    // Without a form found for the saved game, the current one serves if its level text is the
    // same, else the level's own.
    choisitForme(forme                                  ? *forme
                 : forme_ && forme_->niveau == p.niveau ? *forme_
                                                        : FormeDe(p.niveau));
    metEnPlace();
    const int n = p.code.longueur;
    const auto code = CouleursDe(p.code);
    for (int k = 1; k <= n; ++k)
        plateau_.setCouleurPionCode(k, code[static_cast<std::size_t>(k - 1)]);

    int ligne = 1;
    for (const Essai& essai : p.essais) {
        const auto couleurs = CouleursDe(essai.rangee);
        for (int c = 1; c <= NbColonnes; ++c) {
            plateau_.setCouleurTrou(ligne, c, couleurs[static_cast<std::size_t>(c - 1)]);
            plateau_.setTrouVisible(ligne, c, c <= n);
            plateau_.setTrouActif(ligne, c, false);
        }
        plateau_.setBienPlaces(ligne, essai.comptage.bienPlaces, true);
        plateau_.setMalPlaces(ligne, essai.comptage.malPlaces, true);
        BienPlaces = essai.comptage.bienPlaces;
        MalPlaces = essai.comptage.malPlaces;
        ++ligne;
    }
    // The open row follows the scored ones, so after three of them it is row 4. Its saved pegs are
    // coloured once it is open.
    OuvreLigne(ligne);
    for (int c = 1; c <= n; ++c) {
        const int pion = p.ouverte[static_cast<std::size_t>(c - 1)];
        if (pion != TrouVide)
            plateau_.setCouleurTrou(ligne, c, PaletteComplete[static_cast<std::size_t>(pion)]);
    }
    // What follows was cleared by metEnPlace and is restored only now. The hint marks are made
    // anew with partie_, as the game has just taken another number.
    essais_ = p.essais;
    if (p.indiceDemande)
        premierIndice_ = RepereIndice{partie_, ligne};
    if (p.suggestion)
        suggestion_ = {RepereIndice{partie_, ligne}, *p.suggestion};
    derniereSuggestion_ = suggestion_;
    aidee_ = p.aidee;
    anneau_ = p.anneau;
    numero_ = p.numero;
    origine_ = p.origine;
}

} // namespace tavrel
