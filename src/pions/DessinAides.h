#pragma once
// Drawing of the two aids laid over the board: a colour's initial on a peg, for players who
// do not tell the colours apart, and the keyboard cursor's ring around a hole.

#include <QChar>
#include <QColor>
#include <QRect>

class QPainter;

namespace tavrel {

// WCAG contrast ratio of two colours (1 to 21).
double contraste(const QColor& a, const QColor& b);

// Black or white, whichever stands out more on `fond`.
QColor encreSur(const QColor& fond);

// The letter, centred on its shape, on a peg that fills the disc `disque`.
void dessineLettre(QPainter& p, const QRect& disque, const QColor& fond, QChar lettre);

// The ring around the hole whose disc is `disque`: white between two black edges, so it shows
// on any background, outside the peg so it hides none of it.
void dessineAnneau(QPainter& p, const QRect& disque);

// The hint's suggestion in an empty hole whose disc is `disque`: a smaller disc of the colour
// inside a dashed ring of it, so it cannot be taken for a placed peg, which fills the hole. With
// `lettre` (not null), the colour's initial is drawn on the smaller disc.
void dessineSuggestion(QPainter& p, const QRect& disque, const QColor& couleur, QChar lettre);

// Everything dessineAnneau may touch.
QRect rectAnneau(const QRect& disque);

} // namespace tavrel
