#pragma once
// The game's French words (Mots) as Qt's texts: what the windows show and the screen reader
// says is written by the rules' home of words, then only carried over to a QString here.

#include "FormesDePartie.h"
#include "Mots.h"

#include <QString>

#include <string_view>

namespace tavrel {

inline QString texteQt(std::string_view texte) {
    return QString::fromUtf8(texte.data(), qsizetype(texte.size()));
}

// The name of level `niveau` as the dialogs write it ("Difficile").
inline QString nomNiveau(std::string_view niveau) {
    return texteQt(FormeDe(niveau).nom);
}

// A number as every text of the game writes it (nombreEcrit: "7 776").
inline QString nombreFrancais(std::size_t n) {
    return texteQt(nombreEcrit(n));
}

} // namespace tavrel
