#include "Aide.h"

#include "PlacementAide.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace tavrel {

namespace {

constexpr char ProprieteContexte[] = "tavrelContexteAide";

struct Sujet {
    int contexte;
    const char* page;
};

constexpr Sujet Sujets[] = {
    {ContexteFenetrePrincipale, "qrc:/aide/tavrel.html"},
    {ContexteAPropos, "qrc:/aide/apropos.html"},
};

// Catches the help's key before any widget sees it, so that it works the same in every window.
class ToucheAide : public QObject {
public:
    ToucheAide(Aide& aide, Qt::Key touche) : QObject(&aide), aide_(aide), touche_(touche) {}

protected:
    bool eventFilter(QObject* cible, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != touche_ ||
            !cible->isWidgetType())
            return false;
        // Key events go to the focused widget first, then up its parents: the first widget that
        // receives F1 is where the search for a topic starts.
        const int contexte = contexteAideDepuis(static_cast<QWidget*>(cible));
        if (contexte == 0)
            return false;
        aide_.ouvre(contexte);
        return true;
    }

private:
    Aide& aide_;
    Qt::Key touche_;
};

// The help window's first size, and the least it can be made (what TAVREL.INI may give).
constexpr QSize TaillePremiere(560, 620);
constexpr QSize TailleMin(200, 200);

// How long the window must be still after a move or a resize before its place is kept.
constexpr int AttenteCalme = 400;

// A command of the help window: a button with its key, named for a screen reader.
QPushButton* commande(QWidget* fenetre, const char* nom, const QString& texte,
                      const QString& touche, const QString& effet, const QKeySequence& raccourci) {
    auto* b = new QPushButton(texte, fenetre);
    b->setObjectName(QString::fromLatin1(nom));
    b->setAccessibleName(texte);
    b->setAccessibleDescription(touche + QStringLiteral("\u00a0: ") + effet);
    b->setToolTip(QStringLiteral("%1 (%2)").arg(texte, touche));
    b->setAutoDefault(false);
    auto* s = new QShortcut(raccourci, fenetre);
    QObject::connect(s, &QShortcut::activated, b, [b] {
        if (b->isEnabled())
            b->click();
    });
    return b;
}

// The frame the window manager puts around a window: none until the window is shown.
QMargins cadreDe(const QWidget& w) {
    const QRect c = w.frameGeometry(), g = w.geometry();
    return {g.left() - c.left(), g.top() - c.top(), c.right() - g.right(), c.bottom() - g.bottom()};
}

} // namespace

Aide::Aide(QObject* parent) : QObject(parent) {
    calme_.setSingleShot(true);
    calme_.setInterval(AttenteCalme);
    connect(&calme_, &QTimer::timeout, this, &Aide::dit);
}

Aide::~Aide() {
    // The window goes first, while what its events reach is still whole.
    if (fenetre_)
        fenetre_->removeEventFilter(this);
    fenetre_.reset();
}

void Aide::setFenetreJeu(QWidget* jeu) {
    jeu_ = jeu;
}

void Aide::setPlaceGardee(const PlaceFenetreAide& place) {
    place_ = place;
    voulue_ = place.taille;
    decalageVoulu_ = place.decalage;
}

QString Aide::fichier() {
    return QStringLiteral("TAVREL.HLP");
}

QUrl Aide::page(int contexte) {
    for (const Sujet& s : Sujets)
        if (s.contexte == contexte)
            return QUrl(QString::fromLatin1(s.page));
    return {};
}

QWidget* Aide::fenetre() const {
    return fenetre_.get();
}

void Aide::cree() {
    fenetre_ = std::make_unique<QWidget>();
    QWidget* f = fenetre_.get();
    f->setObjectName(QStringLiteral("Aide"));
    f->setWindowTitle(QStringLiteral("Aide de Tavrel"));
    f->setAccessibleName(QStringLiteral("Aide de Tavrel"));
    f->setMinimumSize(TailleMin);
    f->resize(TaillePremiere);

    precedent_ =
        commande(f, "BtPrecedent", QStringLiteral("Précédent"), QStringLiteral("Alt+Gauche"),
                 QStringLiteral("la page d'avant"), QKeySequence(Qt::ALT | Qt::Key_Left));
    suivant_ = commande(f, "BtSuivant", QStringLiteral("Suivant"), QStringLiteral("Alt+Droite"),
                        QStringLiteral("la page d'après"), QKeySequence(Qt::ALT | Qt::Key_Right));
    sommaire_ =
        commande(f, "BtSommaire", QStringLiteral("Sommaire"), QStringLiteral("Alt+Début"),
                 QStringLiteral("la liste des sujets"), QKeySequence(Qt::ALT | Qt::Key_Home));
    navigateur_ = new QTextBrowser(f);
    navigateur_->setObjectName(QStringLiteral("PageAide"));
    navigateur_->setAccessibleName(QStringLiteral("Page d'aide"));
    navigateur_->setOpenExternalLinks(false);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(precedent_);
    boutons->addWidget(suivant_);
    boutons->addWidget(sommaire_);
    boutons->addStretch(1);
    auto* colonne = new QVBoxLayout(f);
    colonne->setContentsMargins(6, 6, 6, 6);
    colonne->setSpacing(6);
    colonne->addLayout(boutons);
    colonne->addWidget(navigateur_, 1);
    f->setTabOrder(precedent_, suivant_);
    f->setTabOrder(suivant_, sommaire_);
    f->setTabOrder(sommaire_, navigateur_);
    f->setFocusProxy(navigateur_);

    precedent_->setEnabled(false);
    suivant_->setEnabled(false);
    connect(navigateur_, &QTextBrowser::backwardAvailable, precedent_, &QWidget::setEnabled);
    connect(navigateur_, &QTextBrowser::forwardAvailable, suivant_, &QWidget::setEnabled);
    // A button pressed goes disabled at the end of the history: the page keeps the focus then.
    const auto va = [this](void (QTextBrowser::*pas)()) {
        (navigateur_->*pas)();
        if (!QApplication::focusWidget() || !QApplication::focusWidget()->isEnabled())
            navigateur_->setFocus(Qt::OtherFocusReason);
    };
    connect(precedent_, &QPushButton::clicked, this, [va] { va(&QTextBrowser::backward); });
    connect(suivant_, &QPushButton::clicked, this, [va] { va(&QTextBrowser::forward); });
    connect(sommaire_, &QPushButton::clicked, navigateur_,
            [this] { navigateur_->setSource(QUrl(QString::fromLatin1(PageSommaire))); });

    // Escape closes it, as it closes a dialog.
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), f);
    connect(echap, &QShortcut::activated, f, &QWidget::close);
    f->installEventFilter(this);
}

