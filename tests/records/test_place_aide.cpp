// Where the help window was, kept in TAVREL.INI in its own section "AIDE": read back as written,
// anything unreadable taken as nothing kept, every other section left alone, and a save that says
// nothing of it keeping what the file holds.

#include "DossierRecords.h"
#include "Enregistrement.h"

#include <gtest/gtest.h>

#include <optional>

namespace tavrel::test {
namespace {

// Puts each check through the real file: a save goes out through `enregistre` and the place comes
// back through a separate `lit`, so a match shows what reached the disk and not what a request
// still holds in memory.
class PlaceAideTest : public DossierRecords {
protected:
    // `charges` starts empty on each call, so no records loaded by one save carry over to the
    // next.
    Bilan sauve(const Demande& d) const {
        std::optional<Records> charges;
        return enregistre(chemin(), d, charges, IdentiteCopie{});
    }
    // An empty result stands for a missing file, a missing section and a refused value alike; the
    // tests cannot tell them apart here.
    std::optional<PlaceAide> relue() const { return lit(chemin(), AttenteVerrou, false).aide; }
};

TEST_F(PlaceAideTest, ReadsTheFourKeysAndTakesAnythingUnreadableAsNothingKept) {
    struct Cas {
        const char* nom;
        const char* fichier;
        std::optional<PlaceAide> place;
    };
    // One bad key voids the whole place, even when the other three are good. The limits are tested
    // from both sides: a width of 199 is refused and 200 taken, a height of 16385 refused and
    // 16384 taken, and offsets are taken at -16384 and 16384.
    const Cas cas[] = {
        {"no file", nullptr, std::nullopt},
        {"no section", "[OPTIONS]\nSon=1\n", std::nullopt},
        {"the four keys", "[AIDE]\nLargeur=560\nHauteur=620\nDecalageX=644\nDecalageY=0\n",
         PlaceAide{560, 620, 644, 0}},
        {"left of the game, names in another case, blanks",
         "[aide]\r\n largeur = 700 \r\nHAUTEUR=500\r\ndecalagex=-710\r\nDecalageY=-30\r\n",
         PlaceAide{700, 500, -710, -30}},
        {"a key missing", "[AIDE]\nLargeur=560\nHauteur=620\nDecalageX=644\n", std::nullopt},
        {"not a number", "[AIDE]\nLargeur=grand\nHauteur=620\nDecalageX=0\nDecalageY=0\n",
         std::nullopt},
        {"a number with more after it",
         "[AIDE]\nLargeur=560px\nHauteur=620\nDecalageX=0\n"
         "DecalageY=0\n",
         std::nullopt},
        {"too small", "[AIDE]\nLargeur=199\nHauteur=620\nDecalageX=0\nDecalageY=0\n", std::nullopt},
        {"too large", "[AIDE]\nLargeur=560\nHauteur=16385\nDecalageX=0\nDecalageY=0\n",
         std::nullopt},
        {"the smallest and largest",
         "[AIDE]\nLargeur=200\nHauteur=16384\nDecalageX=-16384\n"
         "DecalageY=16384\n",
         PlaceAide{200, 16384, -16384, 16384}},
        {"too far away", "[AIDE]\nLargeur=560\nHauteur=620\nDecalageX=99999\nDecalageY=0\n",
         std::nullopt},
    };
    for (const Cas& c : cas) {
        // The file of the case before must go first, since a case with a null `fichier` writes
        // none and would read that one.
        QFile::remove(chemin());
        if (c.fichier)
            ecrit(c.fichier);
        EXPECT_EQ(relue(), c.place) << c.nom;
    }
}

TEST_F(PlaceAideTest, ASaveWritesItsSectionKeepsEveryOtherOneAndALaterSaveKeepsIt) {
    ecrit("[NORMAL]\nScore=70\nChampion=ALPHA\n[OPTIONS]\nLettres=1\n[AUTRE]\nCle=valeur\n");
    Demande d;
    d.aide = PlaceAide{600, 640, 644, -12};
    const Bilan b = sauve(d);
    ASSERT_EQ(b.issue, Issue::Ecrit);
    EXPECT_EQ(b.aide, d.aide);
    EXPECT_EQ(entreesDe(contenu(), "AIDE"), (std::vector<Entree>{{"AIDE", "Largeur", "600"},
                                                                 {"AIDE", "Hauteur", "640"},
                                                                 {"AIDE", "DecalageX", "644"},
                                                                 {"AIDE", "DecalageY", "-12"}}));
    EXPECT_EQ(entreesDe(contenu(), "AUTRE"), (std::vector<Entree>{{"AUTRE", "Cle", "valeur"}}));
    // The file holds only the "NORMAL" level, so the other two read as "ERROR".
    EXPECT_EQ(charge(), records("ERROR", "ERROR", "70", "ALPHA", "ERROR", "ERROR"));
    EXPECT_TRUE(lit(chemin(), AttenteVerrou, false).options.lettres);

    // A save of something else leaves the place as the file holds it.
    Demande autre;
    autre.son = false;
    // `autre` carries no place, so the 600, 640, 644, -12 reported here can only come from the
    // file.
    EXPECT_EQ(sauve(autre).aide, d.aide);
    EXPECT_EQ(relue(), d.aide);

    // A new place replaces the keys, it does not add to them.
    d.aide = PlaceAide{320, 400, -330, 0};
    sauve(d);
    EXPECT_EQ(relue(), d.aide);
    // Counting the entries catches old keys left beside the new ones, which reading the place back
    // could miss.
    EXPECT_EQ(entreesDe(contenu(), "AIDE").size(), 4u);
}

TEST(PlaceAide, TwoSavesMadeOneKeepTheLaterPlaceOrTheEarlierWhenTheLaterSaysNone) {
    Demande avant, apres;
    avant.aide = PlaceAide{500, 500, 10, 20};
    // `apres` has no place yet, so 500, 500, 10, 20 must survive the merge.
    EXPECT_EQ(suivie(avant, apres).aide, avant.aide);
    apres.aide = PlaceAide{600, 600, 30, 40};
    EXPECT_EQ(suivie(avant, apres).aide, apres.aide);
    EXPECT_EQ(suivie(Demande{}, Demande{}).aide, std::nullopt);
}

} // namespace
} // namespace tavrel::test
