/*
 * Builds the board's controls inside the window and keeps them in step with a Plateau that it
 * reads and does not change here. The constructor makes the controls, then copies the state into
 * them and gives them their accessible names. After that, montre refreshes the control or controls
 * an Element points to and passes the same Element to nomme, so picture and spoken name change
 * together. Qt parents own the controls; the arrays and pointers kept here are for lookup. Rows
 * and columns count from 1 while the arrays count from 0, hence the "- 1" at the lookups. Pegs and
 * suggested pegs are also given as discs in window coordinates, for drawing over the board.
 */
#include "VuePlateau.h"

#include "Couleurs.h"
#include "DRLabel.h"
#include "Disposition.h"
#include "Fonts.h"
#include "NomsAccessibles.h"
#include "SystemColors.h"

#include <QFontMetrics>

#include <algorithm>

namespace tavrel {

namespace d = disposition;

namespace {

// Qt tells the screen reader of every name set, changed or not: a new game would flood it with a
// hundred names that did not change, and it would then drop what matters.
void nommeSiChange(QWidget* w, const QString& nom) {
    // A null control is passed over.
    if (w && w->accessibleName() != nom)
        w->setAccessibleName(nom);
}

const QString TimesNewRoman = QStringLiteral("Times New Roman");

// Measured with no width limit, so a long caption is not wrapped and its full width is compared
// with the room there is.
int largeurCaption(const QFont& police, const QString& caption) {
    return QFontMetrics(police)
        .boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, caption)
        .width();
}

// The champion caption's font: Times New Roman 19 whenever the caption fits in `place`
// pixels; otherwise the letters are narrowed (then made smaller, should the face not narrow)
// just enough for the whole caption to fit.
QFont policeChampion(const QString& caption, int place) {
    QFont police = vclFont(QStringLiteral("Times New Roman"), 19);
    // Tries 95, 90 and so on down to 60 percent, measuring before each step, so a caption that
    // already fits keeps the plain font.
    for (int etirement = 95; largeurCaption(police, caption) > place && etirement >= 60;
         etirement -= 5)
        police.setStretch(etirement);
    // Starts from the narrowest stretch tried, 60 percent, and goes from 18 down to 9. That is the
    // floor: a caption still too wide there is returned at 9.
    for (int taille = 18; largeurCaption(police, caption) > place && taille >= 9; --taille)
        police.setPixelSize(taille);
    return police;
}

} // namespace

VuePlateau::VuePlateau(QWidget& fenetre, const Plateau& plateau)
    : fenetre_(fenetre), plateau_(plateau) {
    // The four builders come first because montre and nomme dereference the controls they make.
    // montreTout already names what it shows; nommeTout adds the names that no Element carries,
    // such as the palette's.
    construitPlateau();
    construitPoints();
    construitPalette();
    construitComptes();
    montreTout();
    nommeTout();
}

// Both lookups are checked: row 0 becomes a huge unsigned index and throws std::out_of_range
// instead of reading outside the array.
Forme& VuePlateau::trou(PositionTrou p) const {
    return *trous_.at(std::size_t(p.ligne - 1)).at(std::size_t(p.colonne - 1));
}

// Compares addresses and never dereferences the control, so any pointer may be asked about. Null
// matches no hole once the board is built.
std::optional<PositionTrou> VuePlateau::positionDe(const QWidget* controle) const {
    for (int r = 1; r <= NbLignes; ++r)
        for (int c = 1; c <= NbColonnes; ++c)
            if (trous_[std::size_t(r - 1)][std::size_t(c - 1)] == controle)
                return PositionTrou{r, c};
    return std::nullopt;
}

// The result is empty when no suggestion source is set, when the source has nothing to give, or
// when the open row is 0, meaning none is open.
std::vector<PionVisible> VuePlateau::suggestionsVisibles() const {
    std::vector<PionVisible> pions;
    const auto suggestion = suggestion_ ? suggestion_() : std::nullopt;
    const int ligne = plateau_.ligneOuverte();
    if (!suggestion || ligne == 0)
        return pions;
    for (int c = 1; c <= suggestion->longueur; ++c) {
        const Forme& f = trou({ligne, c});
        // Silver is the colour of an empty hole, so a suggested peg disappears as soon as the
        // player fills its hole. isVisibleTo asks about the hole within the window, and so still
        // answers yes while the window itself is not shown.
        if (plateau_.trou(ligne, c).couleur != clSilver || !f.isVisibleTo(&fenetre_))
            continue;
        const QRect disque = boiteForme(GenreForme::Cercle, f.width(), f.height())
                                 .translated(f.mapTo(&fenetre_, QPoint(0, 0)));
        // The suggested pegs are palette indices stored from 0: column 3 takes pions[2].
        pions.push_back({disque, suggestion->pions[std::size_t(c - 1)]});
    }
    return pions;
}

