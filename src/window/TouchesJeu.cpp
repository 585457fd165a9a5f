#include "TouchesJeu.h"

#include <algorithm>

namespace tavrel {

namespace {

// The digit row of a French AZERTY keyboard gives these without Shift.
constexpr std::array<char16_t, 6> ChiffresAzerty{u'&', u'\u00e9', u'"', u'\'', u'(', u'-'};

int couleurDeChiffre(int touche, const QString& texte) {
    if (touche >= Qt::Key_1 && touche <= Qt::Key_6)
        return touche - Qt::Key_1;
    if (texte.size() != 1)
        return -1;
    const auto it = std::find(ChiffresAzerty.begin(), ChiffresAzerty.end(), texte.at(0).unicode());
    return it == ChiffresAzerty.end() ? -1 : int(it - ChiffresAzerty.begin());
}

int couleurDInitiale(int touche) {
    if (!parInitiale(touche))
        return -1;
    const char lettre = char('A' + (touche - Qt::Key_A));
    const auto it = std::find(Initiales.begin(), Initiales.end(), lettre);
    return it == Initiales.end() ? -1 : int(it - Initiales.begin());
}

} // namespace

ToucheJeu toucheJeu(int touche, Qt::KeyboardModifiers modificateurs, const QString& texte) {
    if (modificateurs & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    // Shift gives capitals and, on a French keyboard, the digits: it changes nothing here.
    switch (touche) {
    case Qt::Key_Left:
        return {GenreTouche::Gauche};
    case Qt::Key_Right:
        return {GenreTouche::Droite};
    case Qt::Key_Home:
        return {GenreTouche::Debut};
    case Qt::Key_End:
        return {GenreTouche::Fin};
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return {GenreTouche::Vide};
    default:
        break;
    }
    // The keypad's minus is no French digit key.
    if (modificateurs & Qt::KeypadModifier) {
        const bool chiffre = touche >= Qt::Key_1 && touche <= Qt::Key_6;
        return chiffre ? ToucheJeu{GenreTouche::Pose, touche - Qt::Key_1} : ToucheJeu{};
    }
    if (const int c = couleurDeChiffre(touche, texte); c >= 0)
        return {GenreTouche::Pose, c};
    if (const int c = couleurDInitiale(touche); c >= 0)
        return {GenreTouche::Pose, c};
    return {};
}

} // namespace tavrel
