/*
 * Finds the row that describes a game's form, either among the three fixed levels by their text
 * or, for a form of the player's own, in a table indexed by its four numbers. MesuresJouables is
 * the gate to that table: rangDe turns the numbers into an index with no check of its own. Rows
 * are handed out by address or reference and stay in place to the program's end, so a game can
 * hold on to its row.
 */
#include "FormesDePartie.h"

#include "Combinaison.h"
#include "Mots.h"
#include "Plateau.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace tavrel {

const FormePartie* FormeDuNiveau(std::string_view niveau) {
    for (const FormePartie& forme : FormesDePartie)
        if (forme.niveau == niveau)
            return &forme;
    return nullptr;
}

const FormePartie& FormeDe(std::string_view niveau) {
    const FormePartie* forme = FormeDuNiveau(niveau);
    return forme ? *forme : FormeDifficile;
}

bool FormeJouable(const FormePartie& forme) {
    return MesuresJouables(MesuresDe(forme));
}

// Without repeats each peg needs a colour of its own: 5 pegs of 4 colours are refused, yet pass
// with repeats. The lower bounds match the offsets rangDe subtracts, so the two must change
// together.
bool MesuresJouables(const MesuresForme& m) {
    return m.longueur >= 2 && m.longueur <= LongueurMax && m.couleurs >= 2 &&
           m.couleurs <= NbCouleursMax && m.lignes >= 6 && m.lignes <= NbLignes &&
           (m.repetitions || m.longueur <= m.couleurs);
}

int LargeurFondsDeLongueur(int longueur) {
    if (longueur < 2 || longueur > LongueurMax)
        throw std::invalid_argument("longueur de code " + std::to_string(longueur));
    for (const FormePartie& niveau : FormesDePartie)
        if (niveau.longueur == longueur)
            return niveau.largeurFonds;
    // Reached only by lengths 2 and 3, since the levels cover 4, 5 and 6: 3 pegs give 148 - 30 * 1
    // = 118, and 2 pegs give 148 - 30 * 2 = 88.
    return FormeFacile.largeurFonds - (FormeNormale.largeurFonds - FormeFacile.largeurFonds) *
                                          (FormeFacile.longueur - longueur);
}

MesuresForme MesuresDe(const FormePartie& forme) {
    return {forme.longueur, forme.couleurs, forme.lignes, forme.repetitions};
}

namespace {

constexpr int NbLongueurs = LongueurMax - 1;         // 2..6
constexpr int NbNombresCouleurs = NbCouleursMax - 1; // 2..8
constexpr int NbNombresLignes = NbLignes - 5;        // 6..12

// A form of the player's own and the sentence that names it, which its row views.
struct RangeePersonnalisee {
    std::string enPhrase;
    FormePartie forme{};
};

// Treats the four numbers as digits of a mixed-radix number, repeats varying fastest, so no two
// combinations share a slot. For 5 pegs, 8 colours and 10 rows with repeats: 3 * 7 + 6 = 27, 27 *
// 7 + 4 = 193, 193 * 2 + 1 = 387, out of 490 slots.
std::size_t rangDe(const MesuresForme& m) {
    return ((static_cast<std::size_t>(m.longueur - 2) * NbNombresCouleurs +
             static_cast<std::size_t>(m.couleurs - 2)) *
                NbNombresLignes +
            static_cast<std::size_t>(m.lignes - 6)) *
               2 +
           (m.repetitions ? 1 : 0);
}

using TablePersonnalisee =
    std::array<RangeePersonnalisee, NbLongueurs * NbNombresCouleurs * NbNombresLignes * 2>;

// Every combination's row, built once on first use (which C++ makes safe from any thread) where
// it never moves, so each row's address and the sentence it views hold to the program's end.
const TablePersonnalisee& tablePersonnalisee() {
    static const std::unique_ptr<const TablePersonnalisee> table = [] {
        auto t = std::make_unique<TablePersonnalisee>();
        for (int longueur = 2; longueur <= LongueurMax; ++longueur)
            for (int couleurs = 2; couleurs <= NbCouleursMax; ++couleurs)
                for (int lignes = 6; lignes <= NbLignes; ++lignes)
                    for (const bool repetitions : {false, true}) {
                        const MesuresForme m{longueur, couleurs, lignes, repetitions};
                        // Combinations that cannot be played, such as 6 pegs of 2 colours without
                        // repeats, get a row too, which keeps the index free of gaps;
                        // FormePersonnalisee refuses them before looking here.
                        RangeePersonnalisee& r = (*t)[rangDe(m)];
                        r.enPhrase =
                            formePersonnaliseeEcrite(longueur, couleurs, lignes, repetitions);
                        // The sentence must be stored first: the form's last field is a view of
                        // it, and assigning the string afterwards could leave that view dangling.
                        r.forme = FormePartie{Personnalisee,
                                              longueur,
                                              couleurs,
                                              lignes,
                                              repetitions,
                                              LargeurFondsDeLongueur(longueur),
                                              nullptr,
                                              nullptr,
                                              nullptr,
                                              std::nullopt,
                                              false,
                                              "Personnalis\u00e9e",
                                              "Partie personnalis\u00e9e",
                                              r.enPhrase};
                    }
        return std::unique_ptr<const TablePersonnalisee>(std::move(t));
    }();
    return *table;
}

} // namespace

const FormePartie& FormePersonnalisee(const MesuresForme& m) {
    if (!MesuresJouables(m))
        throw std::invalid_argument("pas de forme de " + std::to_string(m.longueur) + " pions, " +
                                    std::to_string(m.couleurs) + " couleurs et " +
                                    std::to_string(m.lignes) + " rang\u00e9es" +
                                    (m.repetitions ? "" : " sans r\u00e9p\u00e9tition"));
    return tablePersonnalisee()[rangDe(m)].forme;
}

const FormePartie& FormePersonnalisee(int longueur, int couleurs, int lignes, bool repetitions) {
    return FormePersonnalisee(MesuresForme{longueur, couleurs, lignes, repetitions});
}

bool EstPersonnalisee(const FormePartie& forme) {
    return forme.niveau == Personnalisee;
}

} // namespace tavrel
