#pragma once
// Pixel-exact drawing of the board's shapes: a black one-pixel outline around a fill, no
// anti-aliasing, inside a control of the given size.

#include <QColor>
#include <QRect>

class QPainter;

namespace tavrel {

enum class GenreForme { Cercle, RectArrondi };

// The box the outline is drawn in, right and bottom edges included: a circle takes the largest
// square that fits (side = the shorter side), centred along the longer side; a rounded
// rectangle takes the whole control.
QRect boiteForme(GenreForme genre, int largeur, int hauteur);

// Corner ellipse of a rounded rectangle: a quarter of the shorter side, in both directions.
int coinArrondi(int largeur, int hauteur);

void dessineCercle(QPainter& p, int largeur, int hauteur, const QColor& remplissage);
void dessineRectArrondi(QPainter& p, int largeur, int hauteur, const QColor& remplissage);
void dessineForme(QPainter& p, GenreForme genre, int largeur, int hauteur,
                  const QColor& remplissage);

} // namespace tavrel
