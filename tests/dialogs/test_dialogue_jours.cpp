// "Parties des jours passés" on the offscreen platform: each day's marks and words, the list of
// the days played, the series, the time until the next game of the day, the levels, and a day
// chosen by keys alone.
#include "Annonceur.h"
#include "CalendrierJours.h"
#include "DialogueJours.h"
#include "GraphiqueLignes.h"
#include "NomsJours.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextCharFormat>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <set>

namespace tavrel {
namespace {

using namespace std::chrono;

// Gives a day of January 2027, the month most of these tests play in. The number is not checked
// against the month's length.
constexpr Jour janvier(unsigned j) {
    return year{2027} / January / day{j};
}

// Comparing as std::string lets a failed check print the words themselves.
std::string texte(const QString& t) {
    return t.toStdString();
}

// At level NORMAL a day won in one row, one in twelve, one lost; at FACILE one day won. Today
// is 5 January, not played yet.
class JoursPasses : public ::testing::Test {
protected:
    // The number kept for a day is the row it was won in, or JourPerdu. The loss on the 4th, the
    // day before today, is what brings the current series at NORMAL down to 0.
    void SetUp() override {
        carnet_.ajoute("NORMAL", janvier(2), 1);
        carnet_.ajoute("NORMAL", janvier(3), 12);
        carnet_.ajoute("NORMAL", janvier(4), JourPerdu);
        // The 1st is played at FACILE only, so a day that leaks from one level into another shows
        // up in the tests.
        carnet_.ajoute("FACILE", janvier(1), 4);
    }
    // Each call makes a new dialog over the same carnet, with the clock set to 10:00 on 5 January
    // 2027 so that no result depends on the real date.
    std::unique_ptr<DialogueJours> ouvre(std::string_view niveau = "NORMAL") {
        return std::make_unique<DialogueJours>(carnet_, niveau,
                                               QDateTime(QDate(2027, 1, 5), QTime(10, 0)));
    }
    CarnetJours carnet_;
};

TEST_F(JoursPasses, MarksAndNamesEachDayByItsResult) {
    struct Cas {
        Jour jour;
        const char* ligne;   // under the calendar and to a screen reader
        const char* bulle;   // the day's tooltip
        bool gras, italique; // the date's type
        // Empty both for a day not played and for today before its game; aujourdhui tells the two
        // apart.
        std::optional<int> resultat;
        bool aujourdhui;
    };
    // The cases cover the wording as well as the marks: "1er" for the first of the month, "rangée"
    // against "rangées", and an empty tooltip for a past day not played. A win is bold, a loss
    // italic.
    const Cas table[] = {
        {janvier(2), "2 janvier 2027\u00A0: gagnée en 1 rangée", "gagnée en 1 rangée", true, false,
         1, false},
        {janvier(3), "3 janvier 2027\u00A0: gagnée en 12 rangées", "gagnée en 12 rangées", true,
         false, 12, false},
        {janvier(4), "4 janvier 2027\u00A0: perdue", "perdue", false, true, JourPerdu, false},
        {janvier(1), "1er janvier 2027\u00A0: pas encore jouée", "", false, false, std::nullopt,
         false},
        {janvier(5), "5 janvier 2027\u00A0: partie du jour d'aujourd'hui",
         "partie du jour d'aujourd'hui", false, false, std::nullopt, true},
    };
    const auto boite = ouvre();
    CalendrierJours& calendrier = *boite->calendrier();
    EXPECT_EQ(calendrier.selectedDate(), QDate(2027, 1, 5)) << "today is chosen first";
    for (const Cas& c : table) {
        const QDate date = dateDe(c.jour);
        SCOPED_TRACE(texte(date.toString(Qt::ISODate)));
        // Choosing the date must update the line at once, as no event loop runs before the checks.
        // The same words are expected as the label's text, as its accessible name and as the
        // calendar's description.
        calendrier.setSelectedDate(date);
        EXPECT_EQ(texte(boite->ligneJour()->text()), c.ligne);
        EXPECT_EQ(texte(boite->ligneJour()->accessibleName()), c.ligne);
        EXPECT_EQ(texte(calendrier.accessibleDescription()), c.ligne);
        const QTextCharFormat format = calendrier.dateTextFormat(date);
        EXPECT_EQ(texte(format.toolTip()), c.bulle);
        // Only bold or not bold is compared, so an unmarked day passes whatever other weight its
        // format reports.
        EXPECT_EQ(format.fontWeight() == QFont::Bold, c.gras);
        EXPECT_EQ(format.fontItalic(), c.italique);
        EXPECT_EQ(calendrier.marque(date).resultat, c.resultat);
        EXPECT_EQ(calendrier.marque(date).aujourdhui, c.aujourdhui);
    }
}

TEST_F(JoursPasses, TheDaysAfterTodayCannotBeChosenByCallOrByKey) {
    const auto boite = ouvre();
    CalendrierJours& calendrier = *boite->calendrier();
    EXPECT_EQ(calendrier.maximumDate(), QDate(2027, 1, 5));
    // Choosing the 3rd first tells a date brought back to today from a call that is ignored: the
    // latter would leave the 3rd chosen.
    calendrier.setSelectedDate(QDate(2027, 1, 3));
    calendrier.setSelectedDate(QDate(2027, 1, 6));
    EXPECT_EQ(calendrier.selectedDate(), QDate(2027, 1, 5)) << "a day to come is taken as today";
    boite->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(boite.get()));
    // Each of these keys would move the choice later: by a day, a week, a month, or to the month's
    // end. From today, none may get past the maximum date.
    for (Qt::Key touche : {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End})
        QTest::keyClick(QApplication::focusWidget(), touche);
    EXPECT_EQ(calendrier.selectedDate(), QDate(2027, 1, 5));
    EXPECT_EQ(texte(boite->ligneJour()->text()),
              "5 janvier 2027\u00A0: partie du jour d'aujourd'hui");
}

// Returns the lines' texts and checks on the way that a screen reader gets the same words. The
// check is an EXPECT because gtest's ASSERT macros can't be used in a function that returns a
// value.
QStringList lignesDeLaListe(const QListWidget& liste) {
    QStringList lignes;
    for (int i = 0; i < liste.count(); ++i) {
        EXPECT_EQ(liste.item(i)->data(Qt::AccessibleTextRole).toString(), liste.item(i)->text());
        lignes << liste.item(i)->text();
    }
    return lignes;
}

TEST_F(JoursPasses, ListsTheLevelsDaysNewestFirstAndTheCalendarFollowsTheList) {
    const auto boite = ouvre();
    EXPECT_EQ(
        lignesDeLaListe(*boite->liste()),
        (QStringList{"4 janvier 2027\u00A0: perdue", "3 janvier 2027\u00A0: gagnée en 12 rangées",
                     "2 janvier 2027\u00A0: gagnée en 1 rangée"}));
    // Row 1 is the 3rd, since the list starts with the newest day, the 4th. List and calendar must
    // follow each other both ways, so the choice is made first in one, then in the other.
    boite->liste()->setCurrentRow(1);
    EXPECT_EQ(boite->calendrier()->selectedDate(), QDate(2027, 1, 3));
    EXPECT_EQ(texte(boite->ligneJour()->text()), "3 janvier 2027\u00A0: gagnée en 12 rangées");
    boite->calendrier()->setSelectedDate(QDate(2027, 1, 2));
    EXPECT_EQ(boite->liste()->currentRow(), 2);
    // The 1st was played, but at FACILE, so at NORMAL the list must drop its current line rather
    // than keep the last one.
    boite->calendrier()->setSelectedDate(QDate(2027, 1, 1));
    EXPECT_EQ(boite->liste()->currentItem(), nullptr) << "a day not played is not in the list";
}

// A calendar's picture: the pixels that read as the marks of days won and of days lost.
struct Teintes {
    int vertes = 0, rouges = 0, bleues = 0;
};
// Counts the pixels where one channel clearly exceeds both others. Each comparison adds 0 or 1:
// (0, 128, 0) counts as green, while greys, black and white count for nothing. A pixel can't fall
// under two colours.
Teintes teintes(const QImage& image) {
    Teintes t;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            t.vertes += c.green() > c.red() + 50 && c.green() > c.blue() + 50;
            t.rouges += c.red() > c.green() + 70 && c.red() > c.blue() + 70;
            t.bleues += c.blue() > c.red() + 70 && c.blue() > c.green() + 70;
        }
    return t;
}

