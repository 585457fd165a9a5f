#pragma once
// Pieces shared by the program's small dialogs: the standard OK button with its green check
// mark. Where they open is Qt's: a dialog is centred over its parent's window each time it is
// shown (QDialog::showEvent), so every dialog of the game is made with the game's window, or a
// dialog over it, as its parent.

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

} // namespace tavrel
