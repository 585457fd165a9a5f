#pragma once
// Pieces shared by the program's small dialogs: the standard OK button with its green check
// mark, and where every dialog opens: centred over its parent's window.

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

// Moves a dialog so that its frame is centred over the frame of its parent's window, kept
// within that screen's free area; nothing for a dialog without a parent. A dialog not framed
// yet is taken to get the frame its parent has.
void centreSurParent(QWidget& dialogue);

// From now on, every dialog of the application that has a parent (message boxes included) is
// centred over its parent's window each time it is shown, once it has handled its own show
// (its size is then final) and before it reaches the screen. Installed once; later calls do
// nothing.
void centreLesDialogues();

} // namespace tavrel
