#include "Tavrel.h"

#include "Aide.h"
#include "Annonces.h"
#include "BoitesMessage.h"
#include "BoutonsTavrel.h"
#include "CadreFenetre.h"
#include "ColorButton.h"
#include "CommandesTavrel.h"
#include "DialogueAnalyse.h"
#include "DialogueJours.h"
#include "DialogueNumero.h"
#include "DialogueOrdinateur.h"
#include "DialogueResultat.h"
#include "DialogueStandard.h"
#include "DialogueStatistiques.h"
#include "Disposition.h"
#include "FichierRecords.h"
#include "Fonts.h"
#include "GlisseSouris.h"
#include "GradBtn.h"
#include "LecturePlateau.h"
#include "MenuTavrel.h"
#include "Mots.h"
#include "NomsJours.h"
#include "ResultatPartage.h"
#include "SauvegardeAuFil.h"
#include "Souffleur.h"
#include "Surcouche.h"
#include "SystemColors.h"
#include "TailleFenetre.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QSessionManager>
#include <QShowEvent>
#include <QTimer>
#include <exception>

namespace tavrel {

namespace {

// How long leaving waits for the disk to take what is left to write.
constexpr std::chrono::milliseconds AttenteEnPartant{10000};

QIcon iconeTavrel() {
    QIcon icone;
    // The sizes a title bar and a task bar use, and the same at twice the density (32 to 128,
    // which Qt picks on a dense screen); the larger ones only slow the start down.
    for (int taille : {16, 32, 48, 64, 96, 128})
        icone.addPixmap(lisPixmap(QStringLiteral(":/images/tavrel-%1.png").arg(taille), "PNG"));
    return icone;
}

} // namespace

TTavrel::TTavrel(ServicesTavrel services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      services_(std::move(services)), jeu_(services_.effets, services_.numeros),
      gardien_(services_.fichier.chemin()), options_(gardien_.charge().options) {
    setObjectName(QStringLiteral("Tavrel"));
    setWindowTitle(QStringLiteral("Tavrel"));
    setFenetreDesBoites(this); // the message boxes open over the game,
    centreLesDialogues();      // and every dialog centred over its parent
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window's colour, which its controls that take their parent's colour read.
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Window, fromBgr(clMaroon));
    setPalette(couleurs);

    // Bottom first: the board, then the buttons above it.
    vue_ = std::make_unique<VuePlateau>(*this, jeu_.plateau());
    vue_->setSuggestion([this] { return jeu_.suggestion(); });
    construitBoutons();
    jeu_.plateau().setObservateur([this](const Element& e) {
        vue_->montre(e);
        if (surcouche_ && (e.genre == Genre::Trou || e.genre == Genre::PionCode)) {
            surcouche_->update();
            redessineAides();
        }
    });
    souris_ = std::make_unique<GlisseSouris>(*this, *vue_, [this](PositionTrou t, int couleur) {
        ShapeDragDrop(t.ligne, t.colonne, couleur);
    });
    annonces_ = std::make_unique<Annonces>(*this);
    clavier_ =
        std::make_unique<ClavierTavrel>(*this, boutons_, jeu_, static_cast<ActionsClavier&>(*this));
    connect(clavier_.get(), &ClavierTavrel::curseurChange, this, &TTavrel::redessineAides);
    souffleur_ = std::make_unique<Souffleur>(jeu_);
    sauvegarde_ = std::make_unique<SauvegardeAuFil>(jeu_, carnet_, jours_, gardien_);
    connect(&gardien_, &GardienTavrel::avis, this, &TTavrel::montreAvis);
    // Who follows the game: the statistics, the keyboard cursor, the screen reader, the file
    // (once the statistics have counted).
    jeu_.ecoute(carnet_);
    jeu_.ecoute(jours_);
    jeu_.ecoute(*clavier_);
    jeu_.ecoute(*annonces_);
    jeu_.ecoute(*sauvegarde_);
    jeu_.ecoute(static_cast<EvenementsPartie&>(*this));
    redessineAides();
    if (services_.son)
        services_.son(options_.son);
    jeu_.setValideChaqueRangee(options_.valider);
    jeu_.setExigeant(options_.exigeant);

    construitRaccourcis();

    FormCreate();

    // The session's end: the records are saved (or the error shown) and the program ends,
    // without ever holding the log-out back.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager& session) { finDeSession(session.allowsInteraction()); });
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { finDeSession(false); });
    }
}

