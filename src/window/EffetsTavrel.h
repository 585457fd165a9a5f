#pragma once
// The game's effects as the program shows them: cues through the sound service, messages in
// a modal box, the champion's name through the champion dialog.

#include "Effets.h"

namespace tavrel {

class ServiceSon;
class TChampion;

class EffetsTavrel : public Effets {
public:
    explicit EffetsTavrel(ServiceSon& son);

    // The champion dialog is created after the main window.
    void setChampion(TChampion* dialogue) { champion_ = dialogue; }
    // With the cues off, none plays and none is waited for.
    void setSon(bool son) { sonActif_ = son; }
    bool son() const { return sonActif_; }

    void joueSon(std::string_view nom, bool attendre) override;
    void message(std::string_view texte) override;
    std::string demandeChampion() override;

private:
    ServiceSon& son_;
    TChampion* champion_ = nullptr;
    bool sonActif_ = true;
};

} // namespace tavrel
