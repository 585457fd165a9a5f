/*
 * Lets a player look through the games of the day at each level and pick a day to play. The tab
 * decides which level's days are read from the carnet; montre redraws all that depends on it and
 * ends in jourChoisi, which describes the selected day. The calendar holds the selection and the
 * list mirrors it: a choice in the list goes to the calendar first and comes back through
 * jourChoisi. A timer refreshes the countdown and moves "today" on at midnight. The choice is left
 * in choix_ for the caller to read after the dialog closes.
 */
#include "DialogueJours.h"

#include "Annonceur.h"
#include "CalendrierJours.h"
#include "GraphiqueLignes.h"
#include "NomsJours.h"
#include "TexteQt.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tavrel {

namespace {

constexpr int RoleJour = Qt::UserRole; // a list line's day, as a QDate

// A label whose text can be selected and copied, with an object name to find it by.
QLabel* ligne(const char* nom, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    return l;
}

// A label's text, which a screen reader reads as its name.
void ecrit(QLabel* l, const QString& t) {
    l->setText(t);
    l->setAccessibleName(t);
}

// The result also serves as the tab's index, since the constructor adds the tabs in the order of
// FormesDePartie. An unknown level falls back to 1.
std::size_t indexNiveau(std::string_view niveau) {
    for (std::size_t i = 0; i < FormesDePartie.size(); ++i)
        if (FormesDePartie[i].niveau == niveau)
            return i;
    return 1; // NORMAL
}

} // namespace