// Refreshes the names alone, without touching colours or visibility. It suits a suggestion that
// comes or goes while the board stays the same, since nomme asks for the suggestion afresh at each
// call.
void VuePlateau::nommeLigne(int ligne) {
    for (int c = 1; c <= NbColonnes; ++c)
        nomme({Genre::Trou, ligne, c});
}

std::vector<PionVisible> VuePlateau::pionsVisibles() const {
    std::vector<PionVisible> pions;
    const auto ajoute = [&](const Forme& f, PegColor couleur) {
        // The peg's number is its colour's place in Palette. A colour that is not there gives no
        // disc.
        const auto it = std::find(Palette.begin(), Palette.end(), couleur);
        if (it == Palette.end() || !f.isVisibleTo(&fenetre_))
            return;
        // The disc is worked out from the control's own size, then moved by the control's origin
        // in the window. mapTo also crosses the group box that holds the palette pegs.
        const QRect disque = boiteForme(GenreForme::Cercle, f.width(), f.height())
                                 .translated(f.mapTo(&fenetre_, QPoint(0, 0)));
        pions.push_back({disque, int(it - Palette.begin())});
    };
    for (int r = 1; r <= NbLignes; ++r)
        for (int c = 1; c <= NbColonnes; ++c)
            ajoute(trou({r, c}), plateau_.trou(r, c).couleur);
    for (int k = 1; k <= NbColonnes; ++k)
        ajoute(*pionsCode_[std::size_t(k - 1)], plateau_.pionCode(k).couleur);
    for (std::size_t i = 0; i < couleurs_.size(); ++i)
        ajoute(*couleurs_[i], Palette[i]);
    return pions;
}

// The hole starts hidden and silver; montre then gives it the state of the board. Its object name
// joins row and column, so row 11, column 2 is "Shape112".
Forme* VuePlateau::creeTrou(int ligne, int colonne) {
    auto* t = new Forme(GenreForme::Cercle, fromBgr(clSilver), &fenetre_);
    t->setObjectName(QStringLiteral("Shape%1%2").arg(ligne).arg(colonne));
    t->setGeometry(QRect(d::positionTrou(ligne, colonne), d::TailleTrou));
    t->hide();
    trous_[std::size_t(ligne - 1)][std::size_t(colonne - 1)] = t;
    return t;
}

