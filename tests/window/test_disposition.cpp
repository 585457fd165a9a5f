// Every named control of the main window in its place, size, colours, font and first
// visibility, as the window is created.
#include "ColorButton.h"
#include "ControlesPlateau.h"
#include "DRLabel.h"
#include "FenetreTest.h"
#include "GradBtn.h"

#include <QLabel>

using namespace tavrel;
using namespace tavrel::test;

namespace {

// The lowest byte is red and the highest blue: 0x808000 gives red 0, green 128, blue 128, which is
// teal. Values must stay within 24 bits, or blue would exceed 255.
QColor bgr(std::uint32_t v) {
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int(v >> 16));
}

// Selects which class the test casts a control to, and so which properties it compares. Autre gets
// only the checks common to all controls.
enum class Type { Forme, Etiquette, Groupe, Bouton, Autre };

// The table fills this by position, so the order of the fields matters. Trailing fields may be
// left out and keep their defaults.
struct Controle {
    QString nom;
    QString parent; // objectName of the parent
    // Relative to the parent, not to the window, for controls inside a group box.
    QRect geometrie;
    // The control's own state, whether or not the window itself is on screen.
    bool visible;
    // Has to name the widget's real class, since the test casts to it.
    Type type = Type::Autre;
    QColor couleur = {}; // fill, text colour of a label, caption colour of a group box
    int police = 0;      // pixel height
    // Compared only when `police` is not 0.
    bool gras = false;
};

// Builds the expected table: fifteen controls written out, then the numbered families from their
// coordinate lists. Arrays are indexed from 0 while the control names count from 1.
std::vector<Controle> tableau() {
    // The parent is matched by objectName, so this is the window's object name, not its title.
    const QString T = QStringLiteral("Tavrel");
    const QColor marron = bgr(0x000080), sarcelle = bgr(0x808000), argent = bgr(0xC0C0C0),
                 blanc = bgr(0xFFFFFF), jaune = bgr(0x00FFFF), rouge = bgr(0x0000FF),
                 citron = bgr(0x00FF00);
    std::vector<Controle> v = {
        {"FondPions", T, {60, 56, 178, 353}, true, Type::Forme, sarcelle},
        {"ShapeFond", T, {56, 8, 178, 34}, true, Type::Forme, sarcelle},
        {"GroupBox1", T, {56, 409, 206, 50}, true, Type::Groupe, blanc, 15, true},
        {"GroupPlaces", T, {260, 40, 100, 378}, true, Type::Groupe, citron, 15, true},
        {"GroupCouleurs", T, {368, 40, 100, 378}, true, Type::Groupe, jaune, 15, true},
        {"GroupBox2", T, {8, 40, 50, 378}, true, Type::Groupe, blanc, 13, true},
        {"LabChampion", T, {264, 8, 211, 21}, true},
        {"Image1", T, {480, 192, 140, 185}, true},
        {"BtNouvelle", T, {488, 48, 121, 25}, true, Type::Bouton},
        {"BtFacile", T, {488, 80, 121, 25}, true, Type::Bouton},
        {"BtNormal", T, {488, 112, 121, 25}, true, Type::Bouton},
        {"BtDifficile", T, {488, 144, 121, 25}, true, Type::Bouton},
        {"BtAide", T, {490, 346, 121, 25}, true, Type::Bouton},
        {"BtQuitter", T, {488, 424, 121, 25}, true, Type::Bouton},
        {"BtApropos", T, {266, 424, 201, 25}, true},
    };
    // Columns are 32 points apart. Rows are 28 apart and count from the bottom: row 1 is at y 374
    // and row 12 at 66.
    const int colonnes[] = {72, 104, 136, 168, 200, 232};
    const int lignes[] = {374, 346, 318, 290, 262, 234, 206, 178, 150, 122, 94, 66};
    // The last digit of a name is the column and what precedes it the row: Shape11 is row 1,
    // column 1, and Shape123 is row 12, column 3. All the holes start hidden.
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 6; ++c)
            v.push_back({QStringLiteral("Shape%1%2").arg(r).arg(c),
                         T,
                         {colonnes[c - 1], lignes[r - 1], 22, 25},
                         false,
                         Type::Forme,
                         argent});
    // In the order of Coul1 to Coul6: white, yellow, green, red, navy, black.
    const QColor palette[] = {blanc, jaune, bgr(0x008000), rouge, bgr(0x800000), bgr(0)};
    const int xCode[] = {64, 96, 128, 160, 192, 224};
    // Each question mark is centred over its code box: 73 is 9 points right of 64, and 9 + 12 + 9
    // makes the box's width of 30.
    const int xCache[] = {73, 105, 137, 169, 201, 233};
    const int xPalette[] = {8, 40, 72, 104, 136, 168};
    for (int k = 1; k <= 6; ++k) {
        v.push_back({QStringLiteral("Shape%1").arg(k),
                     T,
                     {xCode[k - 1], 5, 30, 41},
                     false,
                     Type::Forme,
                     marron});
        // Five question marks show at first and the sixth is hidden, while the code boxes beneath
        // them all start hidden.
        v.push_back({QStringLiteral("Lab%1").arg(k),
                     T,
                     {xCache[k - 1], 14, 12, 26},
                     k <= 5,
                     Type::Etiquette,
                     rouge,
                     24,
                     true});
        v.push_back({QStringLiteral("Coul%1").arg(k),
                     "GroupBox1",
                     {xPalette[k - 1], 13, 28, 35},
                     true,
                     Type::Forme,
                     palette[k - 1]});
    }
    // Counters stand beside their row: 334 inside a group at y 40 is 374 in the window, the y of
    // row 1. The steps are not all 28 (222 to 196 is 26, 112 to 82 is 30), so the values are
    // listed rather than computed.
    const int yCompte[] = {334, 306, 278, 250, 222, 196, 168, 140, 112, 82, 54, 26};
    for (int r = 1; r <= 12; ++r) {
        v.push_back({QStringLiteral("BP%1").arg(r),
                     "GroupPlaces",
                     {45, yCompte[r - 1], 11, 23},
                     false,
                     Type::Etiquette,
                     citron,
                     21});
        v.push_back({QStringLiteral("MP%1").arg(r),
                     "GroupCouleurs",
                     {42, yCompte[r - 1], 11, 23},
                     false,
                     Type::Etiquette,
                     jaune,
                     21});
    }
    // From 10 points at the top to 120 at the bottom. 336 plus the group's 40 is 376, level with
    // row 1, so a row further up is worth 10 points less.
    const int yPoints[] = {28, 54, 84, 112, 140, 168, 196, 224, 252, 280, 308, 336};
    for (int p = 10; p <= 120; p += 10) {
        // Three digits need 27 points of width instead of 18, and start 6 points further left.
        const bool trois = p >= 100;
        v.push_back({QStringLiteral("LabPts%1").arg(p),
                     "GroupBox2",
                     {trois ? 12 : 18, yPoints[p / 10 - 1], trois ? 27 : 18, 21},
                     true,
                     Type::Etiquette,
                     blanc,
                     19});
    }
    return v;
}

