#include "NomsAccessibles.h"

#include "Initiales.h"

#include <QWidget>

#include <array>

namespace tavrel {

namespace {

const std::array<const char*, 6> NomsCouleurs{"blanc", "jaune",       "vert",
                                              "rouge", "bleu marine", "noir"};

QString compte(const std::string& n, const char* singulier, const char* pluriel) {
    const QString nombre = QString::fromStdString(n);
    // French: 0 and 1 take the singular.
    return nombre + u' ' + QString::fromUtf8(nombre.toInt() >= 2 ? pluriel : singulier);
}

void nomme(QWidget& fenetre, const QString& objet, const QString& nom) {
    // Qt tells the screen reader of every name set, changed or not: a new game would flood it
    // with a hundred names that did not change, and it would then drop what matters.
    auto* w = fenetre.findChild<QWidget*>(objet);
    if (w && w->accessibleName() != nom)
        w->setAccessibleName(nom);
}

// The caption's prefix; what follows it is the champion's name.
const QString PrefixeChampion = QStringLiteral("CHAMPION EN TITRE: ");

QString nomDuChampion(const Plateau& p) {
    QString caption = QString::fromStdString(p.champion());
    if (caption.startsWith(PrefixeChampion))
        caption.remove(0, PrefixeChampion.size());
    return caption.trimmed();
}

// The points shown in red, if any: the record of the level in play.
int pointsRecord(const Plateau& p) {
    for (int points = 10; points <= 120; points += 10)
        if (p.couleurPoints(points) == clRed)
            return points;
    return 0;
}

} // namespace

QString nomCouleur(PegColor c) {
    for (std::size_t i = 0; i < Palette.size(); ++i)
        if (Palette[i] == c)
            return QString::fromUtf8(NomsCouleurs[i]);
    return {};
}

QString nomTrou(int ligne, int colonne, PegColor c) {
    const QString couleur = nomCouleur(c);
    return QStringLiteral("Rangée %1, trou %2 : %3")
        .arg(ligne)
        .arg(colonne)
        .arg(couleur.isEmpty() ? QStringLiteral("vide") : couleur);
}

QString nomPionPalette(int index) {
    QString couleur = QString::fromUtf8(NomsCouleurs.at(std::size_t(index)));
    couleur[0] = couleur[0].toUpper();
    return QStringLiteral("%1, touche %2 ou %3")
        .arg(couleur)
        .arg(index + 1)
        .arg(QChar(Initiales.at(std::size_t(index))));
}

QString nomComptes(int ligne, const std::string& bienPlaces, const std::string& malPlaces) {
    return QStringLiteral("Rangée %1 : %2, %3")
        .arg(ligne)
        .arg(compte(bienPlaces, "bien placé", "bien placés"),
             compte(malPlaces, "mal placé", "mal placés"));
}

QString nomPoints(int ligne, bool record) {
    return QStringLiteral("Rangée %1 : %2 points%3")
        .arg(ligne)
        .arg((13 - ligne) * 10)
        .arg(record ? QStringLiteral(", record") : QString());
}

QString nomRecord(const Plateau& p) {
    const int points = pointsRecord(p);
    const QString champion = nomDuChampion(p);
    QString nom = points ? QStringLiteral("Record : %1 points").arg(points)
                         : QStringLiteral("Record : aucun");
    if (!champion.isEmpty())
        nom += QStringLiteral(", ") + champion;
    return nom;
}

QString nomChampion(const Plateau& p) {
    const QString champion = nomDuChampion(p);
    return QStringLiteral("Champion en titre : ") +
           (champion.isEmpty() ? QStringLiteral("aucun") : champion);
}

QString nomCode(const Plateau& p) {
    QStringList couleurs;
    for (int k = 1; k <= NbColonnes; ++k)
        if (p.pionCode(k).visible)
            couleurs << nomCouleur(p.pionCode(k).couleur);
    return couleurs.isEmpty() ? QStringLiteral("Code caché")
                              : QStringLiteral("Code : ") + couleurs.join(QStringLiteral(", "));
}

void nommeElement(QWidget& fenetre, const Plateau& p, const Element& e) {
    switch (e.genre) {
    case Genre::Trou:
        nomme(fenetre, QStringLiteral("Shape%1%2").arg(e.ligne).arg(e.colonne),
              nomTrou(e.ligne, e.colonne, p.trou(e.ligne, e.colonne).couleur));
        break;
    case Genre::BienPlace:
    case Genre::MalPlace: {
        const QString nom =
            nomComptes(e.ligne, p.bienPlaces(e.ligne).caption, p.malPlaces(e.ligne).caption);
        nomme(fenetre, QStringLiteral("BP%1").arg(e.ligne), nom);
        nomme(fenetre, QStringLiteral("MP%1").arg(e.ligne), nom);
        break;
    }
    case Genre::PionCode:
    case Genre::Cache: {
        const QString code = nomCode(p);
        nomme(fenetre, QStringLiteral("ShapeFond"), code);
        for (int k = 1; k <= NbColonnes; ++k) {
            const bool vu = p.pionCode(k).visible;
            nomme(fenetre, QStringLiteral("Shape%1").arg(k),
                  QStringLiteral("Code, pion %1 : %2")
                      .arg(k)
                      .arg(vu ? nomCouleur(p.pionCode(k).couleur) : QStringLiteral("caché")));
        }
        break;
    }
    case Genre::Points:
        nomme(fenetre, QStringLiteral("LabPts%1").arg((13 - e.ligne) * 10),
              nomPoints(e.ligne, p.couleurPoints((13 - e.ligne) * 10) == clRed));
        nomme(fenetre, QStringLiteral("GroupBox2"), nomRecord(p));
        break;
    case Genre::Champion:
        nomme(fenetre, QStringLiteral("LabChampion"), nomChampion(p));
        nomme(fenetre, QStringLiteral("GroupBox2"), nomRecord(p));
        break;
    case Genre::Fonds:
        break;
    }
}

void nommeTout(QWidget& fenetre, const Plateau& p) {
    for (int r = 1; r <= NbLignes; ++r) {
        for (int c = 1; c <= NbColonnes; ++c)
            nommeElement(fenetre, p, {Genre::Trou, r, c});
        nommeElement(fenetre, p, {Genre::BienPlace, r});
        nommeElement(fenetre, p, {Genre::Points, r});
    }
    nommeElement(fenetre, p, {Genre::Champion});
    nommeElement(fenetre, p, {Genre::PionCode, 0, 1});
    for (int k = 1; k <= NbColonnes; ++k) {
        nomme(fenetre, QStringLiteral("Coul%1").arg(k), nomPionPalette(k - 1));
        // The red question marks over the code.
        nomme(fenetre, QStringLiteral("Lab%1").arg(k), QStringLiteral("Pion %1 caché").arg(k));
    }
    nomme(fenetre, QStringLiteral("FondPions"), QStringLiteral("Plateau"));
    nomme(fenetre, QStringLiteral("Image1"), QStringLiteral("Tavrel"));
}

} // namespace tavrel