// The calendar's grid of days, below its bar of months.
QWidget& jours(const DialogueJours& boite) {
    // The name is the one Qt gives the view inside its calendar. Looking at the grid alone keeps
    // the colours of the month bar out of the count.
    auto* grille = boite.calendrier()->findChild<QWidget*>("qt_calendar_calendarview");
    EXPECT_NE(grille, nullptr);
    // The EXPECT above doesn't stop the test, so a missing grid falls back to the whole calendar,
    // which keeps the returned reference valid.
    return grille ? *grille : *boite.calendrier();
}

TEST_F(JoursPasses, EachLevelShowsItsOwnDaysSeriesAndWinningRows) {
    struct Cas {
        Qt::Key mnemonique; // with Alt
        const char* niveau;
        QStringList liste;
        const char* serie;
        const char* meilleure;
        // Place i counts the wins in row i + 1: the win in 4 rows at FACILE is the 1 at index 3.
        std::array<std::uint64_t, 12> victoires;
        bool vert, rouge; // the marks the month's picture shows
    };
    // NORMAL comes last because the dialog opens at that level, so every case really changes it.
    // At NORMAL the 2nd and 3rd make the best series of 2; at DIFFICILE, with no day played, the
    // list holds a single sentence saying so.
    const Cas table[] = {
        {Qt::Key_F,
         "FACILE",
         {"1er janvier 2027\u00A0: gagnée en 4 rangées"},
         "Série en cours\u00A0: 0 jour",
         "Meilleure série\u00A0: 1 jour",
         {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
         true,
         false},
        {Qt::Key_D,
         "DIFFICILE",
         {"Aucune partie du jour jouée à ce niveau."},
         "Série en cours\u00A0: 0 jour",
         "Meilleure série\u00A0: 0 jour",
         {},
         false,
         false},
        {Qt::Key_N,
         "NORMAL",
         {"4 janvier 2027\u00A0: perdue", "3 janvier 2027\u00A0: gagnée en 12 rangées",
          "2 janvier 2027\u00A0: gagnée en 1 rangée"},
         "Série en cours\u00A0: 0 jour",
         "Meilleure série\u00A0: 2 jours",
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         true,
         true},
    };
    const auto boite = ouvre();
    boite->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(boite.get()));
    for (const Cas& c : table) {
        SCOPED_TRACE(c.niveau);
        // Sent to the window and not to the control with the focus, since the mnemonic has to work
        // wherever the focus is.
        QTest::keyClick(boite.get(), c.mnemonique, Qt::AltModifier);
        EXPECT_EQ(boite->forme().niveau, c.niveau);
        EXPECT_EQ(lignesDeLaListe(*boite->liste()), c.liste);
        EXPECT_EQ(texte(boite->serie()->text()), c.serie);
        EXPECT_EQ(texte(boite->meilleureSerie()->text()), c.meilleure);
        EXPECT_EQ(texte(boite->serie()->accessibleName()), c.serie);
        EXPECT_EQ(boite->graphique()->victoires(), c.victoires);
        const Teintes t = teintes(jours(*boite).grab().toImage());
        // Only the presence of the colour is compared, as the number of pixels depends on how the
        // font is drawn. The count is printed if the check fails.
        EXPECT_EQ(t.vertes > 0, c.vert) << t.vertes;
        EXPECT_EQ(t.rouges > 0, c.rouge) << t.rouges;
    }
}

