#!/usr/bin/python3
"""The game's context menu read through AT-SPI, as a screen reader gets it.

  menu_lecteur.py <scratch folder>

Starts the game from the scratch folder (menu_lecteur.sh makes the session), opens the menu with
Shift+F10 and reads it: its role and name, every entry's name in order, which are checked and
which can be chosen. Escape closes it. Then a game in progress (one peg placed) is dropped by the
"Niveau Facile" button, and the menu, opened this time by a right click on the window's
background, offers to take that game back and shows the new level checked.

Then the commands of a player who changes their mind, chosen in the menu through AT-SPI: a peg
placed and the game given up ("Abandonner la partie"), whose code is announced, and Return for a
new game; "Valider chaque rangée" turned on, a full row announced as waiting, a move taken back
(Ctrl+Z) and done again (Ctrl+Y) as announced, and Return that scores the row; "Mode exigeant"
turned on, the same row typed again and Return: its message box gives the reason, and once it is
closed the refusal is announced. The game's codes come from a fixed seed (menu_lecteur.sh), so
the row typed after the code is known never wins.
"""

import os
import re
import signal
import subprocess
import sys

import pyatspi

sys.dont_write_bytecode = True  # nothing of ours written into the source tree
import lecteur_partie as lp  # noqa: E402  the game, the waits and the messages, shared
from lecteur_partie import Echec, attend, verifie  # noqa: E402

ENTREES = ["Nouvelle partie", "Niveau Facile", "Niveau Normal", "Niveau Difficile", "Annuler",
           "Rétablir", "Reprendre la partie", "Abandonner la partie", "Partie du jour",
           "Parties des jours passés…", "Jouer une partie par son numéro…",
           "Rejouer cette partie", "Copier le résultat", "Indice",
           "Analyse de la partie", "Statistiques", "L'ordinateur cherche", "Lettres sur les pions",
           "Valider chaque rangée", "Mode exigeant", "Son", "Taille de la fenêtre", "Aide",
           "A propos de Tavrel", "Quitter"]
# The window's sizes on this test's screen of 1024x768, which has no room for 200 %: greyed, and
# the reason said in its name.
TAILLES = ["100 %", "150 %", "200 % (trop grande pour l'écran)"]
SOUS_MENUS = {"Taille de la fenêtre"}
ROLES_MENU = {"popup menu", "menu"}
ROLES_ENTREE = {"menu item", "check menu item", "radio menu item"}


class Menus:
    """The menus the game shows, as their events bring them: Qt lists no popup among the
    application's children, so a screen reader meets a menu only when it is shown."""

    def __init__(self):
        self.montres = []
        pyatspi.Registry.registerEventListener(self._evenement, "object:state-changed:showing")

    def _evenement(self, e):
        try:
            if e.detail1 and e.source is not None and e.source.getRoleName() in ROLES_MENU:
                self.montres.append(e.source)
        except Exception:
            pass  # an object gone before its event is read: a menu closing

    def ouvre(self, quoi, geste):
        """Does `geste`, then waits for the menu it shows."""
        deja = len(self.montres)
        geste()
        return attend(quoi, lambda: self.montres[deja] if len(self.montres) > deja else None)


def ferme(menu):
    """Escape, then waits for the menu to be gone (Qt destroys it once closed) or hidden."""
    lp.touche("Escape")

    def parti():
        try:
            return not menu.getState().contains(pyatspi.STATE_SHOWING)
        except Exception:
            return True
    attend("le menu fermé par Échap", parti)


def lit(menu, nom="Menu de Tavrel"):
    """[(name, checked, can be chosen, actions)] of the menu's entries, in order."""
    verifie(menu.getRoleName() in ROLES_MENU, f"rôle du menu : {menu.getRoleName()}")
    verifie(menu.name == nom, f"nom du menu : « {menu.name} »")
    enfants = [o for o in menu if o is not None]
    autres = [o.getRoleName() for o in enfants
              if o.getRoleName() not in ROLES_ENTREE | {"separator"}]
    verifie(not autres, f"dans le menu, des enfants de rôle {autres}")
    entrees = []
    for o in enfants:
        if o.getRoleName() == "separator":
            continue
        etat = o.getState()
        actif = etat.contains(pyatspi.STATE_SENSITIVE) and etat.contains(pyatspi.STATE_ENABLED)
        entrees.append((o.name, etat.contains(pyatspi.STATE_CHECKED), actif, lp.actions(o)))
    for nom, coche, actif, actions in entrees:
        print(f"    {nom}{' (coché)' if coche else ''}{'' if actif else ' (indisponible)'}")
    return entrees


def choisit(entrees, nom):
    """Presses the entry `nom` through its AT-SPI action, as a screen reader's user does."""
    for n, _, actif, _ in entrees:
        if n == nom:
            verifie(actif, f"« {nom} » indisponible")
    return nom


