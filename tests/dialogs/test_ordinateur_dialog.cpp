// "L'ordinateur cherche" on the offscreen platform, driven by the keys alone as a player without
// a mouse drives it: a whole search to its end at each level, an impossible answer refused with
// its reason, contradictory answers taken back and the wrong row shown from the player's code,
// Return in the code field checking it and nothing else; every control named for a screen
// reader, and each change said.

#include "Annonceur.h"
#include "CodesALaMain.h"
#include "DialogueOrdinateur.h"
#include "Niveaux.h"
#include "NomsOrdinateur.h"
#include "SaisieCode.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace tavrel {
namespace {

TEST(NomsOrdinateur, RowsAndTheEndReadAsFrenchSentences) {
    const Combinaison r = VersCombinaison({3, 2, 4, 5});
    EXPECT_EQ(nomRangeeRepondue(2, {r, {1, 2}}, 14),
              QStringLiteral("Rangée 2 : rouge, vert, bleu marine, noir ; 1 bien placé, 2 mal "
                             "placés ; 14 codes possibles après"));
    EXPECT_EQ(nomRangeeRepondue(1, {r, {0, 0}}, 1),
              QStringLiteral("Rangée 1 : rouge, vert, bleu marine, noir ; 0 bien placé, 0 mal "
                             "placé ; 1 code possible après"));
    EXPECT_EQ(nomRangeeProposee(3, r),
              QStringLiteral("Rangée 3 : rouge, vert, bleu marine, noir ; à vous de répondre"));
    EXPECT_EQ(texteTrouve(1, r),
              QStringLiteral("Trouvé en 1 rangée. Votre code : rouge, vert, bleu marine, noir."));
    EXPECT_EQ(texteTrouve(4, r), QStringLiteral("Trouvé en 4 rangées. Votre code : rouge, vert, "
                                                "bleu marine, noir."));
}

TEST(SaisieCode, ReadsDigitsAndInitialsOfExactlyTheLevelsLength) {
    struct Cas {
        const char* texte;
        int longueur;
        std::optional<Pions> code;
    };
    const std::vector<Cas> table{
        {"RVMN", 4, Pions{3, 2, 4, 5}}, {"r, v, m, n", 4, Pions{3, 2, 4, 5}},
        {"4356", 4, Pions{3, 2, 4, 5}}, {"b-j.1 2 6", 5, Pions{0, 1, 0, 1, 5}},
        {"RVM", 4, std::nullopt},   // too short
        {"RVMNB", 4, std::nullopt}, // too long
        {"RVMX", 4, std::nullopt},  // no colour's initial
        {"4357", 4, std::nullopt},  // no palette digit
        {"", 4, std::nullopt},
    };
    for (const Cas& c : table) {
        const auto lu = lisCode(QString::fromUtf8(c.texte), c.longueur);
        EXPECT_EQ(lu, c.code ? std::optional(VersCombinaison(*c.code)) : std::nullopt) << c.texte;
    }
}

class OrdinateurClavier : public ::testing::Test {
protected:
    void SetUp() override { ouvre(); }
    // A window of its own, shown and active.
    void ouvre() {
        boite = std::make_unique<DialogueOrdinateur>(false);
        dits.clear();
        QObject::connect(&boite->annonceur(), &Annonceur::dit,
                         [this](const QString& m) { dits << m; });
        boite->show();
        boite->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(boite.get()));
    }

