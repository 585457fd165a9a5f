/*
 * Turns the command table and a snapshot of the game's state into the entries of a context menu.
 * remplitMenu walks the commands in table order and hands the size command to tailles, which makes
 * a submenu; the others become single actions. State flows one way, from EtatMenu into texts,
 * checks and greying, and a chosen entry calls back into the window through the member pointer its
 * command holds. The window must therefore outlive the menu.
 */
#include "MenuTavrel.h"

#include "CommandesTavrel.h"
#include "Tavrel.h"

#include "OptionsJeu.h"
#include "TexteQt.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace tavrel {

namespace {

void tailles(QMenu& menu, const EtatMenu& etat, const Commande& c, TTavrel& fenetre) {
    QMenu* sous = menu.addMenu(QString::fromUtf8(c.texte));
    sous->setObjectName(QLatin1String(c.nom));
    sous->setAccessibleName(sous->title());
    auto* groupe = new QActionGroup(sous);
    for (int pourcent : TaillesFenetre) {
        const QString texte = QStringLiteral("%1 %").arg(pourcent);
        const auto refus = etat.taillesRefusees.find(pourcent);
        // The two-argument arg() substitutes in one pass, so a percent sign in the reason is left
        // alone: 150 refused for R reads "150 % (R)".
        QAction* a = sous->addAction(refus == etat.taillesRefusees.end()
                                         ? texte
                                         : QStringLiteral("%1 (%2)").arg(texte, refus->second));
        a->setCheckable(true);
        a->setChecked(pourcent == etat.taille);
        a->setEnabled(refus == etat.taillesRefusees.end());
        groupe->addAction(a);
        // The member pointer is copied, so the lambda keeps no reference to the command.
        QObject::connect(a, &QAction::triggered, &menu, [&fenetre, choisit = c.choisit, pourcent] {
            (fenetre.*choisit)(pourcent);
        });
    }
}

} // namespace

QString descriptionPartieGardee(std::string_view niveau, int ligne) {
    return QStringLiteral("%1, rangée %2").arg(texteQt(FormeDe(niveau).enPhrase)).arg(ligne);
}

void remplitMenu(QMenu& menu, const EtatMenu& etat, TTavrel& fenetre) {
    menu.setTitle(QStringLiteral("Menu de Tavrel"));
    menu.setAccessibleName(QStringLiteral("Menu de Tavrel"));
    menu.setObjectName(QStringLiteral("MenuTavrel"));

    QActionGroup* niveaux = nullptr;
    for (const Commande& c : commandesTavrel()) {
        if (c.genre == GenreCommande::HorsMenu)
            continue;
        if (c.separeAvant)
            menu.addSeparator();
        if (c.genre == GenreCommande::Tailles) {
            tailles(menu, etat, c, fenetre);
            continue;
        }
        QAction* a = menu.addAction(c.texteSelon ? c.texteSelon(etat) : QString::fromUtf8(c.texte));
        // A command may have several keys; the entry shows and takes the first.
        if (!c.touches.empty())
            a->setShortcut(QKeySequence(c.touches.front()));
        a->setShortcutVisibleInContextMenu(true);
        if (c.actif)
            a->setEnabled(c.actif(etat));
        if (c.coche) {
            a->setCheckable(true);
            a->setChecked(c.coche(etat));
        }
        // The menu hides itself before it triggers: a box the command opens is alone on screen.
        if (c.genre == GenreCommande::Option) {
            // Connected after setChecked above: toggled also fires on changes made by code, so
            // connecting earlier would run the setter while the menu is being filled.
            QObject::connect(a, &QAction::toggled, &menu,
                             [&fenetre, regle = c.regle](bool actif) { (fenetre.*regle)(actif); });
            continue;
        }
        if (c.genre == GenreCommande::Niveau) {
            if (!niveaux)
                niveaux = new QActionGroup(&menu);
            niveaux->addAction(a);
        }
        // Uses triggered, which fires even when the level already checked is picked again, where
        // toggled would stay silent.
        QObject::connect(a, &QAction::triggered, &menu,
                         [&fenetre, lance = c.lance] { (fenetre.*lance)(); });
    }
}

} // namespace tavrel
