#pragma once
// Whether a top-level window of ours is the one the pointer is over, other programs' windows
// included: Qt alone knows only its own windows, so on X11 the X server is asked.

class QWidget;

namespace tavrel {

// True when `fenetre` is the topmost window under the pointer. Where the window system cannot
// be asked (another platform, no X library at build time) the answer is true: the pointer's
// position inside the window then decides alone.
bool fenetreSousPointeur(const QWidget& fenetre);

} // namespace tavrel
