#pragma once
// Where the help window opens: beside the game window, never over the board when the screen has
// room. Rectangles are frames (title bar and borders included), in screen pixels.

#include <QRect>
#include <QSize>

namespace tavrel {

// The narrowest the help window is made to fit beside the game (frame pixels).
inline constexpr int LargeurAideLisible = 360;

// The help window's frame of size `cadre` beside the game's frame `jeu`, within `ecran` (the
// screen's available geometry): to its right when the screen has room, else to its left, else
// narrower (down to LargeurAideLisible) on the side with more room, else at that width against
// the screen's edge where it covers the least of the game. Its top is the game's, moved down or
// up as little as keeps it on the screen; a frame larger than the screen is made as large as
// the screen.
QRect placeAcoteDuJeu(const QRect& jeu, QSize cadre, const QRect& ecran);

// The frame a remembered place gives, `decalage` from the game's frame: kept when it lies
// wholly on the screen, otherwise the window goes beside the game at that size.
QRect placeGardee(const QRect& jeu, QSize cadre, QPoint decalage, const QRect& ecran);

} // namespace tavrel
