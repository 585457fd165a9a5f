#pragma once
// The main window "Tavrel": the board (VuePlateau), the command buttons, and the commands they
// and the keys run. It builds its parts, follows its game's events through them, and turns the
// player's mouse and keys into the game's moves.

#include "CarnetJours.h"
#include "CarnetStatistiques.h"
#include "ClavierTavrel.h"
#include "GardienTavrel.h"
#include "Jeu.h"
#include "MenuTavrel.h"
#include "OptionsJeu.h"
#include "VuePlateau.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QDialog;

namespace tavrel {

class Aide;
class Annonces;
class ColorButton;
class DialogueOrdinateur;
class FichierRecords;
class GlisseSouris;
class SauvegardeAuFil;
class Souffleur;
class Surcouche;

// What the window needs from the rest of the program; tests hand in their own.
struct ServicesTavrel {
    Effets& effets;            // cues, the game's messages, the champion dialog
    FichierRecords& fichier;   // the records file
    Jeu::SourceNumero numeros; // each new game's number (empty: drawn at random)
    // Turns the cues on or off, as the "Son" option says: told once at start, then at each
    // change (empty: the cues are not the window's to turn off).
    std::function<void(bool)> son = {};
};

class TTavrel : public QWidget, private ActionsClavier, private EvenementsPartie {
    Q_OBJECT
public:
    explicit TTavrel(ServicesTavrel services, QWidget* parent = nullptr);
    ~TTavrel() override;

    Jeu& jeu() { return jeu_; }
    const Jeu& jeu() const { return jeu_; }

    // Help (button "Aide" and F1, topic 1) and the About box, created after the window.
    void setAide(Aide* aide);
    void setAPropos(QDialog* boite);

    // Handlers of the window and its buttons.
    void FormCreate();
    void FormActivate(); // runs its steps on the first activation only
    void BtNouvelleClick();
    void BtFacileClick();
    void BtNormalClick();
    void BtDifficileClick();
    void BtAideClick();
    void BtAproposClick();
    void BtQuitterClick();
    // "Reprendre la partie": the game set aside comes back, and the one it replaces is set aside
    // in its turn while in progress. Nothing happens when no game is set aside.
    void ReprendPartie();
    // "Annuler" (Ctrl+Z): the last move of the open row taken back, else the game set aside
    // brought back; "Rétablir" (Ctrl+Y, Ctrl+Shift+Z) does again what was taken back.
    void Annule();
    void Retablit();
    // "Abandonner la partie": the code shown, the game over and counted as given up; the focus
    // goes to "Nouvelle partie", so Return starts the next.
    void Abandonne();
    // The full row that waits, scored (Return, or a click on its counts' place).
    void valideRangee();

    // "Statistiques" (F3): the player's figures, with this run's games; a reset is saved at once.
    void montreStatistiques();
    const CarnetStatistiques& statistiques() const { return carnet_; }
    // "Analyse de la partie" (F4): the rows played so far; the code and the solver's rows only
    // once the game is over.
    void montreAnalyse();
    // "L'ordinateur cherche" (F6): the computer finds a code the player thinks of.
    void montreOrdinateur();
    // "Indice" (F5): the codes left, then the solver's row in the open row.
    void demandeIndice();
    // "Partie du jour" (F7): today's game at the level played. The first one of the day counts
    // for the day's series; once the day is played it is played again for practice. The day's
    // game set aside comes back instead of starting again.
    void partieDuJour();
    // The game of day `jour` at form `forme`, as "Partie du jour" plays today's.
    void joueJour(const FormePartie& forme, Jour jour);
    // "Parties des jours passés…": the days played and won, and any day to play again.
    void montreJoursPasses();
    // "Jouer une partie par son numéro…": a game chosen by its number and level.
    void partieParNumero();
    // "Rejouer cette partie": the game on the board again from row 1.
    void rejouePartie();
    // "Copier le résultat": the finished game's result on the clipboard, shown as copied.
    void copieResultat();
    const CarnetJours& jours() const { return jours_; }

    // The desktop session ends (its data is asked for, or the application quits): the records
    // are saved, or the error shown when boxes are allowed, and the program ends either way.
    void finDeSession(bool boitesPermises);

