/*
 * Turns the board's state into short French phrases: holes, palette colours, counts, points,
 * record, champion and code. Colour, count and point wording comes from the shared text helpers,
 * converted by texteQt; the functions here add labels, numbering and a wording for empty cases.
 * Record and champion are read back from what the Plateau displays, and nothing is cached, so a
 * phrase describes the board only as it was when asked for.
 */
#include "NomsAccessibles.h"

#include "Initiales.h"
#include "TexteQt.h"

#include <QStringList>

namespace tavrel {

namespace {

// The caption's prefix; what follows it is the champion's name.
const QString PrefixeChampion = QStringLiteral("CHAMPION EN TITRE: ");

QString nomDuChampion(const Plateau& p) {
    QString caption = QString::fromStdString(p.champion());
    // A caption without the prefix is kept whole; the prefix alone leaves an empty name, which
    // callers test for.
    if (caption.startsWith(PrefixeChampion))
        caption.remove(0, PrefixeChampion.size());
    return caption.trimmed();
}

// The points shown in red, if any: the record of the level in play.
int pointsRecord(const Plateau& p) {
    // The lowest red value wins; 0 can mean "none" because the scale starts at 10.
    for (int points = 10; points <= 120; points += 10)
        if (p.couleurPoints(points) == clRed)
            return points;
    return 0;
}

} // namespace

QString nomCouleur(PegColor c) {
    return texteQt(couleurEcrite(c));
}

QString nomTrou(int ligne, int colonne, PegColor c) {
    const QString couleur = nomCouleur(c);
    return QStringLiteral("Rangée %1, trou %2 : %3")
        .arg(ligne)
        .arg(colonne)
        .arg(couleur.isEmpty() ? QStringLiteral("vide") : couleur);
}

QString nomPionPalette(int index) {
    // The index counts from 0 but the key shown from 1: index 4 gives "touche 5 ou M".
    // Initiales.at throws beyond the six colours.
    QString couleur = texteQt(couleurNumeroEcrite(std::size_t(index)));
    couleur[0] = couleur[0].toUpper();
    return QStringLiteral("%1, touche %2 ou %3")
        .arg(couleur)
        .arg(index + 1)
        .arg(QChar(Initiales.at(std::size_t(index))));
}

QString nomComptes(int ligne, int bienPlaces, int malPlaces) {
    return QStringLiteral("Rangée %1 : %2")
        .arg(ligne)
        .arg(texteQt(comptesEcrits(bienPlaces, malPlaces, ", ")));
}

QString nomPoints(int ligne, bool record) {
    return QStringLiteral("Rangée %1 : %2%3")
        .arg(ligne)
        .arg(texteQt(pointsEcrits(PointsALaLigne(ligne))),
             record ? QStringLiteral(", record") : QString());
}

QString nomRecord(const Plateau& p) {
    const int points = pointsRecord(p);
    const QString champion = nomDuChampion(p);
    QString nom = points ? QStringLiteral("Record : ") + texteQt(pointsEcrits(points))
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
    return QStringLiteral("Code : ") + texteQt(pionsEcrits(code));
}

QString nomCode(const Plateau& p) {
    QStringList couleurs;
    // Pegs still hidden are skipped, so a partly shown code names only its visible colours.
    for (int k = 1; k <= NbColonnes; ++k)
        if (p.pionCode(k).visible)
            couleurs << nomCouleur(p.pionCode(k).couleur);
    return couleurs.isEmpty() ? QStringLiteral("Code caché")
                              : QStringLiteral("Code : ") + couleurs.join(QStringLiteral(", "));
}

} // namespace tavrel
