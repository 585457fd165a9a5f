#pragma once
// A game with faked effects and a fixed run of seeds, plus a player that drives it hole by hole.

#include "Effets.h"
#include "Invariants.h"
#include "Jeu.h"
#include "NomElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tavrel::test {

// Records every effect, in order, into a journal shared with the board's observer.
class FauxEffets : public Effets {
public:
    explicit FauxEffets(std::vector<std::string>& journal) : journal_(journal) {}

    void joueSon(std::string_view nom, bool attendre) override {
        journal_.push_back("son " + std::string(nom) + (attendre ? " attendu" : ""));
    }
    void message(std::string_view texte) override {
        journal_.push_back("message " + std::string(texte));
    }
    std::string demandeChampion() override {
        journal_.push_back("champion");
        if (pendantChampion_)
            pendantChampion_();
        return nom_;
    }

    std::string nom_ = "ALPHA";             // what the player types in the champion dialog
    std::function<void()> pendantChampion_; // runs while the dialog is open

private:
    std::vector<std::string>& journal_;
};

inline const Records AucunRecord{"ERROR", "ERROR", "ERROR", "ERROR", "ERROR", "ERROR"};

using Rangee = std::array<int, 6>; // palette indices, columns 1..6

struct Banc {
    std::vector<std::string> journal;
    FauxEffets effets{journal};
    std::uint64_t graine = 1000;
    Jeu jeu{effets, [this] { return ++graine; }};

    Banc() { jeu.records = AucunRecord; }

    // Sends every board change to the journal too, as "elt <name>".
    void observe() {
        jeu.plateau().setObservateur(
            [this](const Element& e) { journal.push_back("elt " + nomElement(e)); });
    }

    // Only the cues, messages and dialogs of the journal.
    std::vector<std::string> effetsSeuls() const {
        std::vector<std::string> r;
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(r),
                     [](const std::string& s) { return s.rfind("elt ", 0) != 0; });
        return r;
    }

    int longueur() const { return jeu.forme().longueur; }

    // The hidden code as palette indices, of the form's colours.
    Rangee code() const {
        Rangee r{};
        for (int k = 1; k <= longueur(); ++k) {
            const int i = IndexCouleur(jeu.plateau().pionCode(k).couleur);
            EXPECT_TRUE(i >= 0 && i < jeu.forme().couleurs)
                << "code peg " << k << " holds no colour of the form";
            r[static_cast<std::size_t>(k - 1)] = i;
        }
        return r;
    }

    // A row that misses the code in column 1, so it can never win.
    Rangee rateeEn(int ligne) const {
        Rangee r = code();
        r[0] = (r[0] + 1 + ligne % 5) % 6;
        for (std::size_t c = 1; c < r.size(); ++c)
            r[c] = (r[c] + ligne * static_cast<int>(c)) % 6;
        return r;
    }

    void verifie(const std::string& apres) const {
        if (auto d = verifieInvariants(jeu))
            ADD_FAILURE() << "after " << apres << ": " << *d;
    }

    // Drops the row's colours left to right, checking the invariants after each drop.
    void joue(int ligne, const Rangee& r) {
        for (int c = 1; c <= longueur(); ++c) {
            jeu.Depose(ligne, c, r[static_cast<std::size_t>(c - 1)]);
            verifie("a drop on row " + std::to_string(ligne) + " column " + std::to_string(c));
        }
    }

    // Plays a whole game of the three levels' six colours that is won in row `gagnante`, or
    // lost in the form's last row when it is 0.
    void partie(int gagnante) {
        const int derniere = gagnante == 0 ? jeu.forme().lignes : gagnante;
        for (int r = 1; r < derniere; ++r)
            joue(r, rateeEn(r));
        joue(derniere, gagnante == 0 ? rateeEn(derniere) : code());
    }
};

} // namespace tavrel::test