    QWidget* focus() const { return QApplication::focusWidget(); }
    void tape(int touche, Qt::KeyboardModifiers m = Qt::NoModifier) {
        ASSERT_NE(focus(), nullptr);
        QTest::keyClick(focus(), Qt::Key(touche), m);
    }
    void ecrit(const QString& texte) {
        ASSERT_NE(focus(), nullptr);
        QTest::keyClicks(focus(), texte);
    }
    // The answer typed as a player does: the well placed, Tab, the misplaced, Return.
    void repondAuClavier(Comptage c) {
        ASSERT_EQ(focus()->objectName(), QStringLiteral("SpinBienPlaces"));
        ecrit(QString::number(c.bienPlaces));
        tape(Qt::Key_Tab);
        ASSERT_EQ(focus()->objectName(), QStringLiteral("SpinMalPlaces"));
        ecrit(QString::number(c.malPlaces));
        tape(Qt::Key_Return);
    }
    // The level by its button's mnemonic (the button clicks a moment later, as a pressed button
    // shows), then the focus back to "Bien placés" by its label's.
    void niveauAuClavier(Qt::Key mnemonique, std::string_view niveau) {
        tape(mnemonique, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return boite->decodeur().niveau() == niveau; }, 5000));
        tape(Qt::Key_B, Qt::AltModifier);
    }
    Comptage comptePour(const Pions& code) const {
        return CompteAlaMain(PionsDe(*boite->decodeur().proposition()), code);
    }
    // Waits (with a deadline) until `message` has been said: messages made while the event
    // loop is busy are said together, one after the other.
    bool ditAvecDelai(const QString& message) {
        return QTest::qWaitFor([&] { return dits.join(u' ').contains(message); }, 5000);
    }
    // The lines' accessible texts, which the list's accessible lines read out (the offscreen
    // platform has no accessibility bridge to follow the list's changes: the AT-SPI test reads
    // them through a real one).
    QStringList nomsDesLignes() const {
        QStringList noms;
        for (int i = 0; i < boite->liste()->count(); ++i)
            noms << boite->liste()->item(i)->data(Qt::AccessibleTextRole).toString();
        return noms;
    }

    std::unique_ptr<DialogueOrdinateur> boite;
    QStringList dits;
};

TEST_F(OrdinateurClavier, EveryControlThatTakesTheFocusHasAnObjectNameAndAFrenchName) {
    EXPECT_EQ(boite->windowTitle(), QStringLiteral("L'ordinateur cherche"));
    EXPECT_EQ(focus()->objectName(), QStringLiteral("SpinBienPlaces")) << "the focus starts there";
    EXPECT_EQ(boite->decodeur().niveau(), Normal);
    int vus = 0;
    for (const QWidget* w : boite->findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || qobject_cast<const QAbstractSpinBox*>(w->parent()))
            continue;
        ++vus;
        EXPECT_FALSE(w->objectName().isEmpty()) << w->metaObject()->className();
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    }
    EXPECT_GE(vus, 12);
    EXPECT_TRUE(ditAvecDelai(annonceRangeeProposee(boite->decodeur())));
    EXPECT_TRUE(dits.first().startsWith(QStringLiteral("Rangée 1 : ")))
        << dits.first().toStdString();
}

TEST_F(OrdinateurClavier, PlaysAWholeSearchToItsEndAtEachLevelThenOnceMore) {
    struct Cas {
        Qt::Key niveau; // its mnemonic, with Alt
        std::string_view nom;
        Pions code;
    };
    const std::vector<Cas> table{
        {Qt::Key_F, Facile, {5, 3, 3, 0}},
        {Qt::Key_N, Normal, {2, 4, 4, 1, 0}},
        {Qt::Key_D, Difficile, {1, 1, 5, 0, 3, 2}},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(std::string(c.nom));
        niveauAuClavier(c.niveau, c.nom);
        while (boite->decodeur().etat() == EtatDecodeur::Cherche &&
               boite->decodeur().rangees() < 12) {
            const int avant = boite->decodeur().rangees();
            repondAuClavier(comptePour(c.code));
            ASSERT_EQ(boite->decodeur().rangees(), avant + 1)
                << boite->refus()->text().toStdString();
            if (boite->decodeur().etat() == EtatDecodeur::Cherche) {
                EXPECT_EQ(nomsDesLignes().size(), avant + 2);
                EXPECT_TRUE(nomsDesLignes().last().endsWith(QStringLiteral("à vous de répondre")))
                    << nomsDesLignes().join(u'|').toStdString();
            }
        }
        ASSERT_EQ(boite->decodeur().etat(), EtatDecodeur::Trouve);
        const int n = boite->decodeur().rangees();
        const QString fin = texteTrouve(n, VersCombinaison(c.code));
        EXPECT_TRUE(fin.startsWith(QStringLiteral("Trouvé en %1 rangées. ").arg(n)));
        EXPECT_EQ(boite->etat()->text(), fin);
        EXPECT_EQ(nomsDesLignes().size(), n);
        EXPECT_TRUE(nomsDesLignes().last().contains(
            QStringLiteral("%1 bien placés, 0 mal placé").arg(c.code.size())));
        EXPECT_TRUE(ditAvecDelai(fin));
        EXPECT_EQ(focus()->objectName(), QStringLiteral("BtEncore"));

        // Return plays "Encore une fois": the same level from its first row.
        tape(Qt::Key_Return);
        EXPECT_EQ(boite->decodeur().niveau(), c.nom);
        EXPECT_EQ(boite->decodeur().rangees(), 0);
        EXPECT_EQ(nomsDesLignes().size(), 1);
        EXPECT_EQ(focus()->objectName(), QStringLiteral("SpinBienPlaces"));
    }
}