def presse(menu, nom):
    entree = next((o for o in menu if o is not None and o.name == nom), None)
    verifie(entree is not None, f"pas d'entrée « {nom} »")
    entree.queryAction().doAction(lp.actions(entree).index("Press"))


def verifie_menu(entrees, reprendre, cochees, indisponibles):
    noms = [e[0] for e in entrees]
    # The game on the board is named by its number, which every game of this test shares
    # (menu_lecteur.sh: numero_fixe), as the menu writes it.
    numero = "{:,}".format(int(os.environ["TAVREL_NUMERO_PARTIE"])).replace(",", "\u00a0")
    rejouer = f"Rejouer cette partie (n° {numero})"
    attendus = [reprendre if n == "Reprendre la partie" else rejouer
                if n == "Rejouer cette partie" else n for n in ENTREES]
    verifie(noms == attendus, f"entrées : {noms}")
    coches = [e[0] for e in entrees if e[1]]
    verifie(coches == cochees, f"entrées cochées : {coches}, au lieu de {cochees}")
    fermees = [e[0] for e in entrees if not e[2]]
    verifie(fermees == indisponibles,
            f"entrées indisponibles : {fermees}, au lieu de {indisponibles}")
    # An entry that opens a submenu offers to show it; every other one, to be pressed.
    sans = [e[0] for e in entrees if ("ShowMenu" if e[0] in SOUS_MENUS else "Press") not in e[3]]
    leurs = [e[3] for e in entrees if e[0] in sans]
    verifie(not sans, f"entrées sans leur action : {sans} ({leurs})")