TTavrel::~TTavrel() {
    // The game outlives none of our controls: stop it reaching them while they go.
    jeu_.plateau().setObservateur({});
    jeu_.nEcoutePlus(static_cast<EvenementsPartie&>(*this));
    jeu_.nEcoutePlus(*sauvegarde_);
    jeu_.nEcoutePlus(*annonces_);
    jeu_.nEcoutePlus(*clavier_);
    jeu_.nEcoutePlus(carnet_);
    delete surcouche_.data();
}

void TTavrel::setAide(Aide* aide) {
    aide_ = aide;
    setContexteAide(this, 1);
    if (aide_) {
        // The help opens beside this window, where it was in the last run, and every move or
        // resize of it is kept in TAVREL.INI with the rest.
        aide_->setFenetreJeu(this);
        if (const auto& p = gardien_.charge().aide)
            aide_->setPlaceGardee(
                {QSize(p->largeur, p->hauteur), QPoint(p->decalageX, p->decalageY)});
        connect(aide_, &Aide::placeChangee, this, [this](const PlaceFenetreAide& p) {
            sauvegarde_->aideChangee(
                {p.taille.width(), p.taille.height(), p.decalage.x(), p.decalage.y()});
        });
    }
}

void TTavrel::setAPropos(QDialog* boite) {
    apropos_ = boite;
}

bool TTavrel::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(e);
}

void TTavrel::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    // The native window exists and is not mapped yet: the window manager reads this at the map.
    demandeTitreSeul(*this);
    if (activee_)
        return;
    // Ask for the focus; where no window manager hands it over (a bare X server), the game
    // still starts right after the window is first shown.
    activateWindow();
    QTimer::singleShot(0, this, &TTavrel::FormActivate);
}

void TTavrel::paintEvent(QPaintEvent*) {
    {
        QPainter p(this);
        p.fillRect(rect(), fromBgr(clMaroon));
    }
    if (!peinte_) {
        peinte_ = true;
        emit premiereImage();
        // The icon is no part of the frame: its four images are read once the frame is out.
        QTimer::singleShot(0, this, [this] { setWindowIcon(iconeTavrel()); });
    }
}

void TTavrel::protege(const std::function<void()>& f) {
    // An error ends the command that raised it; the program goes on.
    try {
        f();
    } catch (const std::exception& e) {
        afficheErreur(QString::fromUtf8(e.what()));
    }
}

// --- Start-up ---------------------------------------------------------------------------------

void TTavrel::FormCreate() {
    fixeTaille(*this, disposition::TailleClient);
    // A size kept by an earlier run, before anything is drawn, when this screen has room for it.
    if (!tailleRefusee(*this, options_.taille))
        appliqueTaille(options_.taille, *this);
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (ecran) {
        QRect cadre(QPoint(), disposition::TailleClient);
        cadre.moveCenter(ecran->availableGeometry().center());
        move(cadre.topLeft());
    }
    btNouvelle_->setFocus();
}

void TTavrel::FormActivate() {
    // The window system reports every activation (after each dialog, on each return from
    // another program); the game is set up on the first one only.
    if (activee_)
        return;
    activee_ = true;
    // The records, the statistics and the games earlier runs left, offered by "Reprendre la
    // partie"; the start is as always.
    sauvegarde_->charge();
    services_.effets.joueSon("BONJOUR", false);
    BtNormalClick();
    jeu_.Affiche_Score();
    btNouvelle_->setFocus();
}

// --- Commands ---------------------------------------------------------------------------------

void TTavrel::BtNouvelleClick() {
    protege([this] { jeu_.BtNouvelleClick(); });
}
void TTavrel::BtFacileClick() {
    protege([this] { jeu_.BtFacileClick(); });
}
void TTavrel::BtNormalClick() {
    protege([this] { jeu_.BtNormalClick(); });
}
void TTavrel::BtDifficileClick() {
    protege([this] { jeu_.BtDifficileClick(); });
}

void TTavrel::ReprendPartie() {
    protege([this] { jeu_.ReprendPartie(); });
}

void TTavrel::Annule() {
    protege([this] { jeu_.Annule(); });
}

void TTavrel::Retablit() {
    protege([this] { jeu_.Retablit(); });
}

void TTavrel::Abandonne() {
    protege([this] {
        if (jeu_.Abandonne())
            btNouvelle_->setFocus();
    });
}

void TTavrel::valideRangee() {
    protege([this] { jeu_.ValideRangee(); });
}

void TTavrel::BtAideClick() {
    if (aide_)
        aide_->ouvre(1);
}