    // The keeper of the records file: every change is saved at once, in the background.
    GardienTavrel& gardien() { return gardien_; }

    // The hole handlers, one per kind for all 72 holes.
    void ShapeDragDrop(int ligne, int colonne, int indexPalette);
    void ShapeMouseDown(int ligne, int colonne);

    // The open hole under a point of the screen, as the drag and the presses find it.
    std::optional<PositionTrou> trouOuvertSous(QPointF global) const;
    bool glisseEnCours() const;

    // Keyboard play, and what it tells a screen reader.
    ClavierTavrel& clavier() { return *clavier_; }
    Annonces& annonces() { return *annonces_; }
    // The letters on the pegs: shown or hidden, the choice kept for later runs.
    bool lettres() const { return options_.lettres; }
    void setLettres(bool lettres);
    // The hint (F5): the codes left, then the solver's row in the open row.
    Souffleur& souffleur() { return *souffleur_; }
    // The spoken cues: on or off, the choice kept for later runs.
    bool son() const { return options_.son; }
    void setSon(bool son);
    // "Valider chaque rangée": a full row waits for Return before it is scored, kept for later
    // runs.
    bool valider() const { return options_.valider; }
    void setValider(bool valider);
    // "Mode exigeant": a row that cannot be the code is refused before it is scored, kept for
    // later runs.
    bool exigeant() const { return options_.exigeant; }
    void setExigeant(bool exigeant);
    // The window's size, 100, 150 or 200 % (see TailleFenetre.h), applied at once and kept.
    int taille() const { return options_.taille; }
    void setTaille(int pourcent);
    // The menu of every command, at a point of the screen; it returns once it is closed. Without
    // a point it is opened from the keyboard: under the focused control, its first entry
    // selected, so a screen reader names it at once.
    void montreMenu(std::optional<QPoint> global);
    void montreMenuAuClavier() { montreMenu(std::nullopt); } // Shift+F10
    // What the menu shows of the game and the window now.
    EtatMenu etatMenu() const;

signals:
    void premiereImage(); // the window's first frame has been painted
    void fini();          // Quitter is done: the event loop may end

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    // What the keys do.
    void deposeAuClavier(PositionTrou trou, int couleur) override;
    void videAuClavier(PositionTrou trou) override;
    void lanceAuClavier(const Commande& commande) override;
    void valideAuClavier() override;

    void construitBoutons();
    void construitRaccourcis(); // the window's shortcuts, from the command table
    void redessineAides(); // the letters, the cursor's ring and the suggestion, once one is wanted

    // The hint's suggestion is drawn over the open row and named with its holes.
    void suggestionMontree(int ligne, const Combinaison& rangee) override;
    void partieReprise(std::string_view niveau, int longueurCode, int ligne) override;

    bool Quitter();                               // true once the records are saved
    bool sauveEnPartant(bool montreErreur);       // the game to resume, the records, the rest
    void termine(bool montreErreur);              // leaves like Quitter, or ends after the error
    void protege(const std::function<void()>& f); // shows any escaping error in the error box
    void montreAvis(const QString& texte);        // once no drag and no box is on the way
    void montreAvisEnAttente();

    ServicesTavrel services_;
    Jeu jeu_;
    CarnetStatistiques carnet_;
    CarnetJours jours_; // the games of the day played
    GardienTavrel gardien_;
    std::unique_ptr<SauvegardeAuFil> sauvegarde_;
    Options options_;
    QStringList avis_; // what the player must be told of the file, waiting for its moment
    QPointer<Aide> aide_;
    QDialog* apropos_ = nullptr;
    std::unique_ptr<DialogueOrdinateur> ordinateur_; // made at its first F6, kept for the run

    std::unique_ptr<VuePlateau> vue_;
    std::vector<QWidget*> boutons_; // the command buttons, in the tab order
    ColorButton* btNouvelle_ = nullptr;
    std::unique_ptr<GlisseSouris> souris_;
    std::unique_ptr<Annonces> annonces_;
    std::unique_ptr<ClavierTavrel> clavier_;
    std::unique_ptr<Souffleur> souffleur_;
    QPointer<Surcouche> surcouche_; // made at the first aid drawn, a child of the window
    bool activee_ = false;
    bool quitte_ = false;
    bool peinte_ = false;
};

} // namespace tavrel
