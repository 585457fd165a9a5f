/*
 * Creates the window's command buttons with their looks, places and captions, and links them in
 * tab order. construitBoutonsCommandes looks up each Commande by name, has one of two helpers make
 * the widget, and pairs the two in the returned vector. No click is connected here.
 */
#include "BoutonsTavrel.h"

#include "ColorButton.h"
#include "CommandesTavrel.h"
#include "Disposition.h"
#include "Fonts.h"
#include "GradBtn.h"
#include "SystemColors.h"

#include <QWidget>

namespace tavrel {

namespace {

// The button is a child of fenetre, which deletes it with its other children; the returned pointer
// carries no ownership.
ColorButton* creeBouton(QWidget& fenetre, const Commande& commande, QPoint position) {
    auto* b = new ColorButton(&fenetre);
    b->setObjectName(QLatin1String(commande.bouton));
    b->setGeometry(QRect(position, disposition::TailleBouton));
    b->setColor(clMaroon);
    b->setCaption(QString::fromUtf8(commande.texte));
    b->setFont(vclFont(QStringLiteral("Times New Roman"), 16, true));
    b->setFontColor(clYellow);
    b->setButtonStyle(
        ButtonStyle{ButtonStyles::bsCenter, ButtonStyles::bsShowFocus, ButtonStyles::bsShowKey});
    return b;
}

GradBtn* creeBoutonAPropos(QWidget& fenetre, const Commande& aPropos) {
    auto* apropos = new GradBtn(&fenetre);
    apropos->setObjectName(QLatin1String(aPropos.bouton));
    apropos->setGeometry(disposition::BtApropos);
    apropos->setCaption(QString::fromUtf8(aPropos.texte));
    apropos->setBeginColor(clYellow);
    apropos->setEndColor(clOlive);
    apropos->setGradientStyle(GradientStyle::gsVertical);
    apropos->setTextStyle(TextStyle::tsRaised);
    apropos->setTextShadeType(ShadeType::stHeavy);
    apropos->setBtnHiliteClr(0x00B3FFFF);
    apropos->setBtnShadowClr(0x00616161);
    apropos->setBtnFrameSize(2);
    apropos->setTxtHiliteClr(0x00BFFFFF);
    apropos->setTxtShadowClr(0x00007171);
    apropos->setFont(vclFont(QStringLiteral("Arial"), 13, true));
    apropos->setFontColor(0x0000BBBB);
    return apropos;
}

} // namespace

std::vector<BoutonCommande> construitBoutonsCommandes(QWidget& fenetre) {
    struct Place {
        const char* commande;
        QPoint position;
    };
    // Beside the others' x = 488, "Aide" over the picture's lower part.
    constexpr Place Places[] = {{"Nouvelle", {488, 48}}, {"Facile", {488, 80}},
                                {"Normal", {488, 112}},  {"Difficile", {488, 144}},
                                {"Aide", {490, 346}},    {"Quitter", {488, 424}}};
    std::vector<BoutonCommande> boutons;
    // Appends a button and makes Tab reach it from the one before, so the order of calls is the
    // tab order; the first has no predecessor to link. The address of the Commande is kept, so c
    // must refer to an object that outlives the vector, not to a local copy.
    const auto suivant = [&](QWidget* b, const Commande& c) {
        if (!boutons.empty())
            QWidget::setTabOrder(boutons.back().bouton, b);
        boutons.push_back({b, &c});
    };
    for (const Place& p : Places) {
        // The result of the lookup is dereferenced at once, so each name in Places must be one
        // that commande knows.
        const Commande& c = *commande(p.commande);
        suivant(creeBouton(fenetre, c, p.position), c);
    }
    // Added after the loop, which puts it last in the tab order, behind "Quitter".
    const Commande& aPropos = *commande("APropos");
    suivant(creeBoutonAPropos(fenetre, aPropos), aPropos);
    return boutons;
}

} // namespace tavrel