void TTavrel::BtAproposClick() {
    if (apropos_)
        apropos_->exec();
}

void TTavrel::montreStatistiques() {
    DialogueStatistiques boite(carnet_, this);
    boite.setObjectName(QStringLiteral("Statistiques"));
    boite.montreNiveau(IndexNiveau(jeu_.Niveau));
    connect(&boite, &DialogueStatistiques::niveauReinitialise, this,
            [this] { sauvegarde_->sauve(); });
    boite.exec();
}

void TTavrel::partieDuJour() {
    joueJour(jeu_.forme(), aujourdhui());
}

void TTavrel::joueJour(const FormePartie& forme, Jour jour) {
    // The game that counts for this day, wherever it is, goes on rather than starts again.
    const auto compteCeJour = [&](const OriginePartie& o, std::string_view niveau) {
        return o.genre == OriginePartie::Genre::Jour && o.compte && o.jour == jour &&
               niveau == forme.niveau;
    };
    protege([&] {
        if (!jeu_.PartieFinie && compteCeJour(jeu_.origine(), jeu_.Niveau)) {
            services_.effets.message(partieDuJourEnCoursEcrite(jour));
            return;
        }
        if (const auto& gardee = jeu_.partieGardee();
            gardee && compteCeJour(gardee->origine, gardee->niveau)) {
            jeu_.ReprendPartie();
            return;
        }
        const bool compte = jour == aujourdhui() && !jours_.joue(forme.niveau, jour);
        jeu_.JoueNumero(forme, NumeroDuJour(jour), OriginePartie::duJour(jour, compte));
    });
}

void TTavrel::montreJoursPasses() {
    DialogueJours boite(jours_, jeu_.Niveau, QDateTime::currentDateTime(), this);
    if (boite.exec() != QDialog::Accepted)
        return;
    if (const auto choix = boite.choix())
        joueJour(*choix->forme, choix->jour);
}

void TTavrel::partieParNumero() {
    DialogueNumero boite(jeu_.numero(), jeu_.Niveau, this);
    boite.setObjectName(QStringLiteral("PartieParNumero"));
    if (boite.exec() != QDialog::Accepted)
        return;
    if (const auto choix = boite.choix())
        protege([&] { jeu_.JoueNumero(*choix->forme, choix->numero, OriginePartie::numero()); });
}

void TTavrel::rejouePartie() {
    protege([this] { jeu_.Rejoue(); });
}

void TTavrel::copieResultat() {
    const auto texte = TexteResultat(jeu_);
    const auto symboles = TexteResultatSymboles(jeu_);
    if (!texte || !symboles)
        return;
    DialogueResultat boite(QString::fromStdString(*texte), QString::fromStdString(*symboles), this);
    boite.setObjectName(QStringLiteral("Resultat"));
    boite.exec();
}

void TTavrel::montreAnalyse() {
    if (jeu_.Niveau.empty())
        return; // no game yet
    const EspaceCodes& espace = EspaceDeForme(jeu_.forme());
    const auto code = CodeDuPlateau(jeu_.plateau(), jeu_.forme());
    const bool finie = jeu_.PartieFinie && code.has_value();
    DialogueAnalyse boite(espace, jeu_.essais(), code.value_or(Combinaison{}), finie,
                          options_.lettres, this, jeu_.numero());
    boite.setObjectName(QStringLiteral("Analyse"));
    boite.exec();
}

void TTavrel::montreOrdinateur() {
    // One window for the run: closed, it keeps its search, which the next F6 shows again until
    // "Encore une fois" or another level starts a new one.
    if (!ordinateur_)
        ordinateur_ = std::make_unique<DialogueOrdinateur>(options_.lettres, this);
    else
        ordinateur_->reprend(options_.lettres);
    ordinateur_->exec();
}

bool TTavrel::sauveEnPartant(bool montreErreur) {
    // A move or resize of the help window not told yet goes with this last save.
    if (aide_)
        aide_->termine();
    // Records never loaded are not written over the file's; the rest is written all the same.
    if (sauvegarde_->enPartant(AttenteEnPartant) || !sauvegarde_->recordsCharges())
        return true;
    if (montreErreur)
        afficheErreur(QString::fromUtf8(ErreurEcriture(services_.fichier.chemin()).what()));
    return false;
}

void TTavrel::montreAvis(const QString& texte) {
    avis_.append(texte);
    if (avis_.size() == 1) // otherwise already waiting for its moment
        QTimer::singleShot(0, this, &TTavrel::montreAvisEnAttente);
}