TEST_F(OrdinateurClavier, RefusesAnImpossibleAnswerWithItsReasonAndKeepsTheRow) {
    niveauAuClavier(Qt::Key_F, Facile);
    repondAuClavier({3, 1});
    const QString raison = QStringLiteral(
        "Impossible : 3 bien placés laissent une seule place, qui ne peut être mal placée.");
    EXPECT_EQ(boite->refus()->text(), raison);
    EXPECT_TRUE(boite->refus()->isVisible());
    EXPECT_EQ(boite->decodeur().rangees(), 0);
    EXPECT_EQ(nomsDesLignes().size(), 1);
    EXPECT_TRUE(ditAvecDelai(raison));
    // The answer again, right this time: the refusal goes.
    repondAuClavier({0, 0});
    EXPECT_EQ(boite->decodeur().rangees(), 1);
    EXPECT_FALSE(boite->refus()->isVisible());
}

TEST_F(OrdinateurClavier, ContradictoryAnswersAreCaughtTakenBackAndTheWrongRowShown) {
    const Pions code{5, 3, 3, 0}; // noir, rouge, rouge, blanc
    const Pions autre{1, 2, 4, 4};
    niveauAuClavier(Qt::Key_F, Facile);
    const Comptage donnee = comptePour(autre);
    const Comptage vraie = comptePour(code);
    ASSERT_NE(donnee, vraie);
    repondAuClavier(donnee);
    while (boite->decodeur().etat() == EtatDecodeur::Cherche && boite->decodeur().rangees() < 12)
        repondAuClavier(comptePour(code));
    ASSERT_EQ(boite->decodeur().etat(), EtatDecodeur::Contradiction);
    EXPECT_TRUE(boite->etat()->text().startsWith(QStringLiteral("Aucun code ne donne")));
    EXPECT_TRUE(ditAvecDelai(boite->etat()->text()));
    EXPECT_EQ(focus()->objectName(), QStringLiteral("BtAnnulerReponse"));

    // The player's code by its initials: the first row was answered wrong.
    tape(Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(focus()->objectName(), QStringLiteral("EditCode"));
    ecrit(QStringLiteral("nrrb"));
    tape(Qt::Key_Return);
    const QString attendu = QString::fromStdString(TexteReponseFausse({1, donnee, vraie}));
    EXPECT_EQ(boite->reponseFausse()->text(), attendu);
    EXPECT_TRUE(ditAvecDelai(attendu));

    // Taking the last answer back proposes its row again.
    const int rangees = boite->decodeur().rangees();
    tape(Qt::Key_A, Qt::AltModifier); // the button clicks a moment later
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return boite->decodeur().etat() == EtatDecodeur::Cherche; }, 5000));
    EXPECT_EQ(boite->decodeur().rangees(), rangees - 1);
    EXPECT_EQ(nomsDesLignes().size(), rangees);
    EXPECT_EQ(focus()->objectName(), QStringLiteral("SpinBienPlaces"));

    // Escape closes the window.
    tape(Qt::Key_Escape);
    EXPECT_FALSE(boite->isVisible());
}

// Where every control that takes the focus stands in the window, and the window's size.
std::vector<QRect> disposition(const QDialog& boite) {
    std::vector<QRect> d{boite.rect()};
    for (const QWidget* w : boite.findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus && !qobject_cast<const QAbstractSpinBox*>(w->parent()))
            d.push_back(QRect(w->mapTo(&boite, QPoint()), w->size()));
    return d;
}

QString chiffres(const Pions& code) {
    QString t;
    for (int p : code)
        t += QChar(u'1' + p);
    return t;
}

