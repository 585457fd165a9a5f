// The window shows the board state: each change reaches the one control of the same name.
#include "ClavierTavrel.h"
#include "ColorButton.h"
#include "DRLabel.h"
#include "Disposition.h"
#include "Etiquette.h"
#include "Fonts.h"
#include "Forme.h"
#include "SystemColors.h"
#include "Tavrel.h"

#include <QFontMetrics>

namespace tavrel {

namespace {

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
    for (int etirement = 95; largeurCaption(police, caption) > place && etirement >= 60;
         etirement -= 5)
        police.setStretch(etirement);
    for (int taille = 18; largeurCaption(police, caption) > place && taille >= 9; --taille)
        police.setPixelSize(taille);
    return police;
}

} // namespace

void TTavrel::montreChampion(const QString& caption) {
    labChampion_->setCaption(caption);
    // Changed only when needed: the label keeps its designed size until its caption changes.
    const QFont police =
        policeChampion(caption, disposition::TailleClient.width() - labChampion_->x());
    if (police != labChampion_->font())
        labChampion_->setFont(police);
}

void TTavrel::montre(const Element& e) {
    const Plateau& p = jeu_.plateau();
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
        bienPlaces_.at(ligne)->setCaption(QString::fromStdString(c.caption));
        bienPlaces_.at(ligne)->setVisible(c.visible);
        break;
    }
    case Genre::MalPlace: {
        const Compteur& c = p.malPlaces(e.ligne);
        malPlaces_.at(ligne)->setCaption(QString::fromStdString(c.caption));
        malPlaces_.at(ligne)->setVisible(c.visible);
        break;
    }
    case Genre::Points:
        points_.at(ligne)->setCouleur(fromBgr(p.couleurPoints((13 - e.ligne) * 10)));
        break;
    case Genre::Champion:
        montreChampion(QString::fromStdString(p.champion()));
        break;
    case Genre::Fonds:
        fondPions_->resize(p.largeurFonds(), fondPions_->height());
        shapeFond_->resize(p.largeurFonds(), shapeFond_->height());
        break;
    }
    if (clavier_)
        clavier_->montre(e);
}

void TTavrel::montreTout() {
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

} // namespace tavrel
