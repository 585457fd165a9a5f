#include "TouchesJeu.h"

#include <algorithm>

namespace tavrel {

namespace {

// The digit row of a French AZERTY keyboard gives these without Shift.
constexpr std::array<char16_t, NbCouleursMax> ChiffresAzerty{u'&', u'\u00e9', u'"',      u'\'',
                                                             u'(', u'-',      u'\u00e8', u'_'};

// The colour numbered by the key `touche` (Key_1 for the first), -1 beyond the form's.
int couleurDuNumero(int touche, int couleurs) {
    return touche >= Qt::Key_1 && touche < Qt::Key_1 + couleurs ? touche - Qt::Key_1 : -1;
}

int couleurDeChiffre(int touche, const QString& texte, int couleurs) {
    if (const int c = couleurDuNumero(touche, couleurs); c >= 0)
        return c;
    if (texte.size() != 1)
        return -1;
    const auto fin = ChiffresAzerty.begin() + couleurs;
    const auto it = std::find(ChiffresAzerty.begin(), fin, texte.at(0).unicode());
    return it == fin ? -1 : int(it - ChiffresAzerty.begin());
}

int couleurDInitiale(int touche, int couleurs) {
    if (!parInitiale(touche))
        return -1;
    const char lettre = char('A' + (touche - Qt::Key_A));
    const auto fin = InitialesCompletes.begin() + couleurs;
    const auto it = std::find(InitialesCompletes.begin(), fin, lettre);
    return it == fin ? -1 : int(it - InitialesCompletes.begin());
}

} // namespace

ToucheJeu toucheJeu(int touche, Qt::KeyboardModifiers modificateurs, const QString& texte,
                    int couleurs) {
    couleurs = std::clamp(couleurs, 0, NbCouleursMax);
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
        const int c = couleurDuNumero(touche, couleurs);
        return c >= 0 ? ToucheJeu{GenreTouche::Pose, c} : ToucheJeu{};
    }
    if (const int c = couleurDeChiffre(touche, texte, couleurs); c >= 0)
        return {GenreTouche::Pose, c};
    if (const int c = couleurDInitiale(touche, couleurs); c >= 0)
        return {GenreTouche::Pose, c};
    return {};
}

} // namespace tavrel