// The first answered row whose counts `code` does not give, worked out by hand.
std::optional<ReponseFausse> premiereFausseALaMain(const Decodeur& d, const Pions& code) {
    for (std::size_t k = 0; k < d.essais().size(); ++k) {
        const Comptage vraie = CompteAlaMain(PionsDe(d.essais()[k].rangee), code);
        if (vraie != d.essais()[k].comptage)
            return ReponseFausse{int(k) + 1, d.essais()[k].comptage, vraie};
    }
    return std::nullopt;
}

enum class CodeTape { LeVrai, UnAutre, TropCourt };
enum class Verdict { Convient, RangeeFausse, Illisible };

struct CasVerifie {
    const char* nom;
    EtatDecodeur etat; // where the search stands when the code is typed
    CodeTape tape;
    Verdict verdict;
};

TEST_F(OrdinateurClavier, ReturnInTheCodeFieldChecksTheCodeAndNeitherAnswersNorStartsAgain) {
    const Pions code{2, 4, 4, 1, 0};  // the player's code, at level Normal
    const Pions autre{5, 5, 5, 5, 5}; // answered for in row 1, to reach a contradiction
    const std::vector<CasVerifie> table{
        {"searching, the code", EtatDecodeur::Cherche, CodeTape::LeVrai, Verdict::Convient},
        {"searching, another code", EtatDecodeur::Cherche, CodeTape::UnAutre,
         Verdict::RangeeFausse},
        {"searching, too short", EtatDecodeur::Cherche, CodeTape::TropCourt, Verdict::Illisible},
        {"found, the code", EtatDecodeur::Trouve, CodeTape::LeVrai, Verdict::Convient},
        {"found, another code", EtatDecodeur::Trouve, CodeTape::UnAutre, Verdict::RangeeFausse},
        {"found, too short", EtatDecodeur::Trouve, CodeTape::TropCourt, Verdict::Illisible},
        // Row 1 was answered for the other code, the rows after it for the player's.
        {"contradiction, the code", EtatDecodeur::Contradiction, CodeTape::LeVrai,
         Verdict::RangeeFausse},
        {"contradiction, another code", EtatDecodeur::Contradiction, CodeTape::UnAutre,
         Verdict::RangeeFausse},
    };
    for (const CasVerifie& c : table) {
        SCOPED_TRACE(c.nom);
        ouvre();
        // Row 1 answered; then on to the end, or to answers that leave no code.
        repondAuClavier(comptePour(c.etat == EtatDecodeur::Contradiction ? autre : code));
        if (c.etat != EtatDecodeur::Cherche)
            while (boite->decodeur().etat() == EtatDecodeur::Cherche &&
                   boite->decodeur().rangees() < 12)
                repondAuClavier(comptePour(code));
        ASSERT_EQ(boite->decodeur().etat(), c.etat);
        const Decodeur avant = boite->decodeur();
        const int lignes = boite->liste()->count();
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const auto place = disposition(*boite);

        tape(Qt::Key_C, Qt::AltModifier);
        ASSERT_EQ(focus()->objectName(), QStringLiteral("EditCode"));
        const Pions essaye = c.tape == CodeTape::LeVrai    ? code
                             : c.tape == CodeTape::UnAutre ? autre
                                                           : Pions{};
        ecrit(c.tape == CodeTape::TropCourt ? QStringLiteral("rv") : chiffres(essaye));
        tape(Qt::Key_Return);

        // Nothing answered, nothing started again, nothing taken back.
        EXPECT_EQ(boite->decodeur().etat(), avant.etat());
        EXPECT_EQ(boite->decodeur().essais(), avant.essais());
        EXPECT_EQ(boite->decodeur().proposition(), avant.proposition());
        EXPECT_EQ(boite->liste()->count(), lignes);
        EXPECT_EQ(focus()->objectName(), QStringLiteral("EditCode"));
        // The verdict, on screen and named, with nothing moved to make room for it.
        QString verdict = QStringLiteral("Toutes vos réponses conviennent à ce code.");
        if (c.verdict == Verdict::Illisible) {
            verdict = QStringLiteral("Tapez 5 pions : les initiales des couleurs (B J V R M N) ou "
                                     "les chiffres de 1 à 6.");
        } else {
            const auto fausse = premiereFausseALaMain(avant, essaye);
            EXPECT_EQ(c.verdict == Verdict::RangeeFausse, fausse.has_value());
            if (fausse)
                verdict = QString::fromStdString(TexteReponseFausse(*fausse));
        }
        EXPECT_EQ(boite->reponseFausse()->text(), verdict);
        EXPECT_TRUE(boite->reponseFausse()->isVisible());
        EXPECT_EQ(boite->reponseFausse()->accessibleName(), verdict);
        EXPECT_EQ(disposition(*boite), place);
        EXPECT_TRUE(ditAvecDelai(verdict));
    }
}

