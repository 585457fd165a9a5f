#pragma once
// The window's size: 100 % (its own), 150 % or 200 %. Every window of the program, the game's,
// its dialogs, message boxes and menus, is drawn with 1.5 or 2 device pixels per point, exactly
// as Qt draws it on a dense screen or under QT_SCALE_FACTOR: text and shapes at the screen's
// own resolution, pictures from their larger drawings. A change applies at once to the windows
// on screen, which keep everything they show; they grow from the game window's top left corner.

#include <QString>

#include <optional>

class QWidget;

namespace tavrel {

// The size the program's windows are drawn at now, in per cent.
int tailleAppliquee();

// Draws every window at `pourcent` (one of TaillesFenetre) from now on; `fenetre` is the game
// window, which keeps its top left corner (moved only as far as needed to stay on its screen),
// and the other windows on screen keep their place beside it.
void appliqueTaille(int pourcent, QWidget& fenetre);

// Why the game window could not take `pourcent` on its screen (it would not fit the screen's
// room for windows), in French; nothing when it fits.
std::optional<QString> tailleRefusee(const QWidget& fenetre, int pourcent);

} // namespace tavrel