// The carnet is held by reference and must outlive the dialog. `maintenant` is moved into
// maintenant_, and aujourdhui_ is worked out from that member, not from the emptied parameter;
// this relies on maintenant_ being declared first in the class.
DialogueJours::DialogueJours(const CarnetJours& jours, std::string_view niveau,
                             QDateTime maintenant, QWidget* parent)
    : QDialog(parent), carnet_(jours), maintenant_(std::move(maintenant)),
      aujourdhui_(jourDe(maintenant_.date())), annonceur_(new Annonceur(this)),
      niveaux_(new QTabBar(this)), calendrier_(new CalendrierJours(this)),
      ligneJour_(ligne("LabJour", this)), liste_(new QListWidget(this)),
      serie_(ligne("LabSerie", this)), meilleure_(ligne("LabMeilleureSerie", this)),
      graphique_(new GraphiqueLignes(this)), prochaine_(ligne("LabProchainePartie", this)),
      jouer_(new QPushButton(QStringLiteral("&Jouer ce jour"), this)),
      minuterie_(new QTimer(this)) {
    // Started at once, because horloge adds this timer's count to maintenant_: a later start would
    // leave the clock behind by the time spent building the window.
    depuis_.start();
    setWindowTitle(QStringLiteral("Parties des jours passés"));
    setObjectName(QStringLiteral("JoursPasses"));

    niveaux_->setObjectName(QStringLiteral("OngletsNiveau"));
    niveaux_->setAccessibleName(QStringLiteral("Niveau"));
    // The ampersand makes the first character of the name the tab's keyboard shortcut.
    for (const FormePartie& forme : FormesDePartie)
        niveaux_->addTab(QStringLiteral("&") + texteQt(forme.nom));
    // Chosen before currentChanged is connected, so montre does not run on a half-built window;
    // the constructor calls it itself at the end.
    niveaux_->setCurrentIndex(static_cast<int>(indexNiveau(niveau)));
    // The arrows a narrow window shows beside the tabs.
    for (const auto& [nom, texte] : {std::pair{"ScrollLeftButton", "Faire défiler à gauche"},
                                     std::pair{"ScrollRightButton", "Faire défiler à droite"}})
        if (auto* fleche = niveaux_->findChild<QWidget*>(QString::fromLatin1(nom)))
            fleche->setAccessibleName(QString::fromUtf8(texte));

    auto* titreCalendrier = new QLabel(QStringLiteral("&Calendrier :"), this);
    titreCalendrier->setBuddy(calendrier_);
    calendrier_->setSelectedDate(dateDe(aujourdhui_));
    // The calendar's own hint, but at least 340 by 230. The labels below it take their maximum
    // width from this minimum.
    calendrier_->setMinimumSize(calendrier_->sizeHint().expandedTo(QSize(340, 230)));
    ligneJour_->setWordWrap(true);
    QFont gras = ligneJour_->font();
    gras.setBold(true);
    ligneJour_->setFont(gras);
    auto* entrainement = new QLabel(QStringLiteral("Un jour passé se rejoue en entraînement : il "
                                                   "ne compte ni pour la série ni pour les "
                                                   "records."),
                                    this);
    entrainement->setObjectName(QStringLiteral("LabEntrainement"));
    entrainement->setWordWrap(true);

    auto* titreListe = new QLabel(QStringLiteral("&Parties jouées :"), this);
    titreListe->setBuddy(liste_);
    liste_->setObjectName(QStringLiteral("ListeJours"));
    liste_->setAccessibleName(QStringLiteral("Parties jouées"));
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A sample line with a two-digit day and a two-digit row count stands for the widest entries.
    // The frame on both sides and 24 pixels to spare are added to its width.
    const int largeurListe = liste_->fontMetrics().horizontalAdvance(
                                 texteJour(Jour{std::chrono::year{2027} / 9 / 30}, 12, false)) +
                             2 * liste_->frameWidth() + 24;
    liste_->setMinimumWidth(largeurListe);
    auto* titreGraphique = new QLabel(QStringLiteral("Jours gagnés par rangée"), this);
    graphique_->setAccessibleName(QStringLiteral("Jours gagnés par rangée"));
    graphique_->setMinimumWidth(largeurListe);
    graphique_->setFixedHeight(150);

    jouer_->setObjectName(QStringLiteral("BtJouerJour"));
    jouer_->setAccessibleName(QStringLiteral("Jouer ce jour"));
    jouer_->setDefault(true);
    auto* fermer = new QPushButton(QStringLiteral("Fermer"), this);
    fermer->setObjectName(QStringLiteral("BtFermer"));
    fermer->setAccessibleName(QStringLiteral("Fermer"));
    // Return on "Fermer" closes, on "Jouer ce jour" or anywhere else plays.
    auto* boutons = new QDialogButtonBox(this);
    // The role gives the button its place in the box; the box's `accepted` signal is not
    // connected. A click goes to joue, which may refuse the day and leave the window open.
    boutons->addButton(jouer_, QDialogButtonBox::AcceptRole);
    boutons->addButton(fermer, QDialogButtonBox::RejectRole);

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(titreCalendrier);
    gauche->addWidget(calendrier_);
    gauche->addWidget(ligneJour_);
    gauche->addWidget(entrainement);
    gauche->addStretch(1);
    auto* droite = new QVBoxLayout;
    droite->addWidget(titreListe);
    droite->addWidget(liste_, 1);
    droite->addWidget(serie_);
    droite->addWidget(meilleure_);
    droite->addSpacing(4);
    droite->addWidget(titreGraphique);
    droite->addWidget(graphique_);
    auto* milieu = new QHBoxLayout;
    milieu->addLayout(gauche, 1);
    milieu->addSpacing(12);
    milieu->addLayout(droite);
    auto* bas = new QHBoxLayout;
    bas->addWidget(prochaine_, 1);
    bas->addWidget(boutons);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(niveaux_);
    colonne->addLayout(milieu, 1);
    colonne->addSpacing(4);
    colonne->addLayout(bas);
    // The line under the calendar wraps within the calendar's width.
    entrainement->setMaximumWidth(calendrier_->minimumWidth());
    ligneJour_->setMaximumWidth(calendrier_->minimumWidth());

    // The keyboard follows the way a day is chosen: level, calendar, list, then the buttons.
    setTabOrder(niveaux_, calendrier_);
    setTabOrder(calendrier_, liste_);
    setTabOrder(liste_, jouer_);
    setTabOrder(jouer_, fermer);

    connect(niveaux_, &QTabBar::currentChanged, this, [this] { montre(); });
    connect(calendrier_, &QCalendarWidget::selectionChanged, this, [this] { jourChoisi(); });
    // Enter or a double click on a date plays it directly, under the same checks as the button.
    connect(calendrier_, &QCalendarWidget::activated, this, [this] { joue(); });
    // This does not loop: the list sets the calendar's date, the calendar calls jourChoisi, and
    // that one blocks the list's signals while it moves the current line.
    connect(liste_, &QListWidget::currentItemChanged, this, [this] { listeChoisie(); });
    connect(jouer_, &QPushButton::clicked, this, [this] { joue(); });
    connect(fermer, &QPushButton::clicked, this, &QDialog::reject);
    // Single shot, because each wait has its own length: actualiseTemps works it out and starts
    // the timer again.
    minuterie_->setSingleShot(true);
    connect(minuterie_, &QTimer::timeout, this, [this] { actualiseTemps(horloge()); });

    // The order matters little for the day, which is still the one just computed, so
    // actualiseTemps does not redraw the level a second time; it writes the countdown and starts
    // the timer.
    montre();
    actualiseTemps(maintenant_);
    calendrier_->setFocus(Qt::OtherFocusReason);
}

// A tab bar with no current tab gives -1, which is read here as the first level.
const FormePartie& DialogueJours::forme() const {
    return FormesDePartie[static_cast<std::size_t>(std::max(0, niveaux_->currentIndex()))];
}

// The redraw comes from the tab bar's signal, so asking for the level already shown does nothing.
void DialogueJours::montreNiveau(std::string_view niveau) {
    niveaux_->setCurrentIndex(static_cast<int>(indexNiveau(niveau)));
}

// Counts on from the time passed in and does not ask the system again. Opened at 23:50, it gives
// 00:00 of the next day after 600000 ms.
QDateTime DialogueJours::horloge() const {
    return maintenant_.addMSecs(depuis_.elapsed());
}