void TTavrel::montreAvisEnAttente() {
    if (quitte_ || avis_.isEmpty())
        return;
    // Never over a drag, a row being scored or another box: it waits until they are done.
    if (souris_->enCours() || QApplication::activeModalWidget() || !isVisible()) {
        QTimer::singleShot(200, this, &TTavrel::montreAvisEnAttente);
        return;
    }
    while (!avis_.isEmpty())
        afficheAvis(avis_.takeFirst());
}

bool TTavrel::Quitter() {
    if (!sauveEnPartant(true))
        return false;
    services_.effets.joueSon("ABIENTOT", true);
    quitte_ = true;
    emit fini();
    return true;
}

void TTavrel::BtQuitterClick() {
    Quitter();
}

void TTavrel::termine(bool montreErreur) {
    if (quitte_)
        return;
    if (montreErreur ? Quitter() : sauveEnPartant(false))
        return;
    // The records could not be written and the player has been told: the program ends all the
    // same, since this window offers no other way out and a log-out must not wait on it.
    quitte_ = true;
    emit fini();
}

void TTavrel::finDeSession(bool boitesPermises) {
    termine(boitesPermises);
}

void TTavrel::closeEvent(QCloseEvent* e) {
    // A close request from the window system leaves the way Quitter does, records saved; where
    // Quitter would keep the window after the error box, a close request ends the program.
    termine(true);
    e->accept();
}

// --- The board's mouse and keys --------------------------------------------------------------

std::optional<PositionTrou> TTavrel::trouOuvertSous(QPointF global) const {
    return souris_->trouOuvertSous(global);
}

bool TTavrel::glisseEnCours() const {
    return souris_->enCours();
}

void TTavrel::ShapeDragDrop(int ligne, int colonne, int indexPalette) {
    protege([&] { jeu_.Depose(ligne, colonne, indexPalette); });
}

void TTavrel::ShapeMouseDown(int ligne, int colonne) {
    protege([&] { jeu_.Vide(ligne, colonne); });
}

void TTavrel::mousePressEvent(QMouseEvent* e) {
    // Any button empties an open hole; a press anywhere else has no effect. During a drag the
    // other buttons do nothing; the dragged peg passes their presses on to us.
    if (!souris_->enCours()) {
        if (const auto trou = souris_->trouOuvertSous(e->globalPosition())) {
            ShapeMouseDown(trou->ligne, trou->colonne);
        } else if (e->button() == Qt::LeftButton && jeu_.rangeeEnAttente()) {
            // A full row that waits is scored by a click on its counts' place.
            const QPoint ici = mapFromGlobal(e->globalPosition().toPoint());
            for (const QRect& place : vue_->placesComptes(jeu_.plateau().ligneOuverte()))
                if (place.contains(ici)) {
                    valideRangee();
                    break;
                }
        }
    }
    e->accept();
}

void TTavrel::deposeAuClavier(PositionTrou trou, int couleur) {
    ShapeDragDrop(trou.ligne, trou.colonne, couleur);
}

void TTavrel::videAuClavier(PositionTrou trou) {
    ShapeMouseDown(trou.ligne, trou.colonne);
}

void TTavrel::valideAuClavier() {
    valideRangee();
}

void TTavrel::demandeIndice() {
    souffleur_->demande();
}

void TTavrel::lanceAuClavier(const Commande& commande) {
    lanceCommande(commande, *this);
}

void TTavrel::setLettres(bool lettres) {
    options_.lettres = lettres;
    sauvegarde_->optionChangee(CleLettres, lettres);
    redessineAides();
}

void TTavrel::setSon(bool son) {
    options_.son = son;
    sauvegarde_->optionChangee(CleSon, son);
    if (services_.son)
        services_.son(son);
}

void TTavrel::setValider(bool valider) {
    options_.valider = valider;
    sauvegarde_->optionChangee(CleValider, valider);
    protege([&] { jeu_.setValideChaqueRangee(valider); });
}

void TTavrel::setExigeant(bool exigeant) {
    options_.exigeant = exigeant;
    sauvegarde_->optionChangee(CleExigeant, exigeant);
    jeu_.setExigeant(exigeant);
}

void TTavrel::setTaille(int pourcent) {
    options_.taille = tailleAdmise(pourcent);
    sauvegarde_->tailleChangee(options_.taille);
    appliqueTaille(options_.taille, *this);
}

