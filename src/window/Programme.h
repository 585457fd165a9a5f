#pragma once
// The whole program as it runs: the sound, the records file, the help, the main window and its
// two dialogs, made in the order the game starts up. main() builds one and runs the event loop;
// the start-up benchmark builds the same one, so that what it times is what the player gets.

#include "AboutBox.h"
#include "Aide.h"
#include "Champion.h"
#include "EffetsTavrel.h"
#include "FichierRecords.h"
#include "FinParSignal.h"
#include "ServiceSon.h"
#include "Tavrel.h"

#include <QString>

#include <memory>

namespace tavrel {

class Programme {
public:
    // Records in TAVREL.INI beside the executable, or in `cheminRecords` when it is given.
    explicit Programme(const QString& cheminRecords = {});
    ~Programme();
    Programme(const Programme&) = delete;
    Programme& operator=(const Programme&) = delete;

    TTavrel& fenetre() { return fenetre_; }

    // Shows the main window. Its first frame needs only the window; the sound, the About box and
    // the champion dialog are set up right after it (see creeDialogues).
    void montre();

    // Makes the About box and the champion dialog, once; both are shown only modally, later.
    void creeDialogues();
    bool dialoguesCrees() const { return apropos_ != nullptr; }

private:
    // SIGTERM, SIGHUP, SIGINT: the end of a session, once the champion dialog is answered.
    void termineParSignal();

    ServiceSon son_;
    EffetsTavrel effets_;
    FichierRecords fichier_;
    Aide aide_;
    TTavrel fenetre_;
    std::unique_ptr<TAboutBox> apropos_;
    std::unique_ptr<TChampion> champion_;
    FinParSignal finParSignal_; // SIGTERM, SIGHUP, SIGINT: the end of a session
};

} // namespace tavrel