// Call it when the level or today changes. It goes through the carnet's days backwards for the
// list and passes today along, so that the day's line can be worded for it.
void DialogueJours::montre() {
    const std::string_view niveau = forme().niveau;
    const auto& jours = carnet_.jours(niveau);
    calendrier_->montreJours(jours, aujourdhui_);

    {
        // Clearing and filling the list can change its current item; unblocked, that would reach
        // listeChoisie and move the calendar's selection.
        const QSignalBlocker sansEcho(liste_);
        liste_->clear();
        for (auto it = jours.rbegin(); it != jours.rend(); ++it) {
            const QString t = texteJour(it->first, it->second, it->first == aujourdhui_);
            auto* item = new QListWidgetItem(t, liste_);
            item->setData(Qt::AccessibleTextRole, t);
            item->setData(RoleJour, dateDe(it->first));
        }
        // The notice carries no date under RoleJour, so listeChoisie ignores it and jourChoisi
        // does not match it to a day. With ItemIsEnabled alone it cannot be selected.
        if (jours.empty()) {
            const QString t = QStringLiteral("Aucune partie du jour jouée à ce niveau.");
            auto* item = new QListWidgetItem(t, liste_);
            item->setData(Qt::AccessibleTextRole, t);
            item->setFlags(Qt::ItemIsEnabled);
        }
    }

    ecrit(serie_, texteSerieEnCours(carnet_.serie(niveau, aujourdhui_)));
    ecrit(meilleure_, texteMeilleureSerie(carnet_.meilleureSerie(niveau)));
    const auto repartition = carnet_.repartition(niveau);
    // The carnet's counts are indexed by the number of rows, from 1, and the chart's from 0: days
    // won in 3 rows go from repartition[3] to victoires[2]. Entry 0 is left out of the chart.
    std::array<std::uint64_t, NbLignesStat> victoires{};
    for (std::size_t r = 1; r <= NbLignesStat; ++r)
        victoires[r - 1] = static_cast<std::uint64_t>(repartition[r]);
    graphique_->setVictoires(victoires);
    // Last, because the list has just been emptied and has lost its current line, and because the
    // same day may have another result at this level.
    jourChoisi();
}

// Brings the text and the list into line with the calendar's date. A day absent from the carnet is
// passed on as nullopt, which keeps "not played" apart from any stored result.
void DialogueJours::jourChoisi() {
    const Jour jour = jourDe(calendrier_->selectedDate());
    const auto& jours = carnet_.jours(forme().niveau);
    const auto it = jours.find(jour);
    const QString t =
        texteJour(jour, it == jours.end() ? std::nullopt : std::optional<int>(it->second),
                  jour == aujourdhui_);
    ecrit(ligneJour_, t);
    calendrier_->setAccessibleDescription(t);
    // The list follows, on the same day or on none.
    {
        // The calendar already has the date; without the block, each move of the current line
        // would send it back there.
        const QSignalBlocker sansEcho(liste_);
        // Cleared first, so that a day without a game leaves no line current, not the line of the
        // day before.
        liste_->setCurrentItem(nullptr);
        for (int i = 0; i < liste_->count(); ++i)
            if (liste_->item(i)->data(RoleJour).toDate() == calendrier_->selectedDate())
                liste_->setCurrentItem(liste_->item(i));
    }
    // The grid's cells read as bare numbers: whoever moves through them hears the whole line.
    if (QWidget* focus = focusWidget(); focus && calendrier_->isAncestorOf(focus))
        annonceur_->annonce(t);
}

// The current item can be null, and the notice of an empty level has no date; in both cases the
// calendar stays where it is. Otherwise the calendar's signal updates the rest.
void DialogueJours::listeChoisie() {
    const QListWidgetItem* item = liste_->currentItem();
    if (item && item->data(RoleJour).isValid())
        calendrier_->setSelectedDate(item->data(RoleJour).toDate());
}

// Called at the start and at each timeout. aujourdhui_ is replaced before montre runs, since the
// calendar, the list and the series are all worked out from it.
void DialogueJours::actualiseTemps(const QDateTime& m) {
    if (const Jour jour = jourDe(m.date()); jour != aujourdhui_) {
        // Midnight went by with the window open: a new day is today.
        aujourdhui_ = jour;
        montre();
    }
    // The wait is in milliseconds. With 7520300 left, the remainder is 20300, so the next refresh
    // comes after 20305: 5 ms past the change, so as not to land just before it. On an exact
    // minute it waits a full 60000. A timer that fires early finds a small remainder and is simply
    // set again.
    const auto attente = attenteProchainJour(m);
    ecrit(prochaine_, texteProchainePartie(attente));
    // Again once the minutes shown change.
    const auto reste = attente.count() % 60000;
    minuterie_->start(static_cast<int>(reste == 0 ? 60000 : reste + 5));
}

// Today may be played, a later day may not; a refused date leaves the window open and choix_ as it
// was.
void DialogueJours::joue() {
    const QDate date = calendrier_->selectedDate();
    if (!date.isValid() || date > dateDe(aujourdhui_))
        return;
    // Stored before accept, so that the caller finds it when exec returns. The pointer leads into
    // FormesDePartie, not into the dialog, and does not depend on the dialog's life.
    choix_ = ChoixJour{&forme(), jourDe(date)};
    accept();
}

} // namespace tavrel
