#pragma once
// The program's modal boxes, captioned with its title "Tavrel" and centred on the screen.

#include <QString>

namespace tavrel {

// A message of the game: the text, no icon, one OK button.
void afficheMessage(const QString& texte);

// Something the player must know that does not stop the game: the text, the warning icon, one
// OK button.
void afficheAvis(const QString& texte);

// An error that ended a command: the error's text and a full stop, the stop icon, one OK button.
void afficheErreur(const QString& texte);

} // namespace tavrel
