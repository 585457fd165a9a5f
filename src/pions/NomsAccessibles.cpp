#include "NomsAccessibles.h"

#include "Initiales.h"

#include <QStringList>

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
        .arg(PointsALaLigne(ligne))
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

QString nomCode(const Combinaison& code) {
    QStringList couleurs;
    for (int k = 0; k < code.longueur; ++k)
        couleurs << nomCouleur(Palette.at(code.pions[std::size_t(k)]));
    return QStringLiteral("Code : ") + couleurs.join(QStringLiteral(", "));
}

QString nomCode(const Plateau& p) {
    QStringList couleurs;
    for (int k = 1; k <= NbColonnes; ++k)
        if (p.pionCode(k).visible)
            couleurs << nomCouleur(p.pionCode(k).couleur);
    return couleurs.isEmpty() ? QStringLiteral("Code caché")
                              : QStringLiteral("Code : ") + couleurs.join(QStringLiteral(", "));
}

} // namespace tavrel