// Creation order matters here: Qt puts a later sibling above an earlier one. Each background is
// therefore made before the pegs that lie on it, and the code pegs before the question marks that
// cover them.
void VuePlateau::construitPlateau() {
    const int largeur = plateau_.largeurFonds();
    fondPions_ = new Forme(GenreForme::RectArrondi, fromBgr(clTeal), &fenetre_);
    fondPions_->setObjectName(QStringLiteral("FondPions"));
    fondPions_->setGeometry(QRect(d::PositionFondPions, QSize(largeur, d::HauteurFondPions)));

    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= NbColonnes; ++c)
            creeTrou(r, c);

    shapeFond_ = new Forme(GenreForme::RectArrondi, fromBgr(clTeal), &fenetre_);
    shapeFond_->setObjectName(QStringLiteral("ShapeFond"));
    shapeFond_->setGeometry(QRect(d::PositionShapeFond, QSize(largeur, d::HauteurShapeFond)));

    for (int k = 1; k <= NbColonnes; ++k) {
        auto* pion = new Forme(GenreForme::Cercle, fromBgr(clMaroon), &fenetre_);
        pion->setObjectName(QStringLiteral("Shape%1").arg(k));
        pion->setGeometry(QRect(d::positionPionCode(k), d::TaillePionCode));
        pion->hide();
        pionsCode_[std::size_t(k - 1)] = pion;
    }
    for (int k = 1; k <= NbColonnes; ++k) {
        auto* cache = new Etiquette(QStringLiteral("?"), vclFont(TimesNewRoman, 24, true),
                                    fromBgr(clRed), &fenetre_);
        cache->setObjectName(QStringLiteral("Lab%1").arg(k));
        cache->setGeometry(QRect(d::positionCache(k), d::TailleCache));
        // A starting state only: montreTout sets it again from cacheVisible before the constructor
        // ends.
        cache->setVisible(k <= 5);
        caches_[std::size_t(k - 1)] = cache;
    }

    // Made after the code's background, so these holes lie above it where the two overlap.
    for (int r = 11; r <= NbLignes; ++r)
        for (int c = 1; c <= NbColonnes; ++c)
            creeTrou(r, c);

    image_ = new ImageTitre(&fenetre_);
    auto* image = image_;
    image->setObjectName(QStringLiteral("Image1"));
    const QPixmap titre = image->pixmap();
    // The picture's own size is used when it has loaded; a null pixmap leaves the designed size,
    // so the layout holds without it.
    image->setGeometry(
        QRect(d::Image1.topLeft(), titre.isNull() ? d::Image1.size() : titre.size()));

    labChampion_ = new DRLabel(&fenetre_);
    labChampion_->setObjectName(QStringLiteral("LabChampion"));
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
    // The caption goes in before the geometry: the label sizes itself to its caption, and the
    // other order would lose the designed size.
    labChampion_->setCaption(QString::fromStdString(plateau_.champion()));
    // The size it was designed at; it sizes itself to each later caption.
    labChampion_->setGeometry(d::LabChampion);
}

void VuePlateau::construitPoints() {
    // Kept as a member because nomme puts the record's name on this box.
    auto* groupe = groupePoints_ =
        new BoiteGroupe(QStringLiteral("Points"), vclFont(TimesNewRoman, 13, true),
                        fromBgr(clWhite), fromBgr(clMaroon), &fenetre_);
    groupe->setObjectName(QStringLiteral("GroupBox2"));
    groupe->setGeometry(d::GroupBox2);
    for (int r = 1; r <= NbLignes; ++r) {
        // The label's text, object name and place come from the points the row is worth, but
        // points_ is indexed by row.
        const int p = PointsALaLigne(r);
        auto* label =
            new Etiquette(QString::number(p), vclFont(TimesNewRoman, 19), fromBgr(clWhite), groupe);
        label->setObjectName(QStringLiteral("LabPts%1").arg(p));
        label->setGeometry(QRect(d::positionPoints(p), d::taillePoints(p)));
        points_[std::size_t(r - 1)] = label;
    }
}

void VuePlateau::construitPalette() {
    auto* groupe =
        new BoiteGroupe(QStringLiteral(" Choix des couleurs "), vclFont(TimesNewRoman, 15, true),
                        fromBgr(clWhite), fromBgr(clMaroon), &fenetre_);
    groupe->setObjectName(QStringLiteral("GroupBox1"));
    groupe->setGeometry(d::GroupBox1);
    for (int k = 1; k <= NbColonnes; ++k) {
        // The peg carries the palette index, from 0, while its object name counts from 1: "Coul1"
        // holds index 0.
        auto* pion = new PionPalette(k - 1, groupe);
        pion->setObjectName(QStringLiteral("Coul%1").arg(k));
        pion->setGeometry(QRect(d::positionPionPalette(k), d::TaillePionPalette));
        couleurs_[std::size_t(k - 1)] = pion;
    }
}

// Coordinates are relative to the group box, and both boxes use the same yCompte for a row. The
// label stays hidden until montre finds the count visible.
Etiquette* VuePlateau::creeCompte(BoiteGroupe* groupe, const QString& prefixe, int ligne, int x,
                                  const QColor& couleur) {
    auto* label = new Etiquette(QStringLiteral("0"), vclFont(TimesNewRoman, 21), couleur, groupe);
    label->setObjectName(prefixe + QString::number(ligne));
    label->setGeometry(QRect(QPoint(x, d::yCompte(ligne)), d::TailleCompte));
    label->hide();
    return label;
}

