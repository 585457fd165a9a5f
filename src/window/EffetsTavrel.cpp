/*
 * Passes the game's sound, message and name requests to the Qt side, turning text between UTF-8
 * and QString.
 */
#include "EffetsTavrel.h"

#include "BoitesMessage.h"
#include "Champion.h"
#include "ServiceSon.h"

namespace tavrel {

namespace {

QString texte(std::string_view s) {
    // A string_view need not end in a zero, so its length goes along.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

EffetsTavrel::EffetsTavrel(ServiceSon& son) : son_(son) {}

void EffetsTavrel::joueSon(std::string_view nom, bool attendre) {
    if (!sonActif_)
        return;
    son_.Joue_Son(texte(nom), attendre);
}

void EffetsTavrel::message(std::string_view t) {
    afficheMessage(texte(t));
}

std::string EffetsTavrel::demandeChampion() {
    // Until setChampion has run, the name is empty.
    if (!champion_)
        return {};
    champion_->exec(); // however it was closed, the name is the field's
    return champion_->nom().toStdString();
}

} // namespace tavrel
