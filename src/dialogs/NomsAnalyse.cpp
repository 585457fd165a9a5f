/*
 * Turns an analysed game into French sentences, from the name of a row of pegs up to the summary
 * of the whole game. The wording of counts comes from shared helpers, and the texts are assembled
 * here with no state kept between calls.
 */
#include "NomsAnalyse.h"

namespace tavrel {

namespace {

QString nomSolveur(const LigneAnalysee& ligne) {
    if (!ligne.solveur)
        return QStringLiteral("le solveur n'avait rien à proposer");
    const Proposition& s = *ligne.solveur;
    // A sure win needs both conditions: a worst remainder of 0 on a row that is not possible still
    // reads "(au pire 0)".
    const QString fin = s.pireReste == 0 && s.possible
                            ? QStringLiteral("(gagnant à coup sûr)")
                            : QStringLiteral("(au pire %1)").arg(nombreFrancais(s.pireReste));
    return QStringLiteral("le solveur aurait joué %1 %2").arg(nomPions(s.rangee), fin);
}

} // namespace

QString nomPions(const Combinaison& c) {
    return texteQt(pionsEcrits(c));
}

QString nomCodeAnalyse(const Combinaison& code) {
    return QStringLiteral("Code : ") + nomPions(code);
}

// The six texts go to a single arg call, which replaces the markers in one pass, so nothing inside
// an inserted text is taken for a marker. The solver's move is added only when `finie` is set.
QString nomLigneAnalysee(int numero, const LigneAnalysee& ligne, bool finie) {
    const Comptage& c = ligne.essai.comptage;
    QString nom =
        QStringLiteral("Rangée %1 : %2 ; %3 ; %4 avant, %5 après ; %6")
            .arg(QString::number(numero), nomPions(ligne.essai.rangee),
                 texteQt(comptesEcrits(c.bienPlaces, c.malPlaces, ", ")),
                 texteQt(codesPossiblesEcrits(ligne.possiblesAvant)),
                 nombreFrancais(ligne.possiblesApres),
                 ligne.coherente ? QStringLiteral("cohérente") : QStringLiteral("incohérente"));
    if (finie)
        nom += QStringLiteral(" ; ") + nomSolveur(ligne);
    return nom;
}

QString resumeAnalyse(const AnalyseDePartie& analyse) {
    if (!analyse.finie) {
        if (analyse.lignes.empty())
            return QStringLiteral("Partie en cours, aucune rangée jouée\u00A0: %1.")
                .arg(texteQt(codesPossiblesEcrits(analyse.possiblesRestants)));
        return QStringLiteral("Partie en cours\u00A0: il reste %1.")
            .arg(texteQt(codesPossiblesEcrits(analyse.possiblesRestants)));
    }
    // A finished game counts as won when its last row equals the code. Without a code or without a
    // row it is worded as lost, and the order of the tests keeps back() and the dereference from
    // running on nothing.
    const bool gagnee = analyse.code && !analyse.lignes.empty() &&
                        analyse.lignes.back().essai.rangee == *analyse.code;
    const QString rangees = texteQt(rangeesEcrites(int(analyse.lignes.size())));
    return gagnee ? QStringLiteral("Partie gagnée en %1.").arg(rangees)
                  : QStringLiteral("Partie perdue après %1.").arg(rangees);
}

} // namespace tavrel
