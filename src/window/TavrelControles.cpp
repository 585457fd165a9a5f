// Building the window's controls, each family by one loop, in the stacking order: every control
// is created above the ones before it and added to the hit-test pile in the same order.
#include "BoiteGroupe.h"
#include "ColorButton.h"
#include "Couleurs.h"
#include "DRLabel.h"
#include "Disposition.h"
#include "Etiquette.h"
#include "Fonts.h"
#include "Forme.h"
#include "GradBtn.h"
#include "ImageTitre.h"
#include "PionPalette.h"
#include "SystemColors.h"
#include "Tavrel.h"

#include <QPixmap>

namespace tavrel {

namespace d = disposition;

namespace {

const QString TimesNewRoman = QStringLiteral("Times New Roman");

// Board controls leave the mouse to the window, which searches the pile itself.
template <class W> W* passif(W* w) {
    // Qt then delivers mouse events to the widget underneath as if this one were not there, so a
    // board control never sees a press itself. The pointer comes back with its own type, which
    // lets the call wrap a `new` expression.
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    return w;
}

} // namespace

// Builds one hole, with row and column counted from 1. It takes its place on top of everything
// created so far, so the moment of the call decides its depth. It starts hidden; `montre` later
// copies its colour, enabled state and visibility from the board.
Forme* TTavrel::creeTrou(int ligne, int colonne) {
    auto* t = passif(new Forme(GenreForme::Cercle, fromBgr(clSilver), this));
    // Row and column are joined without a separator: row 1, column 2 gives "Shape12" and row 11,
    // column 2 gives "Shape112". The last digit is the column, so names stay distinct only while
    // columns have one digit.
    t->setObjectName(QStringLiteral("Shape%1%2").arg(ligne).arg(colonne));
    t->setGeometry(QRect(d::positionTrou(ligne, colonne), d::TailleTrou));
    t->hide();
    // The arrays count from 0, so row 1, column 1 lands in [0][0]. A row or column of 0 would wrap
    // to a huge index, and `[]` does not check it.
    trous_[std::size_t(ligne - 1)][std::size_t(colonne - 1)] = t;
    pile_.empile(t);
    return t;
}

// Builds the board from back to front. `jeu_` must already hold its board, since the background
// width and the champion's caption are read from it here. `montre` resizes both backgrounds when
// that width changes.
void TTavrel::construitPlateau() {
    const int largeur = jeu_.plateau().largeurFonds();
    fondPions_ = passif(new Forme(GenreForme::RectArrondi, fromBgr(clTeal), this));
    fondPions_->setObjectName(QStringLiteral("FondPions"));
    fondPions_->setGeometry(QRect(d::PositionFondPions, QSize(largeur, d::HauteurFondPions)));
    pile_.empile(fondPions_);

    // Only rows 1 to 10 are made here, below `shapeFond_`; the later rows come after the code pegs
    // and their covers. Merging the two loops would change both the stacking and the order of the
    // hit-test pile.
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= NbColonnes; ++c)
            creeTrou(r, c);

    shapeFond_ = passif(new Forme(GenreForme::RectArrondi, fromBgr(clTeal), this));
    shapeFond_->setObjectName(QStringLiteral("ShapeFond"));
    shapeFond_->setGeometry(QRect(d::PositionShapeFond, QSize(largeur, d::HauteurShapeFond)));
    pile_.empile(shapeFond_);

    for (int k = 1; k <= NbColonnes; ++k) {
        auto* pion = passif(new Forme(GenreForme::Cercle, fromBgr(clMaroon), this));
        pion->setObjectName(QStringLiteral("Shape%1").arg(k));
        pion->setGeometry(QRect(d::positionPionCode(k), d::TaillePionCode));
        pion->hide();
        pionsCode_[std::size_t(k - 1)] = pion;
        pile_.empile(pion);
    }
    // The covers come after the code pegs so that each "?" lies above the pegs in the stack.
    for (int k = 1; k <= NbColonnes; ++k) {
        auto* cache = passif(new Etiquette(QStringLiteral("?"), vclFont(TimesNewRoman, 24, true),
                                           fromBgr(clRed), this));
        cache->setObjectName(QStringLiteral("Lab%1").arg(k));
        cache->setGeometry(QRect(d::positionCache(k), d::TailleCache));
        // The starting state shows covers 1 to 5 and hides any further one; afterwards `montre`
        // follows `cacheVisible` for each column.
        cache->setVisible(k <= 5);
        caches_[std::size_t(k - 1)] = cache;
        pile_.empile(cache);
    }

    for (int r = 11; r <= NbLignes; ++r)
        for (int c = 1; c <= NbColonnes; ++c)
            creeTrou(r, c);

