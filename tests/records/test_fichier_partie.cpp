// The game set aside in TAVREL.INI: written and read back whole, its code not in plain sight,
// and a section that is damaged, from another version or not a game the rules could have left in
// progress ignored, then dropped at the next save with nothing else of the file touched.
#include "DossierRecords.h"
#include "EspaceCodes.h"
#include "FichierPartie.h"
#include "NumeroPartie.h"
#include "OptionsJeu.h"
#include "ProfilIni.h"

#include <functional>

namespace tavrel::test {
namespace {

// Builds a combination whose length is the size of the list. Places past the list stay at 0, and
// since 0 is also a real colour, longueur alone tells how many places count: {5, 5, 0, 2} has
// length 4 and its third peg is colour 0.
Combinaison combinaison(std::initializer_list<int> pions) {
    Combinaison c{static_cast<int>(pions.size()), {}};
    int k = 0;
    for (int p : pions)
        c.pions[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(p);
    return c;
}

// Scores a row through the table of the code space instead of by hand, so the counts agree with
// the code. Both indices are dereferenced unchecked: the row must have the code's length and
// colours of the palette.
Essai essai(const Combinaison& rangee, const Combinaison& code) {
    const EspaceCodes& e = EspaceDeLongueur(code.longueur);
    return {rangee, ComptageDe(e.reponse(*e.indice(rangee), *e.indice(code)))};
}

// A NORMAL game with two rows scored and two pegs in row 3.
PartieGardee partieNormale() {
    PartieGardee p;
    p.niveau = "NORMAL";
    p.code = combinaison({3, 1, 5, 2, 4});
    // Against 3 1 5 2 4, the row 0 0 1 1 2 has nothing in place and shares colours 1 and 2, so it
    // scores 0 and 2. The row 3 4 5 0 0 has 3 and 5 in place and 4 elsewhere, so it scores 2 and
    // 1. SectionSansCurseur holds these same figures.
    p.essais = {essai(combinaison({0, 0, 1, 1, 2}), p.code),
                essai(combinaison({3, 4, 5, 0, 0}), p.code)};
    // The array has six places whatever the level, so the sixth is empty here because a NORMAL row
    // has five. In the file each colour is written one higher and an empty hole as a dot, which
    // makes this row "4.2..".
    p.ouverte = {3, TrouVide, 1, TrouVide, TrouVide, TrouVide};
    p.indiceDemande = true;
    return p;
}

// Writes the section into a profile in memory, with no file involved. With autour left empty the
// result is the section alone, so tests can compare it byte for byte or append a key after its
// last line.
QByteArray avecPartie(const PartieGardee& p, const QByteArray& autour = {}) {
    ProfilIni profil(autour);
    ecritPartie(profil, p);
    return profil.octets();
}

// A record and an option that share the file with the game. Tests put them around the section to
// show that saving or dropping a game leaves them as they were.
const QByteArray Autour = "[FACILE]\nScore=20\nChampion=AL\n[OPTIONS]\nLettres=1\n";

class FichierPartieTest : public DossierRecords {
protected:
    // Makes a new FichierPartie for each call, so what comes back was read from the disk and not
    // kept by the object that saved it.
    std::optional<PartieGardee> chargePartie() const { return FichierPartie(chemin()).charge(); }
};

TEST_F(FichierPartieTest, aGameSavedIsReadBackWholeBesideTheRecordsAndOptions) {
    ecrit(Autour);
    // The three games are saved one over the other in the same file, so each pass also shows that
    // the section of the game before is replaced. The second has no scored row, and the third
    // differs from the first by its ring alone.
    for (const PartieGardee& p : {partieNormale(),
                                  [] {
                                      PartieGardee f;
                                      f.niveau = "FACILE";
                                      f.code = combinaison({5, 5, 0, 2});
                                      f.ouverte = {TrouVide, TrouVide, TrouVide,
                                                   4,        TrouVide, TrouVide};
                                      f.aidee = true;
                                      return f;
                                  }(),
                                  [] {
                                      PartieGardee r = partieNormale();
                                      r.anneau = 2; // the keyboard cursor's ring, on a peg
                                      return r;
                                  }()}) {
        // A precondition of the test: a game that breaks the rules is ignored when read, and the
        // comparison below would then fail for a reason that has nothing to do with saving.
        ASSERT_TRUE(PartieCoherente(p));
        ASSERT_TRUE(FichierPartie(chemin()).sauve(p));
        EXPECT_EQ(chargePartie(), p) << p.niveau;
        EXPECT_EQ(charge(), records("20", "AL", "ERROR", "ERROR", "ERROR", "ERROR"));
        EXPECT_TRUE(FichierOptions(chemin()).charge().lettres);
    }
    // Saving no game is how a section is taken out. The file itself stays, since it still holds
    // the record and the option.
    ASSERT_TRUE(FichierPartie(chemin()).sauve(std::nullopt));
    EXPECT_EQ(chargePartie(), std::nullopt);
    EXPECT_TRUE(entreesDe(contenu(), SectionPartie).empty());
    // Compares the parsed entries and not the bytes, so spacing and blank lines may differ while
    // sections, keys, values and their order may not.
    EXPECT_EQ(entrees(contenu()), entrees(Autour));
}

// partieNormale() as the version before the keyboard cursor's key wrote it.
const QByteArray SectionSansCurseur = "[PARTIE]\n"
                                      "Version=1\n"
                                      "Niveau=NORMAL\n"
                                      "Code=e8c6361d39\n"
                                      "Rangee1=11223 0 2\n"
                                      "Rangee2=45611 2 1\n"
                                      "Ouverte=4.2..\n"
                                      "Indice=1\n"
                                      "Aide=0\n"
                                      "Controle=e042f2be\n";

TEST_F(FichierPartieTest, aSectionWithoutTheCursorKeyReadsWithTheRingHiddenAndIsWrittenTheSame) {
    ecrit(Autour + SectionSansCurseur);
    const auto lue = chargePartie();
    ASSERT_TRUE(lue.has_value());
    EXPECT_EQ(lue->anneau, std::nullopt);
    EXPECT_EQ(*lue, partieNormale());
    // Writing back what was read must give the same bytes. This pins the key order, the form of
    // the code and the checksum, so a change to any of them shows up here even if reading and
    // writing still agree with each other.
    EXPECT_EQ(avecPartie(*lue), SectionSansCurseur);
}

TEST_F(FichierPartieTest, theRingIsOneLineAfterTheChecksumThatAnOlderVersionReadsPast) {
    const QByteArray sans = avecPartie(partieNormale());
    // Covers the five holes of a NORMAL row, counted from 1. For column 3 the expected bytes are
    // the section without a ring followed by "Curseur=3".
    for (int colonne = 1; colonne <= 5; ++colonne) {
        SCOPED_TRACE(colonne);
        PartieGardee p = partieNormale();
        p.anneau = colonne;
        // The keys an older version reads, and its checksum over them, are those of the game
        // without the ring.
        EXPECT_EQ(avecPartie(p), sans + "Curseur=" + QByteArray::number(colonne) + '\n');
    }
}

// A text for the Curseur key and the ring it must load as; nullopt means the ring stays hidden.
struct CasCurseur {
    const char* valeur;
    std::optional<int> anneau;
};

TEST_F(FichierPartieTest, aCursorKeyThatIsNoHoleOfTheRowLeavesTheRingHiddenAndTheGameGood) {
    // 1 and 5 are the two ends of a five-hole row, and 0 and 6 lie just outside them. The others
    // are an empty text, a letter, a number far too large and a negative one.
    const CasCurseur table[] = {
        {"1", 1},
        {"5", 5},
        {"0", std::nullopt},
        {"6", std::nullopt},
        {"", std::nullopt},
        {"x", std::nullopt},
        {"34", std::nullopt},
        {"-1", std::nullopt},
    };
    for (const CasCurseur& c : table) {
        SCOPED_TRACE(c.valeur);
        // The key goes after the checksum line, which doesn't cover it. The section therefore
        // stays valid whatever the value, and a bad one costs the ring but not the game.
        ecrit(Autour + SectionSansCurseur + "Curseur=" + c.valeur + '\n');
        PartieGardee attendue = partieNormale();
        attendue.anneau = c.anneau;
        EXPECT_EQ(chargePartie(), attendue);
    }
}

// partieNormale() with its open row full, waiting to be scored ("Valider chaque rangée").
PartieGardee partieEnAttente() {
    PartieGardee p = partieNormale();
    // All five holes are filled, and the sixth place stays empty as for every NORMAL row. Colour 2
    // in hole 5 is the peg that the Attente key carries, written as 3.
    p.ouverte = {3, 0, 1, 5, 2, TrouVide};
    p.attente = true;
    return p;
}

TEST_F(FichierPartieTest,
       aWaitingRowIsReadBackWaitingAndAnOlderVersionReadsItWithItsLastHoleEmpty) {
    ecrit(Autour);
    const PartieGardee p = partieEnAttente();
    ASSERT_TRUE(PartieCoherente(p));
    ASSERT_TRUE(FichierPartie(chemin()).sauve(p));
    EXPECT_EQ(chargePartie(), p);

    // The keys an older version reads, and its checksum, are those of the row without its last
    // peg: a game it could have left itself. The last peg is one line after them.
    PartieGardee avant = p;
    // Index 4 is hole 5, the last of a NORMAL row. Emptying it and clearing attente gives the game
    // that the checked keys describe by themselves.
    avant.ouverte[4] = TrouVide;
    avant.attente = false;
    ASSERT_TRUE(PartieCoherente(avant));
    const QByteArray ancienne = avecPartie(avant);
    // The waiting row adds one line to the section and changes nothing before it: colour 2 is
    // written one higher, hence 3.
    EXPECT_EQ(avecPartie(p), ancienne + "Attente=3\n");
    ecrit(Autour + ancienne);
    EXPECT_EQ(chargePartie(), avant) << "without the key, the row is read with hole 5 empty";
}

TEST_F(FichierPartieTest, anAttenteKeyThatIsNoPegForTheLastHoleLeavesTheGameAsItsCheckedKeysSay) {
    PartieGardee avant = partieEnAttente();
    avant.ouverte[4] = TrouVide;
    avant.attente = false;
    const QByteArray section = avecPartie(avant);
    // Pegs are written 1 to 6, so 0 and 7 are the nearest values outside. None of these texts
    // names a peg, and hole 5 must stay empty with the row not waiting.
    for (const char* valeur : {"0", "7", "", "x", "33", "-1"}) {
        SCOPED_TRACE(valeur);
        ecrit(Autour + section + "Attente=" + valeur + '\n');
        EXPECT_EQ(chargePartie(), avant);
    }
    // A last hole the checked keys already fill takes no peg from the key.
    PartieGardee troue = partieNormale();
    // 4 would name a peg of the palette, but with it in hole 5 the row would still have holes 2
    // and 4 empty. A row that isn't full can't be waiting, so the key is ignored.
    ecrit(Autour + avecPartie(troue) + "Attente=4\n");
    EXPECT_EQ(chargePartie(), troue) << "row 3 has holes 2, 4 and 5 empty: nothing waits";
}

// A NORMAL game of number 5837 with one row scored and a peg in row 2.
PartieGardee partieNumerotee() {
    PartieGardee p;
    p.niveau = "NORMAL";
    p.numero = 5837;
    // The code has to come from the number: on loading, a number that doesn't give the stored code
    // is dropped. The row below is scored against this same code, which keeps the game coherent
    // whatever the number yields.
    p.code = CodeDuNumero(5837, FormeDe(p.niveau));
    p.essais = {essai(combinaison({0, 0, 1, 1, 2}), p.code)};
    p.ouverte = {TrouVide, 4, TrouVide, TrouVide, TrouVide, TrouVide};
    return p;
}

TEST_F(FichierPartieTest,
       theNumberIsReadBackAndIsOneLineAfterTheChecksumThatAnOlderVersionReadsPast) {
    ecrit(Autour);
    const PartieGardee p = partieNumerotee();
    ASSERT_TRUE(PartieCoherente(p));
    ASSERT_TRUE(FichierPartie(chemin()).sauve(p));
    EXPECT_EQ(chargePartie(), p);
    PartieGardee sans = p;
    // The same game without its number. Its code stays, so it can still be played on, and its
    // section is what the numbered one must begin with.
    sans.numero.reset();
    const QByteArray ancienne = avecPartie(sans);
    EXPECT_EQ(avecPartie(p), ancienne + "Numero=5837\n");
    ecrit(Autour + ancienne);
    EXPECT_EQ(chargePartie(), sans) << "a section without the key reads the game, no number";
}

// A text for the Numero key and the number it must load as; nullopt means the game is read without
// one.
struct CasNumero {
    const char* valeur;
    std::optional<std::uint64_t> numero;
};

TEST_F(FichierPartieTest, aNumberKeyThatDoesNotGiveTheCodeLeavesTheGameGoodWithoutANumber) {
    PartieGardee sans = partieNumerotee();
    sans.numero.reset();
    // 42 is a well-formed number but doesn't lead to the stored code. The remaining bad texts are
    // not whole unsigned numbers, and "5837x" shows that a good beginning isn't enough.
    const CasNumero table[] = {
        {"5837", 5837},      {"42", std::nullopt},    {"", std::nullopt},
        {"x", std::nullopt}, {"-5837", std::nullopt}, {"5837x", std::nullopt},
    };
    for (const CasNumero& c : table) {
        SCOPED_TRACE(c.valeur);
        ecrit(Autour + avecPartie(sans) + "Numero=" + c.valeur + '\n');
        PartieGardee attendue = sans;
        attendue.numero = c.numero;
        EXPECT_EQ(chargePartie(), attendue);
    }
}

TEST_F(FichierPartieTest, theCodeIsNotWrittenAsColourNumbersOrNames) {
    ASSERT_TRUE(FichierPartie(chemin()).sauve(partieNormale()));
    std::string code;
    for (const Entree& e : entreesDe(contenu(), SectionPartie))
        if (e.cle == "Code")
            code = e.valeur;
    // Without this check a missing Code key would let the searches below pass, since nothing is
    // found in an empty text.
    ASSERT_FALSE(code.empty());
    // The code 3 1 5 2 4 as it stands, with each colour one higher as rows are written, with
    // spaces, and with each colour one lower.
    for (const char* clair : {"31524", "42635", "3 1 5 2 4", "20413"})
        EXPECT_EQ(code.find(clair), std::string::npos) << code;
    EXPECT_EQ(code.find_first_not_of("0123456789abcdef"), std::string::npos) << code;
}

TEST_F(FichierPartieTest, nothingToKeepMakesNoFile) {
    // The save reports success although it writes nothing: having no game to drop from a file that
    // doesn't exist is not an error.
    ASSERT_TRUE(FichierPartie(chemin()).sauve(std::nullopt));
    EXPECT_FALSE(QFileInfo::exists(chemin()));
}

// The content is given as a function so that it is built while its own test runs. An EXPECT that
// fails inside it is then reported for that case.
struct CasAbime {
    const char* nom;
    std::function<QByteArray()> fichier;
};

// The valid section with one line changed as given (the checksum left as it was).
std::function<QByteArray()> remplace(const char* avant, const char* apres) {
    // The lambda keeps copies of the two pointers and not of the texts, so callers must pass
    // string literals, which live as long as the program.
    return [=] {
        QByteArray b = avecPartie(partieNormale(), Autour);
        // Tells when the text to change is no longer in the section. replace would then change
        // nothing, and the case would fail further on without showing why.
        EXPECT_TRUE(b.contains(avant)) << avant;
        return b.replace(avant, apres);
    };
}

// A section written whole, checksum and all, of a game the rules cannot have left.
std::function<QByteArray()> incoherente(std::function<void(PartieGardee&)> change) {
    // The change is made to the game before it is written, so the checksum matches the bad
    // content. Such a section can be turned down by the rules of the game but not by its checksum.
    return [=] {
        PartieGardee p = partieNormale();
        change(p);
        return avecPartie(p, Autour);
    };
}

class PartieAbimee : public FichierPartieTest, public ::testing::WithParamInterface<CasAbime> {};

TEST_P(PartieAbimee, isIgnoredThenDroppedByTheNextSaveWithNothingElseTouched) {
    const QByteArray avant = GetParam().fichier();
    ecrit(avant);
    EXPECT_EQ(chargePartie(), std::nullopt);

    ASSERT_TRUE(FichierPartie(chemin()).sauve(std::nullopt));
    // What must remain is computed from the damaged file itself: its entries in order, less those
    // of the game's section. This also holds for the cases where that section is cut or lacks a
    // line.
    std::vector<Entree> autres;
    for (const Entree& e : entrees(avant))
        if (e.section != SectionPartie)
            autres.push_back(e);
    EXPECT_EQ(entrees(contenu()), autres);
    EXPECT_EQ(charge(), records("20", "AL", "ERROR", "ERROR", "ERROR", "ERROR"));
}

// The cases down to the cut file alter the bytes of a valid section; those after it write a broken
// game with a matching checksum. FACILE fails for a NORMAL code because its codes have four pegs
// and not five. The case names end up in the test names, so they must be unique and hold letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sections, PartieAbimee,
    ::testing::Values(CasAbime{"anotherVersion", remplace("Version=1", "Version=2")},
                      CasAbime{"noVersion", remplace("Version=1\n", "")},
                      CasAbime{"unknownLevel", remplace("Niveau=NORMAL", "Niveau=EXPERT")},
                      CasAbime{"levelOfAnotherLength", remplace("Niveau=NORMAL", "Niveau=FACILE")},
                      CasAbime{"codeCutShort",
                               [] {
                                   QByteArray b = avecPartie(partieNormale(), Autour);
                                   // The 5 steps over "Code=" to the first digit of the value.
                                   // Removing two digits leaves eight of the ten, still
                                   // hexadecimal but too short for five pegs.
                                   const auto i = b.indexOf("Code=") + 5;
                                   return b.remove(i, 2);
                               }},
                      CasAbime{"codeNotHexadecimal",
                               [] {
                                   QByteArray b = avecPartie(partieNormale(), Autour);
                                   // Overwrites one digit in place, so the length stays right and
                                   // the character alone is wrong.
                                   b[b.indexOf("Code=") + 5] = 'z';
                                   return b;
                               }},
                      CasAbime{"aPegEditedByHand", remplace("Ouverte=4.2..", "Ouverte=5.2..")},
                      CasAbime{"openRowOfAnotherLength", remplace("Ouverte=4.2..", "Ouverte=4.2.")},
                      CasAbime{"aFlagThatIsNotZeroOrOne", remplace("Indice=1", "Indice=oui")},
                      CasAbime{"fileCutInTheSection",
                               [] {
                                   const QByteArray b = avecPartie(partieNormale());
                                   // Ends the file just before the second row, as a write cut off
                                   // midway would. The checksum line is among those lost.
                                   return Autour + b.left(b.indexOf("Rangee2"));
                               }},
                      CasAbime{"countsThatDoNotMatchTheCode", incoherente([](PartieGardee& p) {
                                   // The second row scores 2 and 1 against the code; it is stored
                                   // as 2 and 2.
                                   p.essais[1].comptage.malPlaces += 1;
                               })},
                      CasAbime{"aWinningRow", incoherente([](PartieGardee& p) {
                                   // A row equal to the code has won, so the game is over and
                                   // there is nothing left to resume.
                                   p.essais.push_back(essai(p.code, p.code));
                               })},
                      CasAbime{"twelveRowsScored", incoherente([](PartieGardee& p) {
                                   // The added rows are copies of a correctly scored one, so their
                                   // counts hold and the number of rows is what rules the game
                                   // out.
                                   while (p.essais.size() < 12)
                                       p.essais.push_back(p.essais[0]);
                               })},
                      CasAbime{"aColourOutsideThePalette",
                               incoherente([](PartieGardee& p) { p.ouverte[1] = 6; })},
                      CasAbime{"noPegAtAll", incoherente([](PartieGardee& p) {
                                   // With no scored row and no peg placed, the game hasn't begun
                                   // and isn't worth keeping.
                                   p.essais.clear();
                                   p.ouverte.fill(TrouVide);
                               })}),
    [](const auto& info) { return std::string(info.param.nom); });

} // namespace
} // namespace tavrel::test