class DispositionTest : public FenetreTest {};

TEST_F(DispositionTest, everyControlStandsInItsPlaceWithItsLookAndFirstVisibility) {
    const auto controles = tableau();
    // Written out controls, holes, the three families of six, the two counter columns and the
    // point labels: 141 in all. This catches a table that lost or gained an entry.
    EXPECT_EQ(controles.size(), 15u + 72u + 18u + 24u + 12u);
    for (const Controle& c : controles) {
        SCOPED_TRACE(c.nom.toStdString());
        QWidget* w = ctrl(c.nom);
        // Ends the whole test at the first missing control, because the following lines use the
        // pointer.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), c.parent);
        EXPECT_EQ(w->geometry(), c.geometrie);
        // isHidden() and not isVisible(): the window has not been shown, so isVisible() would be
        // false for every control.
        EXPECT_EQ(!w->isHidden(), c.visible);
        switch (c.type) {
        case Type::Forme:
            EXPECT_EQ(qobject_cast<Forme*>(w)->couleur(), c.couleur);
            break;
        case Type::Etiquette:
            EXPECT_EQ(qobject_cast<Etiquette*>(w)->couleur(), c.couleur);
            break;
        case Type::Groupe:
            EXPECT_EQ(qobject_cast<BoiteGroupe*>(w)->couleurTexte(), c.couleur);
            // All the group boxes share one background, so it is fixed here instead of taking a
            // field in the table.
            EXPECT_EQ(qobject_cast<BoiteGroupe*>(w)->fond(), bgr(0x000080));
            break;
        case Type::Bouton: {
            auto* b = qobject_cast<ColorButton*>(w);
            // These getters give plain numbers, not QColor. Read as bgr() reads them, they are
            // maroon and yellow.
            EXPECT_EQ(b->color(), 0x000080u);
            EXPECT_EQ(b->fontColor(), 0x00FFFFu);
            EXPECT_EQ(b->font().pixelSize(), 16);
            EXPECT_TRUE(b->font().bold());
            // An equality, so a style with one more flag fails as well as one with a flag missing.
            EXPECT_EQ(b->buttonStyle(), ButtonStyle(ButtonStyles::bsCenter) |
                                            ButtonStyles::bsShowFocus | ButtonStyles::bsShowKey);
            break;
        }
        case Type::Autre:
            break;
        }
        // A police of 0 means that the table says nothing about the font.
        if (c.police) {
            EXPECT_EQ(w->font().pixelSize(), c.police);
            EXPECT_EQ(w->font().bold(), c.gras);
        }
    }
}

