#include "Tavrel.h"

#include "Aide.h"
#include "BoitesMessage.h"
#include "ClavierBloque.h"
#include "ClavierTavrel.h"
#include "ColorButton.h"
#include "DialogueAnalyse.h"
#include "DialogueStatistiques.h"
#include "Disposition.h"
#include "EssaisJoues.h"
#include "FichierRecords.h"
#include "FichierStatistiques.h"
#include "LectureImage.h"
#include "Souffleur.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QIcon>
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
      services_(std::move(services)), jeu_(services_.effets, services_.graine) {
    setObjectName(QStringLiteral("Tavrel"));
    setWindowTitle(QStringLiteral("Tavrel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window's colour, which its controls that take their parent's colour read.
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Window, fromBgr(clMaroon));
    setPalette(couleurs);
    // The statistics are read and written with the records.
    services_.fichier.joint(&carnet_);

    construitPlateau();
    construitPoints();
    construitPalette();
    construitComptes();
    construitBoutons();
    montreTout();
    jeu_.plateau().setObservateur([this](const Element& e) { montre(e); });
    clavier_ = std::make_unique<ClavierTavrel>(*this, services_.fichier.chemin());
    souffleur_ = std::make_unique<Souffleur>(jeu_);
    connect(souffleur_.get(), &Souffleur::propositionRendue, this, [this](bool placee) {
        if (placee)
            clavier_->annonces().propositionPosee();
    });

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
    services_.fichier.joint(nullptr);
    if (glisse_)
        QGuiApplication::restoreOverrideCursor();
}

void TTavrel::setAide(Aide* aide) {
    aide_ = aide;
    setContexteAide(this, 1);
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
    if (activee_ || e->spontaneous())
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
    setFixedSize(disposition::TailleClient);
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
    protege([this] {
        services_.fichier.Charge_Records(jeu_.records);
        recordsCharges_ = true;
    });
    services_.effets.joueSon("BONJOUR", false);
    BtNormalClick();
    jeu_.Affiche_Score();
    btNouvelle_->setFocus();
}

// --- Commands ---------------------------------------------------------------------------------

void TTavrel::commande(const std::function<void()>& f) {
    protege(f);
    // The game left, if a row of it was scored and it was not over, counts as abandoned.
    suivi_.nouvellePartie();
    if (clavier_)
        clavier_->nouvellePartie();
}

void TTavrel::BtNouvelleClick() {
    commande([this] { jeu_.BtNouvelleClick(); });
}
void TTavrel::BtFacileClick() {
    commande([this] { jeu_.BtFacileClick(); });
}
void TTavrel::BtNormalClick() {
    commande([this] { jeu_.BtNormalClick(); });
}
void TTavrel::BtDifficileClick() {
    commande([this] { jeu_.BtDifficileClick(); });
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
            [this] { sauveStatistiques(); });
    boite.exec();
}

void TTavrel::montreAnalyse() {
    if (jeu_.Niveau.empty())
        return; // no game yet
    const EspaceCodes& espace = EspaceDuNiveau(jeu_.Niveau);
    const auto code = CodeDuPlateau(jeu_.plateau(), jeu_.Niveau);
    const bool finie = jeu_.PartieFinie && code.has_value();
    DialogueAnalyse boite(espace, EssaisJoues(jeu_.plateau(), jeu_.Niveau),
                          code.value_or(Combinaison{}), finie, clavier_->lettres(), this);
    boite.setObjectName(QStringLiteral("Analyse"));
    boite.exec();
}

bool TTavrel::sauveStatistiques() {
    // A folder that cannot be written keeps the figures for the next save.
    return FichierStatistiques(services_.fichier.chemin()).sauve(carnet_);
}

bool TTavrel::sauveRecords(bool montreErreur) {
    // Records never loaded are not written over the file's.
    if (!recordsCharges_)
        return true;
    try {
        services_.fichier.Sauve_Records(jeu_.records);
        return true;
    } catch (const std::exception& e) {
        if (montreErreur)
            afficheErreur(QString::fromUtf8(e.what()));
        return false;
    }
}

bool TTavrel::Quitter() {
    if (!sauveRecords(true))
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
    if (montreErreur ? Quitter() : sauveRecords(false))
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

} // namespace tavrel
