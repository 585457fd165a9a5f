#include "FichierPartie.h"

#include "Enregistrement.h"
#include "FormesDePartie.h"
#include "NumeroPartie.h"
#include "ProfilIni.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <sstream>
#include <utility>

namespace tavrel {

namespace {

// litPartie compares this exactly, so changing it makes it refuse the games saved before.
constexpr const char* Version = "1";

// The code is written so that a glance at the file does not give it away. This is an encoding,
// not a protection: anyone who reads this source can decode it.
constexpr std::uint8_t masque(int position) {
    return static_cast<std::uint8_t>(0xA5 ^ (0x4B + 29 * position));
}

// Two hex digits per peg. A peg of 2 at position 0 gives 2 + 0 + 3 = 5, xor 0xEE = 0xEB, "eb"; the
// same peg at position 1 gives 12 xor 0xCD, "c1".
std::string encodeCode(const Combinaison& c) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string texte;
    for (int k = 0; k < c.longueur; ++k) {
        const auto octet = static_cast<std::uint8_t>(
            (c.pions[static_cast<std::size_t>(k)] + 7 * k + 3) ^ masque(k));
        texte += Hex[octet >> 4];
        texte += Hex[octet & 0xF];
    }
    return texte;
}

std::optional<Combinaison> decodeCode(const std::string& texte, int longueur, int couleurs) {
    if (texte.size() != static_cast<std::size_t>(2 * longueur))
        return std::nullopt;
    Combinaison c{longueur, {}};
    for (int k = 0; k < longueur; ++k) {
        unsigned octet = 0;
        const char* debut = texte.data() + 2 * k;
        const auto [fin, erreur] = std::from_chars(debut, debut + 2, octet, 16);
        if (erreur != std::errc() || fin != debut + 2)
            return std::nullopt;
        const int pion = ((static_cast<int>(octet) ^ masque(k)) - 7 * k - 3) & 0xFF;
        if (pion >= couleurs)
            return std::nullopt;
        c.pions[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(pion);
    }
    return c;
}

// A peg as one digit, 1 for the palette's first colour, up to 8 for a form of eight colours.
char chiffrePion(int pion) {
    return static_cast<char>('1' + pion);
}
std::optional<int> pionDuChiffre(char ch, int couleurs) {
    if (ch < '1' || ch >= '1' + couleurs)
        return std::nullopt;
    return ch - '1';
}

std::string pions(const Combinaison& c) {
    std::string texte;
    for (int k = 0; k < c.longueur; ++k)
        texte += chiffrePion(c.pions[static_cast<std::size_t>(k)]);
    return texte;
}

std::optional<Combinaison> litPions(const std::string& texte, int longueur, int couleurs) {
    if (texte.size() != static_cast<std::size_t>(longueur))
        return std::nullopt;
    Combinaison c{longueur, {}};
    for (int k = 0; k < longueur; ++k) {
        const auto pion = pionDuChiffre(texte[static_cast<std::size_t>(k)], couleurs);
        if (!pion)
            return std::nullopt;
        c.pions[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(*pion);
    }
    return c;
}

std::string cleRangee(int ligne) {
    return "Rangee" + std::to_string(ligne);
}

// FNV-1a over the section's values in their order: a file cut short or edited by hand is
// refused instead of giving a game nobody played.
std::string controle(const std::vector<std::string>& valeurs) {
    // Unsigned 32-bit arithmetic, so the multiplication wraps as the hash requires.
    std::uint32_t h = 2166136261u;
    for (const std::string& v : valeurs) {
        // The newline marks where a value ends: without it "ab", "c" and "a", "bc" would give the
        // same sum.
        for (const char ch : v + '\n') {
            h ^= static_cast<unsigned char>(ch);
            h *= 16777619u;
        }
    }
    // Eight hex digits at most for 32 bits; the ninth character stays zero and ends the string.
    char texte[9] = {};
    std::to_chars(texte, texte + 8, h, 16);
    return texte;
}

struct Valeurs {
    std::vector<std::pair<std::string, std::string>> cles; // in the order they are written
    std::vector<std::string> textes() const {
        std::vector<std::string> v;
        // The key is hashed with its value, so a value moved under another key changes the
        // checksum.
        for (const auto& [cle, valeur] : cles)
            v.push_back(cle + '=' + valeur);
        return v;
    }
};

// A form of the player's own as its four numbers: "5 8 10 1", pegs, colours, rows, and 1 when a
// colour may come twice in the code.
std::string formeEnTexte(const MesuresForme& m) {
    return std::to_string(m.longueur) + ' ' + std::to_string(m.couleurs) + ' ' +
           std::to_string(m.lignes) + ' ' + (m.repetitions ? '1' : '0');
}

std::optional<MesuresForme> litForme(const std::string& texte) {
    std::istringstream flux(texte);
    MesuresForme m{};
    std::string repetitions, reste;
    if (!(flux >> m.longueur >> m.couleurs >> m.lignes >> repetitions) || (flux >> reste) ||
        (repetitions != "0" && repetitions != "1"))
        return std::nullopt;
    m.repetitions = repetitions == "1";
    if (!MesuresJouables(m) || formeEnTexte(m) != texte)
        return std::nullopt;
    return m;
}

Valeurs valeursDe(const PartieGardee& p) {
    Valeurs v;
    v.cles.emplace_back("Version", Version);
    v.cles.emplace_back("Niveau", p.niveau);
    // Only a form of the player's own: a level's section stays as it always was.
    if (p.mesures)
        v.cles.emplace_back("Forme", formeEnTexte(*p.mesures));
    v.cles.emplace_back("Code", encodeCode(p.code));
    for (std::size_t i = 0; i < p.essais.size(); ++i) {
        const Essai& e = p.essais[i];
        v.cles.emplace_back(cleRangee(static_cast<int>(i) + 1),
                            pions(e.rangee) + ' ' + std::to_string(e.comptage.bienPlaces) + ' ' +
                                std::to_string(e.comptage.malPlaces));
    }
    std::string ouverte;
    for (int k = 0; k < p.code.longueur; ++k) {
        const int pion = p.ouverte[static_cast<std::size_t>(k)];
        ouverte += pion == TrouVide ? '.' : chiffrePion(pion);
    }
    v.cles.emplace_back("Ouverte", ouverte);
    v.cles.emplace_back("Indice", p.indiceDemande ? "1" : "0");
    if (p.suggestion)
        v.cles.emplace_back("Suggestion", pions(*p.suggestion));
    v.cles.emplace_back("Aide", p.aidee ? "1" : "0");
    return v;
}

// Takes the next word of a row. A count is a single digit from 0 to 6, so "12" or "-1" is refused.
std::optional<int> litCompte(std::istringstream& flux) {
    std::string mot;
    if (!(flux >> mot) || mot.size() != 1 || mot[0] < '0' || mot[0] > '6')
        return std::nullopt;
    return mot[0] - '0';
}

std::optional<Essai> litRangee(const std::string& texte, int longueur, int couleurs) {
    std::istringstream flux(texte);
    std::string rangee;
    if (!(flux >> rangee))
        return std::nullopt;
    const auto c = litPions(rangee, longueur, couleurs);
    const auto bien = litCompte(flux);
    const auto mal = litCompte(flux);
    std::string reste;
    if (!c || !bien || !mal || (flux >> reste))
        return std::nullopt;
    return Essai{*c, {*bien, *mal}};
}

// An absent key equals neither text and so gives nothing, like a malformed one.
std::optional<bool> litBooleen(const std::optional<std::string>& v) {
    if (v == "0")
        return false;
    if (v == "1")
        return true;
    return std::nullopt;
}

} // namespace

namespace {

constexpr std::string_view OrigineNumero = "Numero";
constexpr std::string_view OrigineJour = "Jour ";
constexpr std::string_view OrigineCompte = " Compte";

std::optional<std::string> origineEnTexte(const OriginePartie& o) {
    switch (o.genre) {
    case OriginePartie::Genre::Hasard:
        return std::nullopt;
    case OriginePartie::Genre::Numero:
        return std::string(OrigineNumero);
    case OriginePartie::Genre::Jour:
        break;
    }
    return std::string(OrigineJour) + JourEnTexte(o.jour.value_or(Jour{})) +
           (o.compte ? std::string(OrigineCompte) : std::string());
}

// Anything else than a game of the day of this very number reads as a game chosen by its number.
OriginePartie litOrigine(std::string_view texte, std::uint64_t numero) {
    if (texte.starts_with(OrigineJour)) {
        texte.remove_prefix(OrigineJour.size());
        const bool compte = texte.ends_with(OrigineCompte);
        if (compte)
            texte.remove_suffix(OrigineCompte.size());
        if (const auto jour = LitJour(texte); jour && NumeroDuJour(*jour) == numero)
            return OriginePartie::duJour(*jour, compte);
    }
    return OriginePartie::numero();
}

} // namespace

void ecritPartie(ProfilIni& profil, const PartieGardee& gardee, const char* section) {
    // A waiting row is written as the row with its last hole empty, that hole's peg apart.
    PartieGardee partie = gardee;
    int enAttente = TrouVide;
    if (partie.attente && partie.code.longueur > 0) {
        const auto derniere = static_cast<std::size_t>(partie.code.longueur - 1);
        enAttente = std::exchange(partie.ouverte[derniere], TrouVide);
    }
    partie.attente = false;
    const Valeurs v = valeursDe(partie);
    for (const auto& [cle, valeur] : v.cles)
        profil.ecrit(section, cle.c_str(), valeur);
    profil.ecrit(section, "Controle", controle(v.textes()));
    // After the checksum and outside it: a version that does not know the key reads the game
    // past it, and a hidden ring writes nothing, as that version did.
    if (partie.anneau)
        profil.ecrit(section, "Curseur", std::to_string(*partie.anneau));
    if (enAttente != TrouVide)
        profil.ecrit(section, "Attente", std::string(1, chiffrePion(enAttente)));
    // Outside the checksum as well, for the same reason; a game with no number writes none.
    if (partie.numero)
        profil.ecrit(section, "Numero", std::to_string(*partie.numero));
    if (const auto origine = origineEnTexte(partie.origine))
        profil.ecrit(section, "Origine", *origine);
}

std::optional<PartieGardee> litPartie(const ProfilIni& profil, const char* section) {
    const auto lit = [&](const std::string& cle) { return profil.lit(section, cle.c_str()); };
    if (lit("Version") != Version)
        return std::nullopt;
    PartieGardee p;
    p.niveau = lit("Niveau").value_or("");
    // A form of the player's own is named by its numbers; a level by its text alone. A version
    // that knows no such form finds no level of that text and reads nothing of the section.
    if (p.niveau == Personnalisee) {
        p.mesures = litForme(lit("Forme").value_or(""));
        if (!p.mesures)
            return std::nullopt;
    }
    const FormePartie* forme = FormeDeLaPartie(p);
    if (!forme)
        return std::nullopt;
    const int n = forme->longueur;
    const int couleurs = forme->couleurs;
    const auto code = decodeCode(lit("Code").value_or(""), n, couleurs);
    if (!code)
        return std::nullopt;
    p.code = *code;
    for (int ligne = 1; ligne < NbLignes; ++ligne) {
        const auto texte = lit(cleRangee(ligne));
        if (!texte)
            break;
        const auto essai = litRangee(*texte, n, couleurs);
        if (!essai)
            return std::nullopt;
        p.essais.push_back(*essai);
    }
    if (lit(cleRangee(NbLignes)))
        return std::nullopt; // more rows than a game in progress can have
    const std::string ouverte = lit("Ouverte").value_or("");
    if (ouverte.size() != static_cast<std::size_t>(n))
        return std::nullopt;
    for (int k = 0; k < n; ++k) {
        const char ch = ouverte[static_cast<std::size_t>(k)];
        if (ch == '.')
            continue;
        const auto pion = pionDuChiffre(ch, couleurs);
        if (!pion)
            return std::nullopt;
        p.ouverte[static_cast<std::size_t>(k)] = *pion;
    }
    const auto indice = litBooleen(lit("Indice"));
    const auto aide = litBooleen(lit("Aide"));
    if (!indice || !aide)
        return std::nullopt;
    p.indiceDemande = *indice;
    if (const auto suggestion = lit("Suggestion")) {
        p.suggestion = litPions(*suggestion, n, couleurs);
        if (!p.suggestion)
            return std::nullopt;
    }
    p.aidee = *aide;
    if (lit("Controle") != controle(valeursDe(p).textes()))
        return std::nullopt;
    // No key, as an older version writes, or one that is no hole of the row: the ring hidden,
    // the game itself still good.
    if (const auto curseur = lit("Curseur");
        curseur && curseur->size() == 1 && (*curseur)[0] >= '1' && (*curseur)[0] < '1' + n)
        p.anneau = (*curseur)[0] - '0';
    // The waiting row's last peg; a key that is no peg, or a last hole already filled, leaves the
    // row as the checked keys say.
    auto& derniere = p.ouverte[static_cast<std::size_t>(n - 1)];
    const auto attente = lit("Attente");
    if (const auto pion =
            attente && attente->size() == 1 ? pionDuChiffre((*attente)[0], couleurs) : std::nullopt;
        pion && derniere == TrouVide) {
        derniere = *pion;
        p.attente = std::all_of(p.ouverte.begin(), p.ouverte.begin() + n,
                                [](int c) { return c != TrouVide; });
        if (!p.attente)
            derniere = TrouVide;
    }
    // The game's number: no key, as an older version writes, or one that is no number or does
    // not give this code at this level, and the game is read without one.
    if (const auto numero = lit("Numero")) {
        p.numero = LitNumero(*numero);
        if (p.numero && CodeDuNumero(*p.numero, *forme) != p.code)
            p.numero.reset();
    }
    if (const auto origine = lit("Origine"); origine && p.numero)
        p.origine = litOrigine(*origine, *p.numero);
    if (!PartieCoherente(p))
        return std::nullopt;
    return p;
}

FichierPartie::FichierPartie(QString chemin) : chemin_(std::move(chemin)) {}

std::optional<PartieGardee> FichierPartie::charge() const {
    const auto parties = lit(chemin_, AttenteVerrou, false).parties;
    if (parties.empty())
        return std::nullopt;
    return parties.front().partie;
}

bool FichierPartie::sauve(const std::optional<PartieGardee>& partie) const {
    // The file keeps this one game: whatever game it held is replaced.
    Demande d;
    d.partieConnue = true;
    if (partie)
        d.parties.push_back(*partie);
    for (const PartieDeCopie& p : lit(chemin_, AttenteVerrou, false).parties)
        d.reprises.push_back(p.copie);
    std::optional<Records> charges;
    return reussie(enregistre(chemin_, d, charges, IdentiteCopie{}).issue);
}

} // namespace tavrel