    auto* image = passif(new ImageTitre(this));
    image->setObjectName(QStringLiteral("Image1"));
    const QPixmap titre = image->pixmap();
    // The picture's own size wins over the designed one, which serves only when the pixmap is
    // null. The designed top-left corner holds in both cases.
    image->setGeometry(
        QRect(d::Image1.topLeft(), titre.isNull() ? d::Image1.size() : titre.size()));
    pile_.empile(image);

    labChampion_ = passif(new DRLabel(this));
    labChampion_->setObjectName(QStringLiteral("LabChampion"));
    // The same font that `policeChampion` starts from. A caption that fits therefore compares
    // equal in `montreChampion`, and the font is left alone.
    labChampion_->setFont(vclFont(TimesNewRoman, 19));
    labChampion_->setFontColor(clAqua);
    labChampion_->setTransparent(true);
    labChampion_->setHiColor(clTeal);
    labChampion_->setLoColor(clMaroon);
    labChampion_->setBorder(DRBorder::boNone);
    labChampion_->setCtl3D(true);
    labChampion_->setBlinkInterval(300);
    labChampion_->setBlink(DRBlink::blNone);
    labChampion_->setShadowColor(cl3DDkShadow);
    labChampion_->setDeep(2);
    // The caption goes in before the geometry: the label resizes itself to a new caption, which
    // would undo the designed size if it came last.
    labChampion_->setCaption(QString::fromStdString(jeu_.plateau().champion()));
    // The size it was designed at; it sizes itself to each later caption.
    labChampion_->setGeometry(d::LabChampion);
    pile_.empile(labChampion_);
}

// The labels are children of the group box, so their positions are relative to it, and only the
// box enters the pile.
void TTavrel::construitPoints() {
    auto* groupe = new BoiteGroupe(QStringLiteral("Points"), vclFont(TimesNewRoman, 13, true),
                                   fromBgr(clWhite), fromBgr(clMaroon), this);
    groupe->setObjectName(QStringLiteral("GroupBox2"));
    groupe->setGeometry(d::GroupBox2);
    pile_.empile(groupe);
    for (int r = 1; r <= NbLignes; ++r) {
        // Row 1 is worth 120 points and each later row 10 less, so row 10 gives 30. `montre` uses
        // the same formula to look up a row's colour, and the two must agree.
        const int p = (13 - r) * 10;
        auto* label =
            new Etiquette(QString::number(p), vclFont(TimesNewRoman, 19), fromBgr(clWhite), groupe);
        label->setObjectName(QStringLiteral("LabPts%1").arg(p));
        label->setGeometry(QRect(d::positionPoints(p), d::taillePoints(p)));
        points_[std::size_t(r - 1)] = label;
    }
}

// Palette pegs are not passed through `passif`: they take the mouse themselves and report the drag
// by signals.
void TTavrel::construitPalette() {
    auto* groupe =
        new BoiteGroupe(QStringLiteral(" Choix des couleurs "), vclFont(TimesNewRoman, 15, true),
                        fromBgr(clWhite), fromBgr(clMaroon), this);
    groupe->setObjectName(QStringLiteral("GroupBox1"));
    groupe->setGeometry(d::GroupBox1);
    pile_.empile(groupe);
    for (int k = 1; k <= NbColonnes; ++k) {
        // The peg receives an index from 0 while its name counts from 1: "Coul1" carries index 0.
        auto* pion = new PionPalette(k - 1, groupe);
        pion->setObjectName(QStringLiteral("Coul%1").arg(k));
        pion->setGeometry(QRect(d::positionPionPalette(k), d::TaillePionPalette));
        // The three signals carry one drag from start to end, and every peg shares the same window
        // handlers.
        connect(pion, &PionPalette::glisseCommence, this, &TTavrel::commenceGlisse);
        connect(pion, &PionPalette::glisseDeplace, this, &TTavrel::deplaceGlisse);
        connect(pion, &PionPalette::glisseTermine, this, &TTavrel::termineGlisse);
        couleurs_[std::size_t(k - 1)] = pion;
    }
}

// Makes one row's counter for either group: prefix "BP" and row 3 give "BP3". It stays hidden at
// "0" until `montre` sets its caption and visibility from the board.
Etiquette* TTavrel::creeCompte(BoiteGroupe* groupe, const QString& prefixe, int ligne, int x,
                               const QColor& couleur) {
    auto* label = new Etiquette(QStringLiteral("0"), vclFont(TimesNewRoman, 21), couleur, groupe);
    label->setObjectName(prefixe + QString::number(ligne));
    label->setGeometry(QRect(QPoint(x, d::yCompte(ligne)), d::TailleCompte));
    label->hide();
    return label;
}