EtatMenu TTavrel::etatMenu() const {
    EtatMenu etat;
    etat.niveau = QString::fromStdString(jeu_.Niveau);
    if (const auto& gardee = jeu_.partieGardee())
        etat.partieGardee = descriptionPartieGardee(gardee->niveau, gardee->ligneOuverte());
    etat.lettres = options_.lettres;
    etat.son = options_.son;
    etat.annuler = jeu_.peutAnnuler();
    etat.retablir = jeu_.peutRetablir();
    etat.abandonner = jeu_.peutAbandonner();
    etat.valider = options_.valider;
    etat.exigeant = options_.exigeant;
    if (const auto numero = jeu_.numero())
        etat.numero = QString::fromStdString(numeroEcrit(*numero));
    etat.rejouer = jeu_.peutRejouer();
    etat.partager = TexteResultat(jeu_).has_value();
    etat.taille = tailleAppliquee();
    for (int pourcent : TaillesFenetre)
        if (const auto refus = tailleRefusee(*this, pourcent))
            etat.taillesRefusees[pourcent] = *refus;
    return etat;
}

void TTavrel::montreMenu(std::optional<QPoint> global) {
    QMenu menu(this);
    remplitMenu(menu, etatMenu(), *this);
    if (!global) {
        const QWidget* focus = focusWidget() ? focusWidget() : this;
        global = focus->mapToGlobal(QPoint(0, focus->height()));
        QTimer::singleShot(0, &menu, [&menu] { menu.setActiveAction(menu.actions().value(0)); });
    }
    menu.exec(*global);
}

void TTavrel::contextMenuEvent(QContextMenuEvent* e) {
    // A press on an open hole empties it and one on the palette starts a drag: the menu is
    // for the rest of the window.
    if (souris_->enCours())
        return;
    if (e->reason() == QContextMenuEvent::Mouse) {
        if (souris_->trouOuvertSous(e->globalPos()) ||
            qobject_cast<const PionPalette*>(childAt(e->pos())))
            return;
    }
    montreMenu(e->reason() == QContextMenuEvent::Mouse ? std::optional(e->globalPos())
                                                       : std::nullopt);
    e->accept();
}

void TTavrel::suggestionMontree(int ligne, const Combinaison&) {
    vue_->nommeLigne(ligne);
    redessineAides();
    surcouche_->update();
}

void TTavrel::partieReprise(std::string_view, int, int ligne) {
    vue_->nommeLigne(ligne);
    redessineAides();
    if (surcouche_)
        surcouche_->update();
}

void TTavrel::redessineAides() {
    std::optional<QRect> anneau;
    if (const Curseur curseur = clavier_->curseur(); curseur.visible) {
        const Forme& forme = vue_->trou(curseur.trou);
        anneau =
            boiteForme(GenreForme::Cercle, forme.width(), forme.height()).translated(forme.pos());
    }
    // Nothing drawn yet and nothing to draw: the window stays as it always was.
    if (!surcouche_ && !anneau && !options_.lettres && !jeu_.suggestion())
        return;
    if (!surcouche_)
        surcouche_ = new Surcouche(
            this, [this] { return vue_->pionsVisibles(); },
            [this] { return vue_->suggestionsVisibles(); });
    surcouche_->setLettres(options_.lettres);
    surcouche_->setAnneau(anneau);
}

// --- The command buttons ----------------------------------------------------------------------

void TTavrel::construitBoutons() {
    // What each button runs is its command's.
    for (const auto& [bouton, commande] : construitBoutonsCommandes(*this)) {
        const auto lance = [this, c = commande] { lanceCommande(*c, *this); };
        if (auto* b = qobject_cast<ColorButton*>(bouton))
            connect(b, &ColorButton::clicked, this, lance);
        else if (auto* g = qobject_cast<GradBtn*>(bouton))
            connect(g, &GradBtn::clicked, this, lance);
        boutons_.push_back(bouton);
    }
    btNouvelle_ = static_cast<ColorButton*>(boutons_.front());
}

void TTavrel::construitRaccourcis() {
    // The keys of the commands that keyboard play leaves free, for any control of the window
    // that has the focus; a drag keeps them from running.
    for (const Commande& c : commandesTavrel()) {
        if (c.ecoute != EcouteTouche::Raccourci)
            continue;
        for (const QKeyCombination touche : c.touches) {
            auto* action = new QAction(this);
            action->setShortcut(touche);
            action->setShortcutContext(Qt::WindowShortcut);
            connect(action, &QAction::triggered, this, [this, &c] {
                if (!souris_->enCours())
                    lanceCommande(c, *this);
            });
            addAction(action);
        }
    }
}

} // namespace tavrel
