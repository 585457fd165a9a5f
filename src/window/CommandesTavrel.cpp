/*
 * Keeps the main window's commands in one constant table and gives the lookups and the launcher
 * that work on it. A row ties a name to its text and keys, to a pointer to the TTavrel method it
 * runs, and to small functions that read an EtatMenu to tell whether it is greyed or checked and
 * what it is called. A caller finds a row by name or by key, then hands it to lanceCommande with
 * the window. The rows hold no state of the game: options and levels are read from the EtatMenu
 * given at each call.
 */
#include "CommandesTavrel.h"

#include "FormesDePartie.h"
#include "Tavrel.h"

#include <algorithm>
#include <cstring>

namespace tavrel {

namespace {

// Compares in place, with the length taken from the view, so `nom` needs no terminating zero. Its
// bytes are read as Latin-1: a level name with a UTF-8 accent would become two characters and
// never match.
bool niveau(const EtatMenu& e, std::string_view nom) {
    return e.niveau == QLatin1String(nom.data(), qsizetype(nom.size()));
}

} // namespace

// The table is built at the first call and never changed after, so references and pointers to its
// rows stay valid until the program ends.
const std::vector<Commande>& commandesTavrel() {
    using G = GenreCommande;
    using E = EcouteTouche;
    // Fields left out keep the defaults of Commande, and those given must follow its declaration
    // order. A row with keys also needs its `ecoute`, or commandeDeTouche finds it only under
    // Aucune. An option needs both `regle` and `coche`, since turning it over starts from its
    // present state. The level texts come through data(), which drops their length, so they must
    // end with a zero and outlive the table. The lambdas capture nothing, which is what lets them
    // be stored as plain function pointers.
    static const std::vector<Commande> table{
        {.nom = "Nouvelle",
         .texte = "Nouvelle partie",
         .bouton = "BtNouvelle",
         .lance = &TTavrel::BtNouvelleClick},
        {.nom = "Facile",
         .texte = FormeFacile.intitule.data(),
         .genre = G::Niveau,
         .bouton = "BtFacile",
         .lance = &TTavrel::BtFacileClick,
         .coche = [](const EtatMenu& e) { return niveau(e, FormeFacile.niveau); }},
        {.nom = "Normal",
         .texte = FormeNormale.intitule.data(),
         .genre = G::Niveau,
         .bouton = "BtNormal",
         .lance = &TTavrel::BtNormalClick,
         .coche = [](const EtatMenu& e) { return niveau(e, FormeNormale.niveau); }},
        {.nom = "Difficile",
         .texte = FormeDifficile.intitule.data(),
         .genre = G::Niveau,
         .bouton = "BtDifficile",
         .lance = &TTavrel::BtDifficileClick,
         .coche = [](const EtatMenu& e) { return niveau(e, FormeDifficile.niveau); }},
        // The last move of the open row taken back, else the game set aside.
        {.nom = "Annuler",
         .texte = "Annuler",
         .touches = {Qt::CTRL | Qt::Key_Z},
         .ecoute = E::Raccourci,
         .lance = &TTavrel::Annule,
         .actif = [](const EtatMenu& e) { return e.annuler; }},
        {.nom = "Retablir",
         .texte = "Rétablir",
         .touches = {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
         .ecoute = E::Raccourci,
         .lance = &TTavrel::Retablit,
         .actif = [](const EtatMenu& e) { return e.retablir; }},
        {.nom = "Reprendre",
         .texte = "Reprendre la partie",
         .lance = &TTavrel::ReprendPartie,
         .actif = [](const EtatMenu& e) { return e.partieGardee.has_value(); },
         .texteSelon =
             [](const EtatMenu& e) {
                 // Tested here as well as in `actif`, because the text may be asked for while the
                 // entry is greyed, and an empty optional must not be dereferenced.
                 return e.partieGardee
                            ? QStringLiteral("Reprendre la partie (%1)").arg(*e.partieGardee)
                            : QStringLiteral("Reprendre la partie");
             }},
        {.nom = "Abandonner",
         .texte = "Abandonner la partie",
         .lance = &TTavrel::Abandonne,
         .actif = [](const EtatMenu& e) { return e.abandonner; }},
        // The games that have a name: the day's, a number's, the same again. F7 follows the other
        // keys of the window's commands, free in every control as they are.
        {.nom = "PartieDuJour",
         .texte = "Partie du jour",
         .touches = {QKeyCombination(Qt::Key_F7)},
         .ecoute = E::Clavier,
         .separeAvant = true,
         .lance = &TTavrel::partieDuJour},
        {.nom = "JoursPasses",
         .texte = "Parties des jours passés…",
         .lance = &TTavrel::montreJoursPasses},
        {.nom = "PartieParNumero",
         .texte = "Jouer une partie par son numéro…",
         .lance = &TTavrel::partieParNumero},
        {.nom = "Rejouer",
         .texte = "Rejouer cette partie",
         .lance = &TTavrel::rejouePartie,
         .actif = [](const EtatMenu& e) { return e.rejouer; },
         .texteSelon =
             [](const EtatMenu& e) {
                 // `actif` reads `rejouer`, not `numero`, so an enabled entry does not prove that
                 // there is a number to show.
                 return e.numero ? QStringLiteral("Rejouer cette partie (%1)").arg(*e.numero)
                                 : QStringLiteral("Rejouer cette partie");
             }},
        {.nom = "CopierResultat",
         .texte = "Copier le résultat",
         .lance = &TTavrel::copieResultat,
         .actif = [](const EtatMenu& e) { return e.partager; }},
        // Next to F1 and F2, and no letter, digit or mnemonic: F3 to F6 are free in every
        // control of the window.
        {.nom = "Indice",
         .texte = "Indice",
         .touches = {QKeyCombination(Qt::Key_F5)},
         .ecoute = E::Clavier,
         .separeAvant = true,
         .lance = &TTavrel::demandeIndice},
        {.nom = "Analyse",
         .texte = "Analyse de la partie",
         .touches = {QKeyCombination(Qt::Key_F4)},
         .ecoute = E::Clavier,
         .lance = &TTavrel::montreAnalyse},
        {.nom = "Statistiques",
         .texte = "Statistiques",
         .touches = {QKeyCombination(Qt::Key_F3)},
         .ecoute = E::Clavier,
         .lance = &TTavrel::montreStatistiques},
        {.nom = "Ordinateur",
         .texte = "L'ordinateur cherche",
         .touches = {QKeyCombination(Qt::Key_F6)},
         .ecoute = E::Clavier,
         .lance = &TTavrel::montreOrdinateur},
        {.nom = "Lettres",
         .texte = "Lettres sur les pions",
         .genre = G::Option,
         .touches = {QKeyCombination(Qt::Key_F2)},
         .ecoute = E::Clavier,
         .separeAvant = true,
         .regle = &TTavrel::setLettres,
         .coche = [](const EtatMenu& e) { return e.lettres; }},
        {.nom = "Valider",
         .texte = "Valider chaque rangée",
         .genre = G::Option,
         .regle = &TTavrel::setValider,
         .coche = [](const EtatMenu& e) { return e.valider; }},
        {.nom = "Exigeant",
         .texte = "Mode exigeant",
         .genre = G::Option,
         .regle = &TTavrel::setExigeant,
         .coche = [](const EtatMenu& e) { return e.exigeant; }},
        {.nom = "Son",
         .texte = "Son",
         .genre = G::Option,
         .regle = &TTavrel::setSon,
         .coche = [](const EtatMenu& e) { return e.son; }},
        {.nom = "MenuTaille",
         .texte = "Taille de la fenêtre",
         .genre = G::Tailles,
         .choisit = &TTavrel::setTaille},
        // The help's key opens the help on the topic of the window it is pressed in.
        {.nom = "Aide",
         .texte = "Aide",
         .touches = {QKeyCombination(Qt::Key_F1)},
         .ecoute = E::Aide,
         .bouton = "BtAide",
         .separeAvant = true,
         .lance = &TTavrel::BtAideClick},
        {.nom = "APropos",
         .texte = "A propos de Tavrel",
         .bouton = "BtApropos",
         .lance = &TTavrel::BtAproposClick},
        {.nom = "Quitter",
         .texte = "Quitter",
         .bouton = "BtQuitter",
         .lance = &TTavrel::BtQuitterClick},
        // The menu itself, from the keyboard: under the focused control (the Menu key and a
        // right click reach it as a context menu).
        {.nom = "Menu",
         .texte = "Menu de Tavrel",
         .genre = G::HorsMenu,
         .touches = {Qt::SHIFT | Qt::Key_F10},
         .ecoute = E::Raccourci,
         .lance = &TTavrel::montreMenuAuClavier},
    };
    return table;
}

// Compares the characters, not the pointers, so any zero-terminated string will do, but not a null
// one. Case counts: "son" does not find "Son".
const Commande* commande(const char* nom) {
    const auto& t = commandesTavrel();
    const auto it = std::find_if(t.begin(), t.end(),
                                 [&](const Commande& c) { return !std::strcmp(c.nom, nom); });
    return it == t.end() ? nullptr : &*it;
}

// A key matches only with exactly its declared modifiers, and all the keys of a row are tried:
// Ctrl+Shift+Z under Raccourci finds "Retablir" by its second key. Shift+F5 finds nothing, so a
// caller for whom Shift is no matter must strip it first. The same key under another `ecoute`
// gives nullptr too. Were two rows to share a key and an `ecoute`, the earlier would win.
const Commande* commandeDeTouche(QKeyCombination touche, EcouteTouche ecoute) {
    for (const Commande& c : commandesTavrel())
        if (c.ecoute == ecoute &&
            std::find(c.touches.begin(), c.touches.end(), touche) != c.touches.end())
            return &c;
    return nullptr;
}

// Neither the name nor the list is checked: the row must exist and have at least one key, which
// "Son", for one, has not. For "Retablir" the result is Ctrl+Y.
QKeyCombination toucheDe(const char* nom) {
    return commande(nom)->touches.front();
}

// `actif` is not consulted: the method runs even if the entry would be greyed.
void lanceCommande(const Commande& c, TTavrel& fenetre) {
    // `lance` comes first, so a level, which also has a `coche`, starts its game instead of being
    // turned over. For an option the state is read afresh from the window and its opposite passed
    // on: with the letters shown, `coche` gives true and setLettres receives false. A row with
    // only `choisit`, such as "MenuTaille", does nothing here, as it needs a size to choose.
    if (c.lance)
        (fenetre.*c.lance)();
    else if (c.regle && c.coche)
        (fenetre.*c.regle)(!c.coche(fenetre.etatMenu()));
}

} // namespace tavrel
