#include "NomsAnalyse.h"

#include "Couleurs.h"
#include "NomsAccessibles.h"

#include <QStringList>

namespace tavrel {

namespace {

// French: 0 and 1 take the singular.
QString accorde(std::size_t n, const char* singulier, const char* pluriel) {
    return nombreFrancais(n) + u' ' + QString::fromUtf8(n >= 2 ? pluriel : singulier);
}

QString nomSolveur(const LigneAnalysee& ligne) {
    if (!ligne.solveur)
        return QStringLiteral("le solveur n'avait rien à proposer");
    const Proposition& s = *ligne.solveur;
    const QString fin = s.pireReste == 0 && s.possible
                            ? QStringLiteral("(gagnant à coup sûr)")
                            : QStringLiteral("(au pire %1)").arg(nombreFrancais(s.pireReste));
    return QStringLiteral("le solveur aurait joué %1 %2").arg(nomPions(s.rangee), fin);
}

} // namespace

QString nomPions(const Combinaison& c) {
    QStringList noms;
    for (int k = 0; k < c.longueur; ++k)
        noms << nomCouleur(Palette.at(c.pions[std::size_t(k)]));
    return noms.join(QStringLiteral(", "));
}

QString nomCodeAnalyse(const Combinaison& code) {
    return QStringLiteral("Code : ") + nomPions(code);
}

QString nomLigneAnalysee(int numero, const LigneAnalysee& ligne, bool finie) {
    const Comptage& c = ligne.essai.comptage;
    QString nom =
        QStringLiteral("Rangée %1 : %2 ; %3, %4 ; %5 avant, %6 après ; %7")
            .arg(QString::number(numero), nomPions(ligne.essai.rangee),
                 accorde(std::size_t(c.bienPlaces), "bien placé", "bien placés"),
                 accorde(std::size_t(c.malPlaces), "mal placé", "mal placés"),
                 accorde(ligne.possiblesAvant, "code possible", "codes possibles"),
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
                .arg(accorde(analyse.possiblesRestants, "code possible", "codes possibles"));
        return QStringLiteral("Partie en cours\u00A0: il reste %1.")
            .arg(accorde(analyse.possiblesRestants, "code possible", "codes possibles"));
    }
    const bool gagnee = analyse.code && !analyse.lignes.empty() &&
                        analyse.lignes.back().essai.rangee == *analyse.code;
    const auto n = analyse.lignes.size();
    return gagnee ? QStringLiteral("Partie gagnée en %1.").arg(accorde(n, "rangée", "rangées"))
                  : QStringLiteral("Partie perdue après %1.").arg(accorde(n, "rangée", "rangées"));
}

} // namespace tavrel
