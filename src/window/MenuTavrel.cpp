#include "MenuTavrel.h"

#include "NomsOrdinateur.h"
#include "OptionsJeu.h"
#include "TouchesJeu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace tavrel {

namespace {

QAction* entree(QMenu& menu, const QString& texte, const std::function<void()>& commande,
                const QKeySequence& touche = {}) {
    QAction* a = menu.addAction(texte);
    a->setShortcut(touche);
    a->setShortcutVisibleInContextMenu(true);
    // The menu hides itself before it triggers: a box the command opens is alone on screen.
    QObject::connect(a, &QAction::triggered, &menu, [commande] {
        if (commande)
            commande();
    });
    return a;
}

QAction* option(QMenu& menu, const QString& texte, bool cochee,
                const std::function<void(bool)>& commande, const QKeySequence& touche = {}) {
    QAction* a = menu.addAction(texte);
    a->setCheckable(true);
    a->setChecked(cochee);
    a->setShortcut(touche);
    a->setShortcutVisibleInContextMenu(true);
    QObject::connect(a, &QAction::toggled, &menu, [commande](bool actif) {
        if (commande)
            commande(actif);
    });
    return a;
}

void tailles(QMenu& menu, const EtatMenu& etat, const std::function<void(int)>& commande) {
    QMenu* sous = menu.addMenu(QStringLiteral("Taille de la fenêtre"));
    sous->setObjectName(QStringLiteral("MenuTaille"));
    sous->setAccessibleName(sous->title());
    auto* groupe = new QActionGroup(sous);
    for (int pourcent : TaillesFenetre) {
        const QString texte = QStringLiteral("%1 %").arg(pourcent);
        const auto refus = etat.taillesRefusees.find(pourcent);
        QAction* a = sous->addAction(refus == etat.taillesRefusees.end()
                                         ? texte
                                         : QStringLiteral("%1 (%2)").arg(texte, refus->second));
        a->setCheckable(true);
        a->setChecked(pourcent == etat.taille);
        a->setEnabled(refus == etat.taillesRefusees.end());
        groupe->addAction(a);
        QObject::connect(a, &QAction::triggered, &menu, [commande, pourcent] {
            if (commande)
                commande(pourcent);
        });
    }
}

} // namespace

QString descriptionPartieGardee(std::string_view niveau, int ligne) {
    return QStringLiteral("niveau %1, rangée %2").arg(nomNiveau(niveau).toLower()).arg(ligne);
}

void remplitMenu(QMenu& menu, const EtatMenu& etat, const CommandesMenu& c) {
    menu.setTitle(QStringLiteral("Menu de Tavrel"));
    menu.setAccessibleName(QStringLiteral("Menu de Tavrel"));
    menu.setObjectName(QStringLiteral("MenuTavrel"));

    entree(menu, QStringLiteral("Nouvelle partie"), c.nouvelle);
    auto* niveaux = new QActionGroup(&menu);
    const auto niveau = [&](const QString& texte, const char* nom, const std::function<void()>& f) {
        QAction* a = entree(menu, texte, f);
        a->setCheckable(true);
        a->setChecked(etat.niveau == QLatin1String(nom));
        niveaux->addAction(a);
    };
    niveau(QStringLiteral("Niveau Facile"), "FACILE", c.facile);
    niveau(QStringLiteral("Niveau Normal"), "NORMAL", c.normal);
    niveau(QStringLiteral("Niveau Difficile"), "DIFFICILE", c.difficile);
    entree(menu, QStringLiteral("Annuler"), c.annuler, ToucheAnnuler)->setEnabled(etat.annuler);
    entree(menu, QStringLiteral("Rétablir"), c.retablir, TouchesRetablir.first())
        ->setEnabled(etat.retablir);
    QAction* reprendre = entree(
        menu,
        etat.partieGardee ? QStringLiteral("Reprendre la partie (%1)").arg(*etat.partieGardee)
                          : QStringLiteral("Reprendre la partie"),
        c.reprendre);
    reprendre->setEnabled(etat.partieGardee.has_value());
    entree(menu, QStringLiteral("Abandonner la partie"), c.abandonner)->setEnabled(etat.abandonner);
    menu.addSeparator();
    entree(menu, QStringLiteral("Indice"), c.indice, QKeySequence(ToucheIndice));
    entree(menu, QStringLiteral("Analyse de la partie"), c.analyse, QKeySequence(ToucheAnalyse));
    entree(menu, QStringLiteral("Statistiques"), c.statistiques, QKeySequence(ToucheStatistiques));
    entree(menu, QStringLiteral("L'ordinateur cherche"), c.ordinateur,
           QKeySequence(ToucheOrdinateur));
    menu.addSeparator();
    option(menu, QStringLiteral("Lettres sur les pions"), etat.lettres, c.lettres,
           QKeySequence(ToucheLettres));
    option(menu, QStringLiteral("Valider chaque rangée"), etat.valider, c.valider);
    option(menu, QStringLiteral("Son"), etat.son, c.son);
    tailles(menu, etat, c.taille);
    menu.addSeparator();
    entree(menu, QStringLiteral("Aide"), c.aide, QKeySequence(Qt::Key_F1));
    entree(menu, QStringLiteral("A propos de Tavrel"), c.apropos);
    entree(menu, QStringLiteral("Quitter"), c.quitter);
}

} // namespace tavrel