TEST(SeriesDesJours, CountTheDaysWonInARowUpToTodayAndTheLongestEver) {
    struct Cas {
        const char* nom;
        std::vector<std::pair<unsigned, int>> jours; // January's days and their results
        const char* serie;
        const char* meilleure;
    };
    // Today is the 5th. Not having played yet doesn't end a series that reaches the 4th, but a
    // missing 4th does: wins on the 1st, 2nd and 3rd give a current series of 0 and a best of 3. A
    // loss on the 3rd splits wins on the 1st, 2nd and 4th into 2 and 1.
    const Cas table[] = {
        {"none played", {}, "Série en cours\u00A0: 0 jour", "Meilleure série\u00A0: 0 jour"},
        {"two days up to yesterday",
         {{3, 2}, {4, 5}},
         "Série en cours\u00A0: 2 jours",
         "Meilleure série\u00A0: 2 jours"},
        {"three with today",
         {{3, 2}, {4, 5}, {5, 9}},
         "Série en cours\u00A0: 3 jours",
         "Meilleure série\u00A0: 3 jours"},
        {"a loss between",
         {{1, 3}, {2, 3}, {3, JourPerdu}, {4, 6}},
         "Série en cours\u00A0: 1 jour",
         "Meilleure série\u00A0: 2 jours"},
        {"yesterday missed",
         {{1, 3}, {2, 3}, {3, 1}},
         "Série en cours\u00A0: 0 jour",
         "Meilleure série\u00A0: 3 jours"},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.nom);
        CarnetJours carnet;
        for (const auto& [j, ligne] : c.jours)
            carnet.ajoute("FACILE", janvier(j), ligne);
        // The carnet is filled before the dialog is built, so the series are right from the start,
        // with no event needed.
        const DialogueJours boite(carnet, "FACILE", QDateTime(QDate(2027, 1, 5), QTime(9, 30)));
        EXPECT_EQ(texte(boite.serie()->text()), c.serie);
        EXPECT_EQ(texte(boite.meilleureSerie()->text()), c.meilleure);
        EXPECT_EQ(texte(boite.meilleureSerie()->accessibleName()), c.meilleure);
    }
}

