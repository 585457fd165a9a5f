#pragma once
// Pieces shared by the program's small dialogs: the standard OK button with its green check
// mark, and placement in the middle of the screen.

#include <QIcon>
#include <QRect>

class QPainter;
class QPushButton;
class QWidget;

namespace tavrel {

// Size of the check-mark glyph, in pixels.
inline constexpr int TailleCoche = 16;

// Draws the green check mark into the glyph square whose top-left corner is `origine`, without
// anti-aliasing so that it stays crisp at its small size.
void dessineCoche(QPainter& p, QPoint origine);

// The check mark as an icon of TailleCoche x TailleCoche on a transparent ground.
QIcon iconeCoche();

// The standard OK button: objectName "BtOK", caption "OK" with the check mark, 75 x 25 at `pos`,
// the dialog's default button. Clicking it accepts the dialog it sits in.
QPushButton* creeBoutonOK(QWidget* dialogue, QPoint pos);

// Moves a top-level window so that its frame is centred on the screen it is on.
void centreSurEcran(QWidget& fenetre);

} // namespace tavrel
