// The About box: layout, colours, its panel's bevel, hints and the keys that close it.
#include "AboutBox.h"
#include "Aide.h"
#include "PanneauAPropos.h"

#include <QApplication>
#include <QFontInfo>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// Failure messages show texts as text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using tavrel::TAboutBox;

namespace {

const QColor Bleu(0, 0, 255);
const QColor Jaune(255, 255, 0);

class AboutBox : public ::testing::Test {
protected:
    TAboutBox boite;

    template <typename T = QWidget> T* enfant(const char* nom) {
        auto* w = boite.findChild<T*>(QString::fromLatin1(nom));
        EXPECT_NE(w, nullptr) << nom;
        return w;
    }
    QPushButton* ok() { return enfant<QPushButton>("BtOK"); }

    // Runs the box modally, does `pendant` inside its event loop, then closes it with OK if it
    // is still open. Returns whether it was still open right after `pendant`.
    bool ouverteApres(const std::function<void()>& pendant) {
        bool encoreOuverte = false;
        QTimer::singleShot(0, &boite, [&] {
            pendant();
            encoreOuverte = boite.isVisible();
            if (encoreOuverte)
                ok()->click();
        });
        boite.exec();
        return encoreOuverte;
    }
};

struct Place {
    const char* nom;
    const char* parent;
    QRect geometrie;
};

TEST_F(AboutBox, PlacesEveryControlWhereTheBoxLaysItOut) {
    const Place places[] = {{"Panel1", "AboutBox", {8, 8, 401, 249}},
                            {"ProductName", "Panel1", {50, 10, 307, 55}},
                            {"Label1", "Panel1", {160, 72, 78, 16}},
                            {"BtOK", "AboutBox", {168, 264, 75, 25}}};
    for (const Place& p : places) {
        auto* w = enfant(p.nom);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), p.geometrie) << p.nom;
        EXPECT_EQ(w->parentWidget()->objectName(), p.parent) << p.nom;
    }
}

TEST_F(AboutBox, IsAFixedBoxCaptionedAProposWithoutTitleBarButtons) {
    EXPECT_EQ(boite.objectName(), "AboutBox");
    EXPECT_EQ(boite.windowTitle(), "A propos");
    EXPECT_EQ(boite.size(), QSize(417, 295));
    EXPECT_EQ(boite.minimumSize(), boite.maximumSize());
    const Qt::WindowFlags f = boite.windowFlags();
    EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(tavrel::contexteAide(&boite), 3);
}

struct Texte {
    const char* nom;
    const char* texte;
    const char* famille;
    int hauteur;
    bool gras;
};

TEST_F(AboutBox, ShowsNameAndVersionInTheirFonts) {
    const Texte textes[] = {{"ProductName", "Tavrel", "Liberation Serif", 48, false},
                            {"Label1", "Version 1.0", "Liberation Sans", 13, true},
                            {"BtOK", "OK", "Liberation Sans", 11, false}};
    for (const Texte& t : textes) {
        auto* w = enfant(t.nom);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->property("text").toString(), t.texte) << t.nom;
        EXPECT_EQ(w->font().pixelSize(), t.hauteur) << t.nom;
        EXPECT_EQ(w->font().bold(), t.gras) << t.nom;
        EXPECT_EQ(QFontInfo(w->font()).family(), t.famille) << t.nom;
    }
    EXPECT_EQ(boite.font().pixelSize(), 11);
    EXPECT_EQ(enfant<QLabel>("ProductName")->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_FALSE(ok()->icon().isNull());
    EXPECT_TRUE(ok()->isDefault());
}

TEST_F(AboutBox, PaintsBlueGroundYellowNameAndYellowVersionPlate) {
    const QImage image = boite.grab().toImage();
    for (const QPoint p : {QPoint(2, 2), QPoint(412, 290), QPoint(20, 200), QPoint(100, 275)})
        EXPECT_EQ(image.pixelColor(p), Bleu) << p.x() << "," << p.y();

    // The panel is disabled, yet its labels keep their colours rather than greying out.
    const QRect nom = enfant("ProductName")->geometry().translated(8, 8);
    int jaunes = 0, autres = 0;
    for (int y = nom.top(); y <= nom.bottom(); ++y)
        for (int x = nom.left(); x <= nom.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == Jaune)
                ++jaunes;
            else if (c != Bleu && (c.red() != c.green() || c.blue() > 255 - c.red()))
                ++autres; // neither yellow, blue nor a blend of the two
        }
    EXPECT_GT(jaunes, 300);
    EXPECT_EQ(autres, 0);

    const QRect plaque = enfant("Label1")->geometry().translated(8, 8);
    int fond = 0, encre = 0;
    for (int y = plaque.top(); y <= plaque.bottom(); ++y)
        for (int x = plaque.left(); x <= plaque.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            fond += c == Jaune;
            encre += c.red() < 64 && c.green() < 64 && c.blue() < 64;
        }
    EXPECT_GT(fond, plaque.width() * plaque.height() / 2);
    EXPECT_GT(encre, 30);
}

