#pragma once
// The program's modal boxes, captioned with its title "Tavrel" and centred over the game's
// window wherever it has been moved (on the screen before there is one).

#include <QString>

class QWidget;

namespace tavrel {

// The window every box opens over, the program's main window; none (the default, and once it
// is gone): the middle of the screen.
void setFenetreDesBoites(QWidget* fenetre);
QWidget* fenetreDesBoites();

// A message of the game: the text, no icon, one OK button.
void afficheMessage(const QString& texte);

// Something the player must know that does not stop the game: the text, the warning icon, one
// OK button.
void afficheAvis(const QString& texte);

// An error that ended a command: the error's text and a full stop, the stop icon, one OK button.
void afficheErreur(const QString& texte);

} // namespace tavrel