// The well placed count comes first, then the misplaced one, both in window coordinates. A hidden
// label keeps its geometry, so a row whose counts are not shown yet still has its places.
std::array<QRect, 2> VuePlateau::placesComptes(int ligne) const {
    const auto place = [&](const Etiquette* e) {
        return QRect(e->mapTo(&fenetre_, QPoint(0, 0)), e->size());
    };
    const auto i = std::size_t(ligne - 1);
    return {place(bienPlaces_.at(i)), place(malPlaces_.at(i))};
}

void VuePlateau::construitComptes() {
    auto* places =
        new BoiteGroupe(QStringLiteral(" Bien placés "), vclFont(TimesNewRoman, 15, true),
                        fromBgr(clLime), fromBgr(clMaroon), &fenetre_);
    places->setObjectName(QStringLiteral("GroupPlaces"));
    places->setGeometry(d::GroupPlaces);
    auto* couleurs =
        new BoiteGroupe(QStringLiteral(" Mal placés"), vclFont(TimesNewRoman, 15, true),
                        fromBgr(clYellow), fromBgr(clMaroon), &fenetre_);
    couleurs->setObjectName(QStringLiteral("GroupCouleurs"));
    couleurs->setGeometry(d::GroupCouleurs);
    for (int r = 1; r <= NbLignes; ++r) {
        bienPlaces_[std::size_t(r - 1)] =
            creeCompte(places, QStringLiteral("BP"), r, d::XBienPlaces, fromBgr(clLime));
        malPlaces_[std::size_t(r - 1)] =
            creeCompte(couleurs, QStringLiteral("MP"), r, d::XMalPlaces, fromBgr(clYellow));
    }
}

// The room runs from the label's left edge to the right edge of the client area. The font is
// worked out from full size each time, so a short caption after a long one gets its normal letters
// back.
void VuePlateau::montreChampion(const QString& caption) {
    labChampion_->setCaption(caption);
    // Changed only when needed: the label keeps its designed size until its caption changes.
    const QFont police =
        policeChampion(caption, disposition::TailleClient.width() - labChampion_->x());
    if (police != labChampion_->font())
        labChampion_->setFont(police);
}

void VuePlateau::montre(const Element& e) {
    const Plateau& p = plateau_;
    // An Element may leave a coordinate at 0, as {Genre::PionCode, 0, k} does. The index then
    // wraps to a huge value, which does no harm because that case does not use it; a bad index
    // that is used throws from at().
    const auto ligne = std::size_t(e.ligne - 1);
    const auto colonne = std::size_t(e.colonne - 1);
    switch (e.genre) {
    case Genre::Trou: {
        const Trou& t = p.trou(e.ligne, e.colonne);
        Forme* f = trous_.at(ligne).at(colonne);
        f->setCouleur(fromBgr(t.couleur));
        f->setEnabled(t.actif);
        f->setVisible(t.visible);
        break;
    }
    case Genre::PionCode: {
        const PionCode& pc = p.pionCode(e.colonne);
        Forme* f = pionsCode_.at(colonne);
        f->setCouleur(fromBgr(pc.couleur));
        f->setVisible(pc.visible);
        break;
    }
    case Genre::Cache:
        caches_.at(colonne)->setVisible(p.cacheVisible(e.colonne));
        break;
    case Genre::BienPlace: {
        const Compteur& c = p.bienPlaces(e.ligne);
        bienPlaces_.at(ligne)->setCaption(QString::number(c.nombre));
        bienPlaces_.at(ligne)->setVisible(c.visible);
        break;
    }
    case Genre::MalPlace: {
        const Compteur& c = p.malPlaces(e.ligne);
        malPlaces_.at(ligne)->setCaption(QString::number(c.nombre));
        malPlaces_.at(ligne)->setVisible(c.visible);
        break;
    }
    case Genre::Points:
        points_.at(ligne)->setCouleur(fromBgr(p.couleurPoints(PointsALaLigne(e.ligne))));
        break;
    case Genre::Champion:
        montreChampion(QString::fromStdString(p.champion()));
        break;
    case Genre::Fonds:
        // Only the width follows the board; the height stays as built.
        fondPions_->resize(p.largeurFonds(), fondPions_->height());
        shapeFond_->resize(p.largeurFonds(), shapeFond_->height());
        break;
    }
    // Last, and for every kind, so a caller of montre has no name to refresh itself.
    nomme(e);
}