void TTavrel::construitComptes() {
    auto* places =
        new BoiteGroupe(QStringLiteral(" Bien placés "), vclFont(TimesNewRoman, 15, true),
                        fromBgr(clLime), fromBgr(clMaroon), this);
    places->setObjectName(QStringLiteral("GroupPlaces"));
    places->setGeometry(d::GroupPlaces);
    pile_.empile(places);
    auto* couleurs =
        new BoiteGroupe(QStringLiteral(" Mal placés"), vclFont(TimesNewRoman, 15, true),
                        fromBgr(clYellow), fromBgr(clMaroon), this);
    couleurs->setObjectName(QStringLiteral("GroupCouleurs"));
    couleurs->setGeometry(d::GroupCouleurs);
    pile_.empile(couleurs);
    // Both counters of a row take their height from the same `yCompte(r)`, and both arrays use
    // index r - 1, as `montre` expects.
    for (int r = 1; r <= NbLignes; ++r) {
        bienPlaces_[std::size_t(r - 1)] =
            creeCompte(places, QStringLiteral("BP"), r, d::XBienPlaces, fromBgr(clLime));
        malPlaces_[std::size_t(r - 1)] =
            creeCompte(couleurs, QStringLiteral("MP"), r, d::XMalPlaces, fromBgr(clYellow));
    }
}

// Creates a command button, wires its click to a method of this window and adds it to the pile.
// The tab order is left to the caller.
ColorButton* TTavrel::creeBouton(const char* nom, const QString& caption, QPoint position,
                                 void (TTavrel::*handler)()) {
    auto* b = new ColorButton(this);
    b->setObjectName(QLatin1String(nom));
    b->setGeometry(QRect(position, d::TailleBouton));
    // The button takes the cl constants directly, where `Forme` and `Etiquette` are given them
    // through `fromBgr`.
    b->setColor(clMaroon);
    b->setCaption(caption);
    b->setFont(vclFont(TimesNewRoman, 16, true));
    b->setFontColor(clYellow);
    b->setButtonStyle(
        ButtonStyle{ButtonStyles::bsCenter, ButtonStyles::bsShowFocus, ButtonStyles::bsShowKey});
    connect(b, &ColorButton::clicked, this, handler);
    pile_.empile(b);
    return b;
}

void TTavrel::construitBoutons() {
    btNouvelle_ = creeBouton("BtNouvelle", QStringLiteral("Nouvelle partie"), {488, 48},
                             &TTavrel::BtNouvelleClick);
    QWidget* precedent = btNouvelle_;
    // Links each button after the previous one, then becomes the link for the next: Nouvelle to
    // Facile, then Facile to Normal. The calls must follow the wanted tab order, because each pair
    // builds on the one before.
    const auto suivant = [&](QWidget* w) {
        setTabOrder(precedent, w);
        precedent = w;
    };
    suivant(creeBouton("BtFacile", QStringLiteral("Niveau Facile"), {488, 80},
                       &TTavrel::BtFacileClick));
    suivant(creeBouton("BtNormal", QStringLiteral("Niveau Normal"), {488, 112},
                       &TTavrel::BtNormalClick));
    suivant(creeBouton("BtDifficile", QStringLiteral("Niveau Difficile"), {488, 144},
                       &TTavrel::BtDifficileClick));
    // Beside the others' x = 488, and over the picture's lower part.
    suivant(creeBouton("BtAide", QStringLiteral("Aide"), {490, 346}, &TTavrel::BtAideClick));
    suivant(
        creeBouton("BtQuitter", QStringLiteral("Quitter"), {488, 424}, &TTavrel::BtQuitterClick));

    // This button is of another class, so `creeBouton` cannot make it; its click, pile entry and
    // tab link are set by hand below.
    auto* apropos = new GradBtn(this);
    apropos->setObjectName(QStringLiteral("BtApropos"));
    apropos->setGeometry(d::BtApropos);
    apropos->setCaption(QStringLiteral("A propos de Tavrel"));
    apropos->setBeginColor(clYellow);
    apropos->setEndColor(clOlive);
    apropos->setGradientStyle(GradientStyle::gsVertical);
    apropos->setTextStyle(TextStyle::tsRaised);
    apropos->setTextShadeType(ShadeType::stHeavy);
    apropos->setBtnHiliteClr(0x00B3FFFF);
    apropos->setBtnShadowClr(0x00616161);
    apropos->setBtnFrameSize(2);
    apropos->setTxtHiliteClr(0x00BFFFFF);
    apropos->setTxtShadowClr(0x00007171);
    apropos->setFont(vclFont(QStringLiteral("Arial"), 13, true));
    apropos->setFontColor(0x0000BBBB);
    connect(apropos, &GradBtn::clicked, this, &TTavrel::BtAproposClick);
    pile_.empile(apropos);
    // Closes the chain, so Tab reaches this button after Quitter.
    suivant(apropos);
}

} // namespace tavrel