TEST_F(OrdinateurClavier, TheLongestVerdictFitsTheRoomKeptForItAtEveryLevel) {
    for (const std::string_view niveau : {Facile, Normal, Difficile}) {
        SCOPED_TRACE(std::string(niveau));
        boite->choisitNiveau(niveau);
        const int n = boite->decodeur().longueur();
        const QLabel& l = *boite->reponseFausse();
        const QStringList longues{
            QString::fromStdString(
                TexteReponseFausse({12, {n / 2, n - n / 2}, {n / 2, n - n / 2}})),
            QStringLiteral("Tapez %1 pions : les initiales des couleurs (B J V R M N) ou les "
                           "chiffres de 1 à 6.")
                .arg(n),
            QStringLiteral("Toutes vos réponses conviennent à ce code."),
        };
        for (const QString& t : longues) {
            const QRect place = l.fontMetrics().boundingRect(
                QRect(0, 0, l.contentsRect().width(), 1000), Qt::TextWordWrap, t);
            EXPECT_LE(place.height(), l.contentsRect().height()) << t.toStdString();
        }
    }
}

} // namespace
} // namespace tavrel

namespace tavrel {
namespace {

// Every control laid out in the window (those of the window itself and of its two groups), by
// its place in the window, shown or not: hidden, a control keeps its room.
struct Controle {
    const QWidget* w;
    QRect place;
};

std::vector<Controle> controles(const QDialog& boite) {
    std::vector<Controle> c;
    for (const QWidget* parent :
         {static_cast<const QWidget*>(&boite),
          static_cast<const QWidget*>(boite.findChild<QWidget*>("GroupeNiveau")),
          static_cast<const QWidget*>(boite.findChild<QWidget*>("GroupeCorrection"))}) {
        for (const QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            // The zero-sized notification a screen reader is told through takes no room.
            if (!w->isWindow() && !w->size().isEmpty())
                c.push_back({w, QRect(w->mapTo(&boite, QPoint()), w->size())});
    }
    return c;
}

QString nomDe(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// What the player has done, in order, to reach a state of the window.
struct EtatFenetre {
    const char* nom;
    std::function<void(DialogueOrdinateur&)> vers;
};

TEST_F(OrdinateurClavier, NoControlOverlapsAnotherAndNoneMovesAsMessagesComeAndGo) {
    const Pions code{2, 4, 4, 1, 0}; // the player's code, at level Normal
    const auto repond = [this](Comptage c) { repondAuClavier(c); };
    const auto verifie = [this](const QString& t) {
        boite->findChild<QLineEdit*>("EditCode")->setFocus();
        ecrit(t);
        tape(Qt::Key_Return);
        boite->findChild<QSpinBox*>("SpinBienPlaces")->setFocus();
    };
    const auto jusquauBout = [&, this] {
        while (boite->decodeur().etat() == EtatDecodeur::Cherche &&
               boite->decodeur().rangees() < 12)
            repond(comptePour(code));
    };
    const std::vector<EtatFenetre> etats{
        {"an impossible answer refused",
         [&](DialogueOrdinateur&) {
             repond({9, 0});
         }},
        {"the longest refusal",
         [&](DialogueOrdinateur&) {
             repond({9, 9});
         }},
        {"a row answered, the refusal gone",
         [&](DialogueOrdinateur&) { repond(comptePour(code)); }},
        {"a verdict under the code",
         [&](DialogueOrdinateur&) { verifie(QStringLiteral("55555")); }},
        {"a code that cannot be read", [&](DialogueOrdinateur&) { verifie(QStringLiteral("x")); }},
        {"a row answered, the verdict gone",
         [&](DialogueOrdinateur&) { repond(comptePour(code)); }},
        {"found", [&](DialogueOrdinateur&) { jusquauBout(); }},
        {"found, a verdict", [&](DialogueOrdinateur&) { verifie(QStringLiteral("35521")); }},
        {"Encore une fois",
         [&](DialogueOrdinateur& b) { b.findChild<QPushButton*>("BtEncore")->click(); }},
        {"answers that leave no code",
         [&](DialogueOrdinateur&) {
             repond(comptePour({5, 5, 5, 5, 5}));
             jusquauBout();
             ASSERT_EQ(boite->decodeur().etat(), EtatDecodeur::Contradiction);
         }},
        {"the last answer taken back",
         [&](DialogueOrdinateur& b) { b.findChild<QPushButton*>("BtAnnulerReponse")->click(); }},
        {"level Difficile", [&](DialogueOrdinateur& b) { b.choisitNiveau(Difficile); }},
        {"level Difficile, found at once",
         [&](DialogueOrdinateur& b) {
             repond({b.decodeur().longueur(), 0});
         }},
        {"level Facile", [&](DialogueOrdinateur& b) { b.choisitNiveau(Facile); }},
    };
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize taille = boite->size();
    const auto depart = controles(*boite);
    for (const EtatFenetre& e : etats) {
        SCOPED_TRACE(e.nom);
        e.vers(*boite);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
        EXPECT_EQ(boite->size(), taille);
        const auto ici = controles(*boite);
        ASSERT_EQ(ici.size(), depart.size());
        for (std::size_t i = 0; i < ici.size(); ++i)
            EXPECT_EQ(ici[i].place, depart[i].place) << nomDe(ici[i].w).toStdString() << " moved";
        // Nothing drawn over anything else, and everything inside the window.
        for (std::size_t i = 0; i < ici.size(); ++i) {
            EXPECT_TRUE(boite->rect().contains(ici[i].place)) << nomDe(ici[i].w).toStdString();
            for (std::size_t j = i + 1; j < ici.size(); ++j) {
                if (ici[i].w->parentWidget() != ici[j].w->parentWidget())
                    continue;
                EXPECT_FALSE(ici[i].place.intersects(ici[j].place))
                    << nomDe(ici[i].w).toStdString() << " over " << nomDe(ici[j].w).toStdString();
            }
        }
        // Every message shown fits the room kept for it.
        for (const QLabel* l : {boite->etat(), boite->refus(), boite->reponseFausse()}) {
            const QRect besoin = l->fontMetrics().boundingRect(
                QRect(0, 0, l->contentsRect().width(), 10000), Qt::TextWordWrap, l->text());
            EXPECT_LE(besoin.height(), l->contentsRect().height())
                << l->objectName().toStdString() << ": " << l->text().toStdString();
        }
    }
}

TEST_F(OrdinateurClavier, AClickWhereAnnulerLaDerniereReponseWasStillHitsItOnceTheRefusalIsGone) {
    repondAuClavier({0, 0});
    repondAuClavier({9, 0}); // refused: a message appears above the button
    ASSERT_TRUE(boite->refus()->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto* annuler = boite->findChild<QPushButton*>("BtAnnulerReponse");
    const QPoint ou = annuler->mapTo(boite.get(), annuler->rect().center());
    repondAuClavier({1, 0}); // right this time: the message goes
    ASSERT_FALSE(boite->refus()->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    ASSERT_EQ(boite->decodeur().rangees(), 2);
    QWidget* touche = boite->childAt(ou);
    ASSERT_EQ(touche, annuler);
    QTest::mouseClick(touche, Qt::LeftButton, {}, touche->mapFrom(boite.get(), ou));
    EXPECT_EQ(boite->decodeur().rangees(), 1);
}

TEST(NomsOrdinateur, TheAnswerLineNamesNoRowOnceTheCodeIsFound) {
    DialogueOrdinateur boite(false);
    const QLabel* rangee = boite.findChild<QLabel*>("LabRangee");
    ASSERT_NE(rangee, nullptr);
    EXPECT_EQ(rangee->text(), QStringLiteral("Rangée 1 :"));
    boite.findChild<QSpinBox*>("SpinBienPlaces")->setValue(5);
    boite.findChild<QPushButton*>("BtRepondre")->click();
    ASSERT_EQ(boite.decodeur().etat(), EtatDecodeur::Trouve);
    EXPECT_FALSE(rangee->text().contains(QStringLiteral("Rangée"))) << rangee->text().toStdString();
    EXPECT_TRUE(rangee->text().isEmpty());
}

} // namespace
} // namespace tavrel