// Some names are asked for several times here, as one code peg renames them all; nommeSiChange
// keeps the repeats silent.
void VuePlateau::montreTout() {
    for (int r = 1; r <= NbLignes; ++r) {
        for (int c = 1; c <= NbColonnes; ++c)
            montre({Genre::Trou, r, c});
        montre({Genre::BienPlace, r});
        montre({Genre::MalPlace, r});
        montre({Genre::Points, r});
    }
    for (int k = 1; k <= NbColonnes; ++k) {
        montre({Genre::PionCode, 0, k});
        montre({Genre::Cache, 0, k});
    }
    montre({Genre::Champion});
    montre({Genre::Fonds});
}

void VuePlateau::nomme(const Element& e) {
    const Plateau& p = plateau_;
    switch (e.genre) {
    case Genre::Trou: {
        const PegColor couleur = p.trou(e.ligne, e.colonne).couleur;
        QString nom = nomTrou(e.ligne, e.colonne, couleur);
        // The suggestion is spoken only for an empty hole of the open row within the suggestion's
        // length: with a length of 4, column 5 keeps its plain name. When no row is open,
        // ligneOuverte gives 0 and no row matches.
        if (couleur == clSilver && e.ligne == p.ligneOuverte())
            if (const auto s = suggestion_ ? suggestion_() : std::nullopt;
                s && e.colonne <= s->longueur)
                nom += QStringLiteral(", suggestion : ") +
                       nomCouleur(Palette.at(s->pions[std::size_t(e.colonne - 1)]));
        nommeSiChange(&trou({e.ligne, e.colonne}), nom);
        break;
    }
    case Genre::BienPlace:
    case Genre::MalPlace: {
        // Both labels of the row get the same name holding both numbers, so a reader landing on
        // either hears the whole score, and a change in one count must rename both.
        const QString nom =
            nomComptes(e.ligne, p.bienPlaces(e.ligne).nombre, p.malPlaces(e.ligne).nombre);
        nommeSiChange(bienPlaces_.at(std::size_t(e.ligne - 1)), nom);
        nommeSiChange(malPlaces_.at(std::size_t(e.ligne - 1)), nom);
        break;
    }
    case Genre::PionCode:
    case Genre::Cache: {
        nommeSiChange(shapeFond_, nomCode(p));
        for (int k = 1; k <= NbColonnes; ++k) {
            // A hidden peg is named as hidden, without its colour, so the accessible name does not
            // give the code away.
            const bool vu = p.pionCode(k).visible;
            nommeSiChange(
                pionsCode_[std::size_t(k - 1)],
                QStringLiteral("Code, pion %1 : %2")
                    .arg(k)
                    .arg(vu ? nomCouleur(p.pionCode(k).couleur) : QStringLiteral("caché")));
        }
        break;
    }
    case Genre::Points:
        nommeSiChange(points_.at(std::size_t(e.ligne - 1)),
                      nomPoints(e.ligne, p.couleurPoints(PointsALaLigne(e.ligne)) == clRed));
        // The box's name is drawn from the whole board, so it is refreshed both here and when the
        // champion changes.
        nommeSiChange(groupePoints_, nomRecord(p));
        break;
    case Genre::Champion:
        nommeSiChange(labChampion_, nomChampion(p));
        nommeSiChange(groupePoints_, nomRecord(p));
        break;
    case Genre::Fonds:
        break;
    }
}

void VuePlateau::nommeTout() {
    for (int r = 1; r <= NbLignes; ++r) {
        for (int c = 1; c <= NbColonnes; ++c)
            nomme({Genre::Trou, r, c});
        nomme({Genre::BienPlace, r});
        nomme({Genre::Points, r});
    }
    nomme({Genre::Champion});
    // One call is enough for the whole code: nomme goes through all its pegs whatever the column
    // given.
    nomme({Genre::PionCode, 0, 1});
    for (int k = 1; k <= NbColonnes; ++k) {
        // These names do not depend on the state of the game, so they are set here and montre
        // leaves them alone.
        nommeSiChange(couleurs_[std::size_t(k - 1)], nomPionPalette(k - 1));
        // The red question marks over the code.
        nommeSiChange(caches_[std::size_t(k - 1)], QStringLiteral("Pion %1 caché").arg(k));
    }
    nommeSiChange(fondPions_, QStringLiteral("Plateau"));
    nommeSiChange(image_, QStringLiteral("Tavrel"));
}

} // namespace tavrel
