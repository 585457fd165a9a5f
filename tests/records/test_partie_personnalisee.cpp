// A game of a form of the player's own kept in TAVREL.INI like any other: written at every form,
// read back equal, taken back and resumed by a later run with its form, and a section that is
// damaged or not a game the rules could have left at its form ignored.
#include "Banc.h"
#include "CodesALaMain.h"
#include "DossierRecords.h"
#include "FichierPartie.h"
#include "FormesDePartie.h"
#include "NumeroPartie.h"
#include "ProfilIni.h"

#include <functional>
#include <string>

namespace tavrel::test {
namespace {

std::string nomDe(const MesuresForme& m) {
    return std::to_string(m.longueur) + " pegs, " + std::to_string(m.couleurs) + " colours, " +
           std::to_string(m.lignes) + " rows" + (m.repetitions ? "" : ", no repeats");
}

const MesuresForme Formes[] = {
    {2, 2, 6, true},   {3, 7, 8, false}, {5, 8, 12, true}, {6, 8, 10, true},
    {4, 6, 12, false}, {4, 6, 6, true},  {6, 8, 12, true},
};

// A row that is never the code: without repeats its first two pegs swapped (their colours
// differ), with repeats its first peg the next colour.
Rangee jamaisLeCode(const Rangee& code, const FormePartie& f) {
    Rangee r = code;
    if (f.repetitions)
        r[0] = (code[0] + 1) % f.couleurs;
    else
        std::swap(r[0], r[1]);
    return r;
}

QByteArray sectionDe(const PartieGardee& p) {
    ProfilIni profil;
    ecritPartie(profil, p);
    return profil.octets();
}

class PartiePersonnaliseeTest : public DossierRecords {};

TEST_F(PartiePersonnaliseeTest, AGameOfEachFormIsWrittenReadBackEqualAndResumedAfterARestart) {
    for (const MesuresForme& m : Formes) {
        SCOPED_TRACE(nomDe(m));
        const FormePartie& f = FormePersonnalisee(m);
        Banc b;
        b.jeu.JoueForme(f);
        const Rangee code = b.code();
        // Every row but two scored, never the code; then the form's last colour in the open row.
        const int notees = f.lignes - 2;
        for (int ligne = 1; ligne <= notees; ++ligne)
            b.joue(ligne, jamaisLeCode(code, f));
        const int ouverte = notees + 1;
        b.jeu.Depose(ouverte, f.longueur, f.couleurs - 1);
        b.jeu.montreAnneau(f.longueur);
        const auto enCours = b.jeu.partieEnCours();
        ASSERT_TRUE(enCours);
        EXPECT_EQ(enCours->niveau, "PERSONNALISEE");
        EXPECT_EQ(enCours->mesures, m);
        EXPECT_EQ(enCours->ouverte[static_cast<std::size_t>(f.longueur - 1)], f.couleurs - 1);
        ASSERT_TRUE(PartieCoherente(*enCours));

        // Taken back in the same run, with its form.
        b.jeu.BtNormalClick();
        ASSERT_TRUE(b.jeu.ReprendPartie());
        EXPECT_EQ(&b.jeu.forme(), &f);
        EXPECT_EQ(b.jeu.partieEnCours(), enCours);
        b.verifie("the game taken back");

        // Written, read back equal, and its section says its form by its four numbers.
        ASSERT_TRUE(FichierPartie(chemin()).sauve(enCours));
        const auto lue = FichierPartie(chemin()).charge();
        ASSERT_TRUE(lue);
        EXPECT_EQ(*lue, *enCours);
        const auto section = entreesDe(contenu(), SectionPartie);
        ASSERT_GE(section.size(), 4u);
        EXPECT_EQ(section[1], (Entree{SectionPartie, "Niveau", "PERSONNALISEE"}));
        EXPECT_EQ(section[2],
                  (Entree{SectionPartie, "Forme",
                          std::to_string(m.longueur) + ' ' + std::to_string(m.couleurs) + ' ' +
                              std::to_string(m.lignes) + (m.repetitions ? " 1" : " 0")}));

        // A later run, at a level, resumes it as it was and plays it to a win.
        Banc apres;
        apres.jeu.BtNormalClick();
        ASSERT_TRUE(apres.jeu.setPartieGardee(lue));
        ASSERT_TRUE(apres.jeu.ReprendPartie());
        apres.verifie("the game resumed");
        const Plateau& p = apres.jeu.plateau();
        EXPECT_EQ(apres.jeu.Niveau, "PERSONNALISEE");
        EXPECT_EQ(&apres.jeu.forme(), &f);
        EXPECT_EQ(p.largeurFonds(), f.largeurFonds);
        EXPECT_EQ(apres.jeu.essais(), b.jeu.essais());
        EXPECT_EQ(apres.jeu.anneau(), f.longueur);
        EXPECT_EQ(p.ligneOuverte(), ouverte);
        for (int k = 1; k <= NbColonnes; ++k) {
            EXPECT_EQ(p.cacheVisible(k), k <= f.longueur) << "cover " << k;
            EXPECT_EQ(p.trou(ouverte, k).visible, k <= f.longueur) << "hole " << k;
        }
        EXPECT_EQ(p.trou(ouverte, f.longueur).couleur,
                  PaletteComplete[static_cast<std::size_t>(f.couleurs - 1)]);
        for (int ligne = 1; ligne <= notees; ++ligne) {
            EXPECT_TRUE(p.bienPlaces(ligne).visible) << "row " << ligne;
            EXPECT_EQ(p.bienPlaces(ligne).nombre, b.jeu.plateau().bienPlaces(ligne).nombre);
            EXPECT_EQ(p.malPlaces(ligne).nombre, b.jeu.plateau().malPlaces(ligne).nombre);
        }
        EXPECT_EQ(apres.code(), code);
        apres.jeu.Vide(ouverte, f.longueur); // else the row is full, and scored, before its end
        apres.joue(ouverte, code);
        EXPECT_TRUE(apres.jeu.PartieFinie);
        EXPECT_EQ(apres.jeu.essais().back().comptage.bienPlaces, f.longueur) << "won";
        EXPECT_EQ(apres.jeu.records, AucunRecord);
        EXPECT_EQ(std::count(apres.journal.begin(), apres.journal.end(), "champion"), 0);
    }
}

// A game of three pegs of seven colours without repeats, eight rows: two rows scored, the second
// with a colour twice (a row may, the code may not), a peg of the seventh colour in row 3.
PartieGardee troisSurSept() {
    PartieGardee p;
    p.niveau = "PERSONNALISEE";
    p.mesures = MesuresForme{3, 7, 8, false};
    const Pions code{6, 2, 4};
    p.code = VersCombinaison(code);
    for (const Pions& rangee : {Pions{0, 1, 2}, Pions{4, 4, 6}})
        p.essais.push_back({VersCombinaison(rangee), CompteAlaMain(rangee, code)});
    p.ouverte = {TrouVide, 6, TrouVide, TrouVide, TrouVide, TrouVide};
    return p;
}

TEST(PartiePersonnalisee, IsCoherentAtItsFormUpToTheRowBeforeItsLast) {
    const PartieGardee p = troisSurSept();
    ASSERT_TRUE(PartieCoherente(p));
    EXPECT_EQ(litPartie(ProfilIni(sectionDe(p))), p);

    // Seven rows scored of eight: the last still to play.
    PartieGardee septRangees = p;
    const Pions code{6, 2, 4};
    while (septRangees.essais.size() < 7)
        septRangees.essais.push_back(
            {VersCombinaison({2, 6, 4}), CompteAlaMain(Pions{2, 6, 4}, code)});
    EXPECT_TRUE(PartieCoherente(septRangees));
    EXPECT_EQ(litPartie(ProfilIni(sectionDe(septRangees))), septRangees);

    // A numbered game whose code is its number's at the form.
    PartieGardee numerotee = p;
    numerotee.numero = 5837;
    numerotee.code = CodeDuNumero(5837, FormePersonnalisee(3, 7, 8, false));
    numerotee.essais.clear();
    ASSERT_NE(numerotee.code, CodeDuNumero(5837, FormeFacile)) << "the forms draw apart";
    EXPECT_TRUE(PartieCoherente(numerotee));
    EXPECT_EQ(litPartie(ProfilIni(sectionDe(numerotee))), numerotee);
}

struct Degat {
    const char* quoi;
    std::function<void(PartieGardee&)> abime;
    // What the file reads of it, as at the levels, when it reads the game without the damage;
    // none: it reads no game.
    std::function<void(PartieGardee&)> lue = {};
};

TEST(PartiePersonnalisee, IsRefusedWhenItIsNoGameTheRulesCouldHaveLeftAtItsForm) {
    const Pions code{6, 2, 4};
    const Degat degats[] = {
        {"no form", [](PartieGardee& p) { p.mesures.reset(); }},
        {"a level's text with a form", [](PartieGardee& p) { p.niveau = "FACILE"; }},
        {"a form that cannot be played, more pegs than colours without repeats",
         [](PartieGardee& p) {
             p.mesures = MesuresForme{3, 2, 8, false};
         }},
        {"nine colours", [](PartieGardee& p) { p.mesures->couleurs = 9; }},
        {"five rows", [](PartieGardee& p) { p.mesures->lignes = 5; }},
        {"a code of another length", [](PartieGardee& p) { p.mesures->longueur = 4; }},
        {"a code with a colour twice", [](PartieGardee& p) { p.code.pions[1] = 6; }},
        {"a code colour beyond the form's", [](PartieGardee& p) { p.code.pions[0] = 7; }},
        {"a row colour beyond the form's",
         [&](PartieGardee& p) {
             p.essais[0] = {VersCombinaison({0, 1, 7}), CompteAlaMain(Pions{0, 1, 7}, code)};
         }},
        {"counts the code does not give",
         [](PartieGardee& p) {
             p.essais[0].comptage = {0, 0};
         }},
        {"a winning row",
         [&](PartieGardee& p) {
             p.essais[0] = {p.code, {3, 0}};
         }},
        {"as many rows as the form has",
         [&](PartieGardee& p) {
             while (p.essais.size() < 8)
                 p.essais.push_back({VersCombinaison({2, 6, 4}), CompteAlaMain({2, 6, 4}, code)});
         }},
        {"a peg beyond the form's colours in the open row",
         [](PartieGardee& p) { p.ouverte[0] = 7; }},
        {"a peg beyond the code's length in the open row",
         [](PartieGardee& p) { p.ouverte[3] = 0; },
         [](PartieGardee& p) { p.ouverte[3] = TrouVide; }}, // never written
        {"a suggestion beyond the form's colours",
         [](PartieGardee& p) {
             p.aidee = true;
             p.suggestion = VersCombinaison({7, 0, 1});
         }},
        {"the ring beyond the code", [](PartieGardee& p) { p.anneau = 4; },
         [](PartieGardee& p) { p.anneau.reset(); }}, // read hidden
        {"a number that gives another code at the form",
         [](PartieGardee& p) {
             p.numero = 5837;
             p.code = CodeDuNumero(5838, FormePersonnalisee(*p.mesures));
             p.essais.clear();
         },
         [](PartieGardee& p) { p.numero.reset(); }}, // read without it
    };
    for (const Degat& d : degats) {
        SCOPED_TRACE(d.quoi);
        PartieGardee p = troisSurSept();
        d.abime(p);
        EXPECT_FALSE(PartieCoherente(p));
        // Written with its checksum as a program would, the file does not give it back either.
        std::optional<PartieGardee> attendue;
        if (d.lue) {
            attendue = p;
            d.lue(*attendue);
            ASSERT_TRUE(PartieCoherente(*attendue));
        }
        EXPECT_EQ(litPartie(ProfilIni(sectionDe(p))), attendue);
    }
}

TEST(PartiePersonnalisee, ASectionWhoseFormIsDamagedIsIgnored) {
    const QByteArray bonne = sectionDe(troisSurSept());
    ASSERT_NE(CodeDuNumero(5837, FormePersonnalisee(3, 7, 8, false)),
              CodeDuNumero(5838, FormePersonnalisee(3, 7, 8, false)));
    ASSERT_TRUE(bonne.contains("\nForme=3 7 8 0\n"));
    ASSERT_TRUE(litPartie(ProfilIni(bonne)));
    const std::pair<const char*, const char*> degats[] = {
        {"\nForme=3 7 8 0\n", "\n"},                // no form
        {"\nForme=3 7 8 0\n", "\nForme=3 7 8\n"},   // three numbers
        {"\nForme=3 7 8 0\n", "\nForme=3 7 8 2\n"}, // repeats neither 0 nor 1
        {"\nForme=3 7 8 0\n", "\nForme=3 7 9 0\n"}, // another form than the checksum's
        {"\nForme=3 7 8 0\n", "\nForme=03 7 8 0\n"},
        {"\nForme=3 7 8 0\n", "\nForme=3 7 8 0 1\n"},
        {"\nNiveau=PERSONNALISEE\n", "\nNiveau=FACILE\n"},
        {"\nRangee2=557 ", "\nRangee2=559 "},   // a ninth colour
        {"\nOuverte=.7.\n", "\nOuverte=.8.\n"}, // an eighth colour at a form of seven
    };
    for (const auto& [avant, apres] : degats) {
        SCOPED_TRACE(std::string(avant) + " -> " + apres);
        QByteArray abimee = bonne;
        ASSERT_TRUE(abimee.contains(avant));
        abimee.replace(avant, apres);
        EXPECT_EQ(litPartie(ProfilIni(abimee)), std::nullopt);
    }
}

} // namespace
} // namespace tavrel::test