TEST(AttenteDuJour, SaysTheTimeUntilTheNextLocalMidnightInMinutesBegun) {
    const QTimeZone paris("Europe/Paris");
    // Without this zone's data the two clock-change cases would fail for a reason that has nothing
    // to do with the dialog.
    ASSERT_TRUE(paris.isValid());
    struct Cas {
        QDateTime maintenant;
        const char* texte;
    };
    const QDate jour(2027, 1, 2);
    // A minute begun counts whole: at 0:00:59 there are 23 h 59 min 1 s left, which gives 24 h,
    // and at 20:48:59.999 just over 3 h 11 min gives 3 h 12 min. A part equal to zero is left out,
    // as in "1 h" or "45 min".
    const Cas table[] = {
        {QDateTime(jour, QTime(0, 0)), "24\u00A0h"},
        {QDateTime(jour, QTime(0, 0, 59)), "24\u00A0h"},
        {QDateTime(jour, QTime(0, 1)), "23\u00A0h 59\u00A0min"},
        {QDateTime(jour, QTime(20, 48)), "3\u00A0h 12\u00A0min"},
        {QDateTime(jour, QTime(20, 48, 59, 999)), "3\u00A0h 12\u00A0min"},
        {QDateTime(jour, QTime(23, 0)), "1\u00A0h"},
        {QDateTime(jour, QTime(23, 15)), "45\u00A0min"},
        {QDateTime(jour, QTime(23, 59, 30)), "1\u00A0min"},
        // The days the clocks change in Paris last 23 and 25 hours.
        {QDateTime(QDate(2027, 3, 28), QTime(0, 0), paris), "23\u00A0h"},
        {QDateTime(QDate(2027, 10, 31), QTime(0, 0), paris), "25\u00A0h"},
    };
    const CarnetJours carnet;
    for (const Cas& c : table) {
        SCOPED_TRACE(texte(c.maintenant.toString(Qt::ISODateWithMs)));
        const DialogueJours boite(carnet, "NORMAL", c.maintenant);
        // The expected times hold no-break spaces encoded as UTF-8, hence fromUtf8; the space
        // before them is an ordinary one.
        const QString attendu =
            QStringLiteral("Prochaine partie du jour dans ") + QString::fromUtf8(c.texte);
        EXPECT_EQ(texte(boite.prochainePartie()->text()), texte(attendu));
        EXPECT_EQ(texte(boite.prochainePartie()->accessibleName()), texte(attendu));
    }
}