void Aide::ouvre(int contexte) {
    const QUrl url = page(contexte);
    if (url.isEmpty())
        return;
    if (!fenetre_)
        cree();
    navigateur_->setSource(url);

    // Opened from a modal dialog, the help window must still take the mouse and the keys: a
    // window that belongs to the modal one is not blocked by it.
    fenetre_->winId();
    QWidget* modal = QApplication::activeModalWidget();
    fenetre_->windowHandle()->setTransientParent(modal ? modal->windowHandle() : nullptr);

    if (!fenetre_->isVisible())
        place();
    fenetre_->show();
    fenetre_->raise();
    fenetre_->activateWindow();
    navigateur_->setFocus(Qt::OtherFocusReason);
}

void Aide::place() {
    placee_ = true;
    if (!jeu_ || !jeu_->isVisible())
        return; // no game on the screen: where the window manager puts it
    const QRect ecran = jeu_->screen()->availableGeometry();
    const QRect jeu = jeu_->frameGeometry();
    // The help window gets the frame the game window has: the same window manager draws both.
    const QMargins cadre = cadreDe(*jeu_);
    const QSize taille = voulue_.value_or(TaillePremiere).expandedTo(TailleMin);
    const QSize tailleCadre = taille.grownBy(cadre);
    const QRect r = decalageVoulu_ ? placeGardee(jeu, tailleCadre, *decalageVoulu_, ecran)
                                   : placeAcoteDuJeu(jeu, tailleCadre, ecran);
    // Placed by its client area: a window not shown yet has no frame for Qt to count in.
    fenetre_->setGeometry(
        QRect(r.topLeft() + QPoint(cadre.left(), cadre.top()), r.size().shrunkBy(cadre)));
    // Where it goes is what is known of it now: it is kept once the player moves or resizes it.
    place_ = PlaceFenetreAide{fenetre_->size(), r.topLeft() - jeu.topLeft()};
    donnee_ = *place_;
}

bool Aide::eventFilter(QObject* cible, QEvent* e) {
    if (cible == fenetre_.get()) {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            if (fenetre_->isVisible())
                noteChangement();
            break;
        case QEvent::Hide:
            calme_.stop();
            dit();
            placee_ = false;
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(cible, e);
}

void Aide::noteChangement() {
    calme_.start();
}

void Aide::termine() {
    calme_.stop();
    if (fenetre_ && fenetre_->isVisible())
        dit();
}

QSize Aide::bornee(QSize taille) const {
    if (!jeu_ || !jeu_->screen())
        return taille;
    const QMargins cadre = cadreDe(*jeu_);
    return taille.boundedTo(jeu_->screen()->availableGeometry().size().shrunkBy(cadre));
}

void Aide::dit() {
    if (!fenetre_ || !jeu_ || !placee_)
        return;
    const PlaceFenetreAide ici{fenetre_->size(), fenetre_->frameGeometry().topLeft() -
                                                     jeu_->frameGeometry().topLeft()};
    if (place_ == ici)
        return;
    // Resized by the player, unless it is the size the window was given on opening (narrower to
    // fit beside the game) or the player's own as the screen bounds it (the game's size changed).
    if (ici.taille != donnee_.taille &&
        (!voulue_ || (ici.taille != *voulue_ && ici.taille != bornee(*voulue_))))
        voulue_ = ici.taille;
    // Moved away from where it was placed: that place is the player's, kept for the next
    // opening; one the game chose is chosen afresh each time, for the game's place and size then.
    if (ici.decalage != donnee_.decalage)
        decalageVoulu_ = ici.decalage;
    place_ = ici;
    emit placeChangee(PlaceFenetreAide{voulue_.value_or(TaillePremiere), ici.decalage});
}

void setContexteAide(QWidget* w, int contexte) {
    if (w)
        w->setProperty(ProprieteContexte, contexte);
}

int contexteAide(const QWidget* w) {
    return w ? w->property(ProprieteContexte).toInt() : 0;
}

int contexteAideDepuis(const QWidget* w) {
    // The search ends at the window: a dialog owned by the main window keeps to its own topic.
    for (; w; w = w->parentWidget()) {
        if (const int c = contexteAide(w); c != 0)
            return c;
        if (w->isWindow())
            break;
    }
    return 0;
}

void installeTouchesAide(Aide& aide, Qt::Key touche) {
    if (auto* app = QCoreApplication::instance())
        app->installEventFilter(new ToucheAide(aide, touche));
}

} // namespace tavrel
