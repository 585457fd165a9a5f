// The game's effects as the program shows them: its messages in a box of its own and the
// champion's name taken from the champion dialog.
#include "Champion.h"
#include "EffetsTavrel.h"
#include "FenetreTest.h"
#include "ServiceSon.h"

#include <QLineEdit>

using namespace tavrel;
using namespace tavrel::test;

namespace {

TEST(EffetsTavrel, aGameMessageIsCaptionedTavrelWithoutIconAndOneOkButton) {
    ServiceSon son;
    EffetsTavrel effets(son);
    const struct { const char* texte; } cas[] = {{"Bravo..."}, {"Vous êtes excellent !!!"}};
    for (const auto& c : cas) {
        const auto vue = repondBoite();
        effets.message(c.texte);
        EXPECT_EQ(vue->titre, "Tavrel");
        EXPECT_EQ(vue->texte, QString::fromUtf8(c.texte));
        EXPECT_EQ(vue->icone, QMessageBox::NoIcon);
        EXPECT_EQ(vue->boutons, 1);
    }
}

TEST(EffetsTavrel, theChampionsNameIsTheFieldAsTheDialogWasLeft) {
    ServiceSon son;
    EffetsTavrel effets(son);
    EXPECT_EQ(effets.demandeChampion(), ""); // no dialog yet: no name, no hang
    TChampion champion;
    effets.setChampion(&champion);
    for (const char* nom : {"DELTA", "", "ÉLODIE"}) {
        QTimer::singleShot(0, [&, nom] {
            auto* champ = champion.findChild<QLineEdit*>(QStringLiteral("NOM"));
            champ->setText(QString::fromUtf8(nom));
            champion.accept();
        });
        EXPECT_EQ(effets.demandeChampion(), nom);
    }
}

} // namespace