TEST(AttenteDuJour, RunsOnPastMidnightAndTodayBecomesTheNewDay) {
    CarnetJours carnet;
    carnet.ajoute("NORMAL", janvier(2), 3);
    // The clock given starts 300 ms before midnight and must run on from there, so the day changes
    // while the test waits. Today's win makes the series 1.
    DialogueJours boite(carnet, "NORMAL", QDateTime(QDate(2027, 1, 2), QTime(23, 59, 59, 700)));
    EXPECT_EQ(texte(boite.prochainePartie()->text()), "Prochaine partie du jour dans 1\u00A0min");
    EXPECT_EQ(texte(boite.serie()->text()), "Série en cours\u00A0: 1 jour");
    // The maximum date moving to the 3rd is the sign that the dialog has taken the new day; five
    // seconds leave ample room for the 300 ms.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return boite.calendrier()->maximumDate() == QDate(2027, 1, 3); }, 5000));
    // A few moments into the new day, the minute begun still rounds up to the full 24 hours.
    EXPECT_EQ(texte(boite.prochainePartie()->text()), "Prochaine partie du jour dans 24\u00A0h");
    // The mark must move, not just be added: the 3rd gains it and the 2nd loses it.
    EXPECT_TRUE(boite.calendrier()->marque(QDate(2027, 1, 3)).aujourdhui);
    EXPECT_FALSE(boite.calendrier()->marque(QDate(2027, 1, 2)).aujourdhui);
    EXPECT_EQ(texte(boite.serie()->text()), "Série en cours\u00A0: 1 jour")
        << "yesterday's win still runs";
    // This date was beyond the maximum when the dialog opened, so it can be chosen only because
    // the limit moved with the day.
    boite.calendrier()->setSelectedDate(QDate(2027, 1, 3));
    EXPECT_EQ(texte(boite.ligneJour()->text()),
              "3 janvier 2027\u00A0: partie du jour d'aujourd'hui");
}