// Expected colour of a panel pixel, from the rings' description: in each ring the right column
// and the bottom row take the ring's bottom colour, the rest of it the top colour.
QColor attendu(int x, int y, int w, int h, const QColor& face, const QColor& ombre,
               const QColor& lumiere) {
    const int anneau = std::min({x, y, w - 1 - x, h - 1 - y});
    if (anneau > 1)
        return face;
    const bool basDroite = x == w - 1 - anneau || y == h - 1 - anneau;
    const QColor& haut = anneau == 0 ? ombre : lumiere;
    const QColor& bas = anneau == 0 ? lumiere : ombre;
    return basDroite ? bas : haut;
}

TEST(PanneauAPropos, DrawsALoweredOuterAndARaisedInnerRingAroundItsFace) {
    const QColor face(1, 2, 200), ombre(90, 91, 92), lumiere(240, 241, 242);
    for (const QSize taille : {QSize(401, 249), QSize(7, 5), QSize(4, 4)}) {
        QImage image(taille, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        {
            QPainter p(&image);
            tavrel::dessinePanneau(p, taille, face, ombre, lumiere);
        }
        for (int y = 0; y < taille.height(); ++y)
            for (int x = 0; x < taille.width(); ++x)
                ASSERT_EQ(image.pixelColor(x, y),
                          attendu(x, y, taille.width(), taille.height(), face, ombre, lumiere))
                    << taille.width() << "x" << taille.height() << " at " << x << "," << y;
    }
}

TEST_F(AboutBox, OnlyOkTakesTheFocus) {
    for (QWidget* w : boite.findChildren<QWidget*>()) {
        const bool prendLeFocus = w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
        EXPECT_EQ(prendLeFocus, w == ok()) << w->objectName().toStdString();
    }
    EXPECT_FALSE(enfant("Panel1")->isEnabled());
    QWidget* focus = nullptr;
    ouverteApres([&] { focus = boite.focusWidget(); });
    EXPECT_EQ(focus, ok());
}

struct Touche {
    Qt::Key touche;
    bool ferme;
};

TEST_F(AboutBox, ClosesOnEnterAndSpaceButNotOnEscape) {
    const Touche touches[] = {{Qt::Key_Return, true},
                              {Qt::Key_Enter, true},
                              {Qt::Key_Space, true},
                              {Qt::Key_Escape, false}};
    for (const Touche& t : touches) {
        const bool ouverte = ouverteApres([&] { QTest::keyClick(ok(), t.touche); });
        EXPECT_EQ(ouverte, !t.ferme) << t.touche;
        EXPECT_FALSE(boite.isVisible());
    }
}

TEST_F(AboutBox, EscapeSentToTheBoxItselfLeavesItOpen) {
    EXPECT_TRUE(ouverteApres([&] { QTest::keyClick(&boite, Qt::Key_Escape); }));
}

struct Bulle {
    QPoint pos; // in the box
    const char* texte;
};

TEST_F(AboutBox, HintsAppuyerOverThePanelAndAppuyezElsewhere) {
    const Bulle bulles[] = {
        {{3, 3}, "Appuyez sur F1"},     // the margin
        {{200, 280}, "Appuyez sur F1"}, // the OK button
        {{20, 270}, "Appuyez sur F1"},  // below the panel
        {{8, 8}, "Appuyer sur F1"},     // the panel's corner
        {{30, 200}, "Appuyer sur F1"},  // the panel's face
        {{208, 40}, "Appuyer sur F1"},  // the product name
        {{175, 85}, "Appuyer sur F1"},  // the version plate
    };
    boite.show();
    for (const Bulle& b : bulles) {
        EXPECT_EQ(boite.bulleEn(b.pos), b.texte) << b.pos.x() << "," << b.pos.y();
        EXPECT_TRUE(boite.zoneBulle(b.pos).contains(b.pos)) << b.pos.x() << "," << b.pos.y();

        // The hint request as the application delivers it: to the widget under the mouse,
        // passed on to its parents while none takes it.
        QToolTip::hideText();
        QWidget* sous = boite.childAt(b.pos);
        if (!sous)
            sous = &boite;
        const QPoint local = sous->mapFrom(&boite, b.pos);
        QHelpEvent demande(QEvent::ToolTip, local, sous->mapToGlobal(local));
        QApplication::sendEvent(sous, &demande);
        EXPECT_EQ(QToolTip::text(), b.texte) << b.pos.x() << "," << b.pos.y();
    }
    QToolTip::hideText();
    boite.hide();
}

TEST_F(AboutBox, KeepsTheHintZonesApart) {
    // A hint that stays while the mouse crosses into the other zone would show the wrong text.
    const QRect panneau = enfant("Panel1")->geometry();
    for (const QPoint p : {QPoint(3, 3), QPoint(200, 280), QPoint(412, 100)})
        EXPECT_FALSE(boite.zoneBulle(p).intersects(panneau)) << p.x() << "," << p.y();
    EXPECT_EQ(boite.zoneBulle(QPoint(100, 100)), panneau);
}

} // namespace