TEST_F(DispositionTest, captionsAndButtonTextsAreTheGamesOwn) {
    const std::pair<const char*, const char*> textes[] = {
        {"BtNouvelle", "Nouvelle partie"},
        {"BtFacile", "Niveau Facile"},
        {"BtNormal", "Niveau Normal"},
        {"BtDifficile", "Niveau Difficile"},
        {"BtAide", "Aide"},
        {"BtQuitter", "Quitter"},
    };
    for (auto [nom, texte] : textes)
        EXPECT_EQ(ctrl<ColorButton>(nom)->caption(), QString::fromUtf8(texte)) << nom;
    EXPECT_EQ(ctrl<GradBtn>("BtApropos")->caption(), "A propos de Tavrel");
    // The spaces inside the quotes belong to the legends: the one for misplaced pegs has a space
    // in front but none behind.
    EXPECT_EQ(ctrl<BoiteGroupe>("GroupBox1")->legende(), " Choix des couleurs ");
    EXPECT_EQ(ctrl<BoiteGroupe>("GroupPlaces")->legende(), QString::fromUtf8(" Bien placés "));
    EXPECT_EQ(ctrl<BoiteGroupe>("GroupCouleurs")->legende(), QString::fromUtf8(" Mal placés"));
    EXPECT_EQ(ctrl<BoiteGroupe>("GroupBox2")->legende(), "Points");
    // One sample from each numbered family of labels stands for the rest.
    EXPECT_EQ(ctrl<QLabel>("Lab3")->text(), "?");
    EXPECT_EQ(ctrl<QLabel>("BP7")->text(), "0");
    EXPECT_EQ(ctrl<QLabel>("LabPts90")->text(), "90");
    auto* champion = ctrl<DRLabel>("LabChampion");
    // The dots hold the place of the champion's name until the first activation puts it there.
    EXPECT_EQ(champion->caption(), "CHAMPION EN TITRE: ...");
    EXPECT_EQ(champion->fontColor(), 0xFFFF00u);
    EXPECT_EQ(champion->font().pixelSize(), 19);
}

TEST_F(DispositionTest, theWindowIsFixedTitledAndHasNoTitleBarButtons) {
    EXPECT_EQ(fenetre->windowTitle(), "Tavrel");
    EXPECT_EQ(fenetre->objectName(), "Tavrel");
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(fenetre->minimumSize(), fenetre->maximumSize());
    // The least size that holds the controls: Image1 ends at 480 + 140 = 620 and GroupBox1 at 409
    // + 50 = 459.
    EXPECT_GE(fenetre->width(), 620);
    EXPECT_GE(fenetre->height(), 459);
    const Qt::WindowFlags f = fenetre->windowFlags();
    // With this hint Qt adds no default title bar parts, so only the ones asked for explicitly
    // appear.
    EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(f.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowSystemMenuHint));
}

TEST_F(DispositionTest, controlsArePaintedAndFoundInTheGamesStackingOrder) {
    // Built bottom first: the board before its holes, the top panel before the code boxes, and
    // those before the question marks that cover them. Rows 11 and 12 come later than the other
    // rows, so the loops are split there.
    QStringList attendus{"FondPions"};
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 6; ++c)
            attendus << QStringLiteral("Shape%1%2").arg(r).arg(c);
    attendus << "ShapeFond";
    for (int k = 1; k <= 6; ++k)
        attendus << QStringLiteral("Shape%1").arg(k);
    for (int k = 1; k <= 6; ++k)
        attendus << QStringLiteral("Lab%1").arg(k);
    for (int r = 11; r <= 12; ++r)
        for (int c = 1; c <= 6; ++c)
            attendus << QStringLiteral("Shape%1%2").arg(r).arg(c);
    attendus << "Image1"
             << "LabChampion";
    // The window's own children, bottom first, as Qt paints them.
    QStringList enfants;
    // Qt keeps child widgets in stacking order in this list. Group boxes and buttons are not in
    // `attendus` and are skipped, and the palette pegs are not direct children of the window.
    for (QObject* o : fenetre->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && attendus.contains(w->objectName()))
            enfants << w->objectName();
    // Comparing whole lists also catches a control that is missing or present twice.
    EXPECT_EQ(enfants, attendus);
}

TEST_F(DispositionTest, tabOrderRunsThroughTheButtonsAndFocusStartsOnNouvellePartie) {
    const char* ordre[] = {"BtNouvelle", "BtFacile",  "BtNormal", "BtDifficile",
                           "BtAide",     "BtQuitter", "BtApropos"};
    // The next control in the chain that Tab would give the focus to.
    const auto suivant = [](QWidget* w) {
        // Moves on at least once, then passes over widgets that Tab does not stop at. The chain is
        // a ring, so the search ends at the latest when it comes back to the button it started
        // from.
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    // The modulo closes the ring: after BtApropos, at index 6, comes index 0, BtNouvelle. An extra
    // Tab stop anywhere between them would fail the comparison.
    for (std::size_t i = 0; i < std::size(ordre); ++i)
        EXPECT_EQ(suivant(ctrl(ordre[i])), ctrl(ordre[(i + 1) % std::size(ordre)])) << ordre[i];
    fenetre->show();
    // focusWidget() is null until the application has an active window, so the window is first
    // exposed and activated, and the focus is then waited for.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    QApplication::setActiveWindow(fenetre.get());
    QTRY_COMPARE(QApplication::focusWidget(), ctrl("BtNouvelle"));
}

} // namespace