TEST_F(JoursPasses, ADayIsChosenByKeysAlone) {
    struct Cas {
        const char* nom;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> touches;
        // Empty when the dialog must close without a choice, which also means that its result is
        // Rejected.
        std::optional<Jour> jour;
        // Compared by address, so the dialog has to give back the shared FormeNormale or
        // FormeFacile and not a copy.
        const FormePartie* forme;
        // Null where what was said is not checked.
        const char* dit; // the last line said to a screen reader
    };
    // Every case starts on 5 January with the focus in the calendar. Up goes back seven days, from
    // the 5th to 29 December, across the year's end. In the list, one Down has to land on the 3rd,
    // its second line, so the first must be current once the list has the focus. On Fermer, Return
    // must close without choosing the day.
    const Cas table[] = {
        {"two days back, then Alt+J",
         {{Qt::Key_Left, {}}, {Qt::Key_Left, {}}, {Qt::Key_J, Qt::AltModifier}},
         janvier(3),
         &FormeNormale,
         "3 janvier 2027\u00A0: gagnée en 12 rangées"},
        {"a day back, then Return",
         {{Qt::Key_Left, {}}, {Qt::Key_Return, {}}},
         janvier(4),
         &FormeNormale,
         "4 janvier 2027\u00A0: perdue"},
        {"today at once, by Return", {{Qt::Key_Return, {}}}, janvier(5), &FormeNormale, nullptr},
        {"a week back at level Facile",
         {{Qt::Key_F, Qt::AltModifier},
          {Qt::Key_C, Qt::AltModifier},
          {Qt::Key_Up, {}},
          {Qt::Key_Return, {}}},
         year{2026} / December / day{29},
         &FormeFacile,
         "29 décembre 2026\u00A0: pas encore jouée"},
        {"the list, then Return",
         {{Qt::Key_P, Qt::AltModifier}, {Qt::Key_Down, {}}, {Qt::Key_Return, {}}},
         janvier(3),
         &FormeNormale,
         nullptr},
        {"Tab to Fermer, then Return",
         {{Qt::Key_Left, {}},
          {Qt::Key_Tab, {}},
          {Qt::Key_Tab, {}},
          {Qt::Key_Tab, {}},
          {Qt::Key_Return, {}}},
         std::nullopt,
         nullptr,
         nullptr},
        {"Escape closes",
         {{Qt::Key_Left, {}}, {Qt::Key_Escape, {}}},
         std::nullopt,
         nullptr,
         "4 janvier 2027\u00A0: perdue"},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.nom);
        const auto boite = ouvre();
        QStringList dits;
        // Connected before the window is shown, so that lines said on opening are collected too.
        QObject::connect(&boite->annonceur(), &Annonceur::dit,
                         [&](const QString& m) { dits << m; });
        boite->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(boite.get()));
        ASSERT_TRUE(boite->calendrier()->isAncestorOf(QApplication::focusWidget()))
            << "the calendar has the focus first";
        for (const auto& [touche, mod] : c.touches) {
            // The focus is read again for each key, since the one before may have moved it, to the
            // list or to a button for example.
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), touche, mod);
        }
        // A button's mnemonic clicks it a moment later, as a pressed button shows.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !boite->isVisible(); }, 5000));
        EXPECT_EQ(boite->result(), c.jour ? QDialog::Accepted : QDialog::Rejected);
        // An ASSERT, because the lines below read the choice and may do so only if there is one.
        ASSERT_EQ(boite->choix().has_value(), c.jour.has_value());
        if (c.jour) {
            EXPECT_EQ(boite->choix()->jour, *c.jour);
            EXPECT_EQ(boite->choix()->forme, c.forme);
        }
        if (c.dit) {
            ASSERT_FALSE(dits.isEmpty());
            EXPECT_EQ(texte(dits.last()), c.dit);
        }
    }
}

// The name a screen reader is given: the one set, else what Qt makes of the control's text.
std::string nomLu(const QWidget* w) {
    // The query takes a non-const object, hence the cast; nothing is changed through it. The
    // interface belongs to Qt and is not deleted here. A control without one gives an empty name,
    // which then fails the comparison.
    QAccessibleInterface* interface =
        QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w));
    return interface ? texte(interface->text(QAccessible::Name)) : std::string();
}