def main():
    dossier = sys.argv[1]
    for numero in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        signal.signal(numero, lp.arrete_le_script)
    jeu = None
    try:
        annonces = lp.Notifications()
        menus = Menus()
        jeu = lp.Jeu(dossier)
        annonces.attend("la nouvelle partie du démarrage",
                        r"Nouvelle partie, niveau normal : code de 5 couleurs\.")
        attend("le focus sur « Nouvelle partie »", lambda: jeu.focalise() == "Nouvelle partie")

        print("Menu ouvert par Maj+F10, au démarrage")
        menu = menus.ouvre("le menu après Maj+F10", lambda: lp.touche("shift+F10"))
        verifie_menu(lit(menu), "Reprendre la partie", ["Niveau Normal", "Son"],
                     ["Annuler", "Rétablir", "Reprendre la partie", "Abandonner la partie",
                      "Copier le résultat"])

        print("Taille de la fenêtre, ouvert par la flèche droite")
        # The first entry is selected: Up goes round to Quitter, then A propos, Aide, the sizes.
        lp.touche("Up", "Up", "Up", "Up")
        sous = menus.ouvre("les tailles après la flèche droite", lambda: lp.touche("Right"))
        tailles = lit(sous, "Taille de la fenêtre")
        noms = [e[0] for e in tailles]
        verifie(noms == TAILLES, f"tailles : {noms}")
        coches = [e[0] for e in tailles if e[1]]
        verifie(coches == ["100 %"], f"tailles cochées : {coches}")
        fermees = [e[0] for e in tailles if not e[2]]
        verifie(fermees == TAILLES[2:], f"tailles indisponibles : {fermees}")
        ferme(sous)
        ferme(menu)

        print("Un pion posé, puis le bouton « Niveau Facile »")
        lp.touche("1")
        pose = "Rangée 1, trou 1 : blanc"
        attend(pose, lambda: jeu.nom(re.escape(pose)))
        facile = jeu.objet("Niveau Facile", "push button")
        facile.queryAction().doAction(lp.actions(facile).index("Press"))
        annonces.attend("la nouvelle partie facile",
                        r"Nouvelle partie, niveau facile : code de 4 couleurs\.")

        print("Menu ouvert par un clic droit sur le fond de la fenêtre")
        cadre = jeu.fenetre.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        # The window's top-left margin, left of the hidden code: nothing but background.
        x, y = cadre.x + 30, cadre.y + 20
        menu = menus.ouvre("le menu après un clic droit", lambda: subprocess.run(
            ["xdotool", "mousemove", str(x), str(y), "click", "3"], check=True))
        verifie_menu(lit(menu), "Reprendre la partie (niveau normal, rangée 1)",
                     ["Niveau Facile", "Son"],
                     ["Rétablir", "Abandonner la partie", "Copier le résultat"])
        ferme(menu)

        print("Un pion posé, puis « Abandonner la partie »")
        lp.touche("2")
        pose = "Rangée 1, trou 1 : jaune"
        attend(pose, lambda: jeu.nom(re.escape(pose)))
        menu = menus.ouvre("le menu après Maj+F10", lambda: lp.touche("shift+F10"))
        presse(menu, choisit(lit(menu), "Abandonner la partie"))
        message = annonces.attend("l'abandon", r"Partie abandonnée\. Code : [a-z ,]+\. "
                                  r"Entrée : nouvelle partie\.")
        code = lp.lit_code(message)
        print(f"    {message}")
        attend("le focus sur « Nouvelle partie »", lambda: jeu.focalise() == "Nouvelle partie")
        lp.touche("Return")
        annonces.attend("la nouvelle partie après l'abandon",
                        r"Nouvelle partie, niveau facile : code de 4 couleurs\.")

        print("« Valider chaque rangée », puis une rangée pleine")
        menu = menus.ouvre("le menu après Maj+F10", lambda: lp.touche("shift+F10"))
        presse(menu, choisit(lit(menu), "Valider chaque rangée"))
        ferme(menu)  # a checkable entry pressed through AT-SPI may leave its menu open
        menu = menus.ouvre("le menu après Maj+F10", lambda: lp.touche("shift+F10"))
        verifie_menu(lit(menu), "Reprendre la partie (niveau normal, rangée 1)",
                     ["Niveau Facile", "Valider chaque rangée", "Son"],
                     ["Rétablir", "Abandonner la partie", "Copier le résultat"])
        ferme(menu)
        # The code's own seed draws it again: a first colour other than the code's never wins.
        essai = [(code[0] + 1) % 6, 2, 2, 5]
        for c in essai:
            lp.touche(str(c + 1))
        annonces.attend("la rangée complète", r"Rangée 1 complète : Entrée pour la valider\.")
        lp.touche("ctrl+z")
        annonces.attend("le pion annulé", r"Annulé : Rangée 1, trou 4 : vide\.")
        lp.touche("ctrl+y")
        annonces.attend("le pion rétabli, la rangée complète de nouveau",
                        r"^Rétabli : Rangée 1, trou 4 : noir\. "
                        r"Rangée 1 complète : Entrée pour la valider\.$")
        lp.touche("Return")
        comptes = annonces.attend("les comptes de la rangée validée", r"Rangée 1 : \d.*")
        bien, mal = lp.comptes_de(comptes, 1)
        verifie((bien, mal) == lp.score(code, tuple(essai)),
                f"{comptes} pour {lp.noms_couleurs(essai)} contre {lp.noms_couleurs(code)}")
        print(f"    {comptes}")

        print("« Mode exigeant », puis la rangée 1 de nouveau")
        menu = menus.ouvre("le menu après Maj+F10", lambda: lp.touche("shift+F10"))
        presse(menu, choisit(lit(menu), "Mode exigeant"))
        ferme(menu)
        menu = menus.ouvre("le menu après Maj+F10", lambda: lp.touche("shift+F10"))
        coches = [e[0] for e in lit(menu) if e[1]]
        verifie(coches == ["Niveau Facile", "Valider chaque rangée", "Mode exigeant", "Son"],
                f"entrées cochées : {coches}")
        ferme(menu)
        for c in essai:
            lp.touche(str(c + 1))
        annonces.attend("la rangée 2 complète", r"Rangée 2 complète : Entrée pour la valider\.")
        lp.touche("Return")
        # Row 1 again: as the code, it would give row 1 four well placed.
        raison = (f"Cette rangée ne peut pas être le code : la rangée 1 a eu "
                  f"{bien} bien placé{'s' if bien > 1 else ''}, ce code lui en donnerait 4.")
        boite = attend("la boîte du refus", lambda: next(iter(jeu.fenetres()), None))
        textes = [o.name for o in lp.descendants(boite) if o.getRoleName() == "label"]
        verifie(raison in textes, f"boîte : {textes}")
        print(f"    boîte « {boite.name} » : {raison}")
        lp.touche("Return")
        attend("la boîte fermée", lambda: not jeu.fenetres())
        # No window manager runs here to give the main window back its activation: do what it
        # would, for the announcement that waits for it.
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tavrel$",
                        "windowfocus", "--sync"], check=True)
        annonces.attend("le refus", "^" + re.escape("Rangée 2 refusée. " + raison) + "$")
        verifie(jeu.nom(re.escape("Rangée 2, trou 4 : noir")), "la rangée 2 a perdu ses pions")

        quitter = jeu.objet("Quitter", "push button")
        quitter.queryAction().doAction(lp.actions(quitter).index("Press"))
        attend("la fin du jeu après Quitter", lambda: jeu.processus.poll() is not None)
        verifie(jeu.processus.returncode == 0, f"le jeu a fini avec {jeu.processus.returncode}")
        print("OK")
        return 0
    except Echec as e:
        print(f"FAIL: {e}")
        journal = os.path.join(dossier, "jeu.log")
        if os.path.exists(journal):
            print(f"--- jeu.log\n{open(journal, 'rb').read().decode('utf-8', 'replace')[-3000:]}")
        return 1
    finally:
        if jeu:
            jeu.fin()


if __name__ == "__main__":
    sys.exit(main())
