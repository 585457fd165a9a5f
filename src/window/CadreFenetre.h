#pragma once
// What the main window asks of the window manager: a title bar with the caption alone (no
// window menu, no minimise, maximise or close button) and a size the player cannot change.
// Alt+F4 (the window manager's close request) still ends the game as Quitter does.

#include <QSize>

class QWidget;

namespace tavrel {

// The one place that gives the window its size: fixed (its least and greatest sizes both
// `taille`, which the window manager reads in WM_NORMAL_HINTS), so that a later change of size
// is one more call.
void fixeTaille(QWidget& fenetre, QSize taille);

// On X11, before the window is first mapped: _MOTIF_WM_HINTS asking for a border and a title
// and for moving alone among the functions, as window managers read it to leave out the
// window menu and the buttons. Nothing elsewhere, and nothing before the native window exists.
// Qt's own flags for a title without buttons (Qt::CustomizeWindowHint | Qt::WindowTitleHint)
// name the functions only, which leaves the window menu to the window manager's default.
void demandeTitreSeul(QWidget& fenetre);

} // namespace tavrel