TEST_F(JoursPasses, EveryControlThatTakesTheFocusHasAnObjectNameAndAFrenchName) {
    const auto boite = ouvre();
    EXPECT_EQ(boite->windowTitle(), QStringLiteral("Parties des jours passés"));
    EXPECT_EQ(boite->objectName(), QStringLiteral("JoursPasses"));
    boite->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(boite.get()));
    // What shows and takes the focus or can be pressed; the lines, whose names are their texts,
    // apart.
    std::set<std::pair<std::string, std::string>> noms;
    // Sets, so that neither the order in which Qt lists the children nor a repeated name matters.
    std::set<std::string> lignes;
    for (const QWidget* w : boite->findChildren<QWidget*>()) {
        // Leaves out what can be neither focused nor pressed, the field inside a spin box, which
        // is a part of its parent, and what is hidden. Buttons stay even when they take no focus,
        // since they can still be clicked.
        if ((w->focusPolicy() == Qt::NoFocus && !qobject_cast<const QAbstractButton*>(w)) ||
            qobject_cast<const QAbstractSpinBox*>(w->parent()) || !w->isVisibleTo(boite.get()))
            continue;
        // The labels that get this far take the focus, so their accessible name has to keep up
        // with the text they show.
        if (qobject_cast<const QLabel*>(w)) {
            lignes.insert(texte(w->objectName()));
            EXPECT_EQ(w->accessibleName(), static_cast<const QLabel*>(w)->text());
            continue;
        }
        noms.emplace(texte(w->objectName()), nomLu(w));
    }
    // The whole set is compared, so a control added to the dialog fails here until its object name
    // and its French name are listed.
    const std::set<std::pair<std::string, std::string>> attendus{
        {"OngletsNiveau", "Normal"}, // Qt names the tabs by the one chosen
        {"CalendrierJours", "Calendrier des parties du jour"},
        {"qt_calendar_prevmonth", "Mois précédent"},
        {"qt_calendar_nextmonth", "Mois suivant"},
        {"qt_calendar_monthbutton", "janvier"}, // the month and the year shown
        {"qt_calendar_yearbutton", "2027"},
        {"qt_calendar_calendarview", "Jours du mois"},
        {"ListeJours", "Parties jouées"},
        {"BtJouerJour", "Jouer ce jour"},
        {"BtFermer", "Fermer"},
    };
    EXPECT_EQ(noms, attendus);
    EXPECT_EQ(lignes, (std::set<std::string>{"LabJour", "LabSerie", "LabMeilleureSerie",
                                             "LabProchainePartie"}));
    // What shows only at times: the arrows beside the tabs when the window is too narrow for
    // them, the year's field while the year is changed.
    for (const auto& [nom, attendu] : {std::pair{"ScrollLeftButton", "Faire défiler à gauche"},
                                       std::pair{"ScrollRightButton", "Faire défiler à droite"},
                                       std::pair{"qt_calendar_yearedit", "Année"}}) {
        // These parts are hidden now, so the loop above skipped them. Their names must be in place
        // before they first appear.
        const auto* partie = boite->findChild<QWidget*>(nom);
        ASSERT_NE(partie, nullptr) << nom;
        EXPECT_FALSE(partie->isVisible()) << nom;
        EXPECT_EQ(nomLu(partie), attendu);
    }
    // This label is in neither of the sets above, so its words are checked on their own.
    EXPECT_EQ(texte(boite->findChild<QLabel*>("LabEntrainement")->text()),
              "Un jour passé se rejoue en entraînement : il ne compte ni pour la série ni pour "
              "les records.");
}

// A cell of the calendar, drawn on white with the marks of `marque`.
QImage cellule(const MarqueJour& marque, bool choisi = false) {
    QImage image(60, 40, QImage::Format_RGB32);
    // White is what encre takes as empty, so only what the mark itself draws is found later.
    image.fill(Qt::white);
    QPalette couleurs;
    // Black and blue are told apart by teintes: black counts for no colour, blue for one, which
    // shows whether a mark took the highlighted text's colour.
    couleurs.setColor(QPalette::Text, Qt::black);
    couleurs.setColor(QPalette::HighlightedText, Qt::blue);
    QFont police;
    // A size in pixels keeps the drawing independent of the screen's resolution.
    police.setPixelSize(13);
    QPainter p(&image);
    dessineMarqueJour(p, image.rect(), marque, police, couleurs, choisi);
    return image;
}

// The columns and rows where `image` is not white.
QRect encre(const QImage& image) {
    // Starts as a null rectangle and grows by each pixel that is not exactly white, faint edges
    // included. A picture left white gives back the null rectangle.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                r |= QRect(x, y, 1, 1);
    return r;
}

