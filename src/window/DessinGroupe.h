#pragma once
// The etched frame and caption of a group box, drawn pixel by pixel as the board expects.

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;

namespace tavrel {

// Frame of a group box of the given size whose caption line is `hauteurTexte` high: a light
// ring at (1, h/2) to the far corner and a dark ring one pixel up and left of it, so the top
// edge runs through the middle of the caption line.
void dessineCadreGroupe(QPainter& p, int largeur, int hauteur, int hauteurTexte,
                        const QColor& clair, const QColor& sombre);

// Caption 8 pixels from the left edge, on a band of the box's own colour that hides the frame.
void dessineLegende(QPainter& p, const QString& texte, const QFont& police,
                    const QColor& couleurTexte, const QColor& fond);

// Left edge of the caption inside the box.
inline constexpr int MargeLegende = 8;

} // namespace tavrel