TEST(MarqueJour, DrawsTheRowCountOrACrossInTheCornerAndFramesToday) {
    EXPECT_TRUE(encre(cellule({})).isNull()) << "a day without a mark is left as drawn";

    // One digit, two digits and a loss, none of them today, so there is no frame to widen the area
    // found by encre.
    const QImage un = cellule({1, false}), douze = cellule({12, false});
    const QImage perdu = cellule({JourPerdu, false});
    for (const QImage* image : {&un, &douze, &perdu}) {
        const QRect r = encre(*image);
        EXPECT_FALSE(r.isNull());
        // The cell is 60 by 40, so the right half starts at x = 30 and the top half ends near y =
        // 20.
        EXPECT_GE(r.left(), 30) << "in the right half";
        EXPECT_LE(r.bottom(), 20) << "in the top half";
    }
    EXPECT_GT(encre(douze).width(), encre(un).width() + 3) << "two digits are wider than one";
    // A few pixels are asked for rather than one, so that a stray tint at a letter's edge can't
    // pass for the mark's colour.
    EXPECT_GT(teintes(un).vertes, 3);
    EXPECT_EQ(teintes(un).rouges, 0);
    EXPECT_GT(teintes(perdu).rouges, 3);
    EXPECT_EQ(teintes(perdu).vertes, 0);

    // On the chosen day's highlight, the mark takes the highlighted text's colour.
    const QImage choisi = cellule({4, false}, true);
    EXPECT_EQ(teintes(choisi).vertes, 0);
    EXPECT_GT(teintes(choisi).bleues, 3);
    // The same area inked in both states means that only the colour changes, not the place or the
    // size.
    EXPECT_EQ(encre(choisi), encre(cellule({4, false}))) << "the same mark";

    const QImage aujourdhui = cellule({std::nullopt, true});
    // One point near the middle of each side, one pixel in from the edge: 58 is 60 - 2 and 38 is
    // 40 - 2.
    for (const QPoint bord : {QPoint(1, 20), QPoint(58, 20), QPoint(30, 1), QPoint(30, 38)})
        EXPECT_EQ(aujourdhui.pixel(bord), qRgb(0, 0, 0)) << bord.x() << "," << bord.y();
    // The copy covers x from 4 to 55 and y from 4 to 35. With no result there must be no mark in
    // it, nor a date, which the drawing of marks leaves to others.
    EXPECT_EQ(encre(aujourdhui.copy(4, 4, 52, 32)), QRect()) << "inside the frame, nothing";
}

TEST(MarqueJour, ADayToComeIsDrawnGreyOnTheBase) {
    QImage image(60, 40, QImage::Format_RGB32);
    // The red ground shows whether the whole cell is painted over with the base. Red left anywhere
    // would count as ink and stretch the area checked below.
    image.fill(Qt::red);
    QPalette couleurs;
    couleurs.setColor(QPalette::Base, Qt::white);
    // Set for the disabled group only, so this grey can appear only if the number is drawn with
    // that group's text colour.
    couleurs.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    QFont police;
    police.setPixelSize(13);
    QPainter p(&image);
    dessineJourAVenir(p, image.rect(), 17, police, couleurs);
    // The painting has to be finished before the pixels are read.
    p.end();
    const QRect r = encre(image);
    ASSERT_FALSE(r.isNull());
    // The number must stay within x from 15 to 44 and y from 8 to 31, a box centred in the 60 by
    // 40 cell.
    EXPECT_TRUE(QRect(15, 8, 30, 24).contains(r)) << "the number in the middle";
    std::set<QRgb> vues;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            vues.insert(image.pixel(x, y));
    // At least one pixel must have the full ink colour; smoothed edges alone would not do.
    EXPECT_TRUE(vues.contains(qRgb(0x80, 0x80, 0x80)));
    // Smoothing may give any grey from 0x80 up to white. Equal channels rule out coloured edges
    // and leftover red, and the lower bound rules out a darker ink.
    for (const QRgb c : vues)
        EXPECT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) >= 0x80)
            << "grey between the ink and the base, not " << std::hex << c;
}

} // namespace
} // namespace tavrel
