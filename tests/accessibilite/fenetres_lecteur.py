#!/usr/bin/python3
"""Every window and menu of the game walked through AT-SPI under a real window manager: no word
of Qt's own English texts left anywhere, and every dialog and message box opened centred over
the game's window, which has been moved away from the middle of the screen first.

  fenetres_lecteur.py <scratch folder> <window manager>

The walk knows no window by name: every command button of the main window and every entry of
its menu is pressed from the keyboard (Quitter last), and each window that opens is read (its
name, and the names and descriptions of all its elements), its text fields' and spin boxes'
context menus opened by the Menu key and read from the events that show them, its place checked
against the game window's (the frames' centres, from the X server and the window manager's
_NET_FRAME_EXTENTS), photographed, then each of its own buttons pressed in turn, the window
opened again whenever one closed it; a window a button opens is read and checked the same way.
The help window, which opens beside the game rather than over it, is read but not placed.
Then a game is won from the keyboard at NORMAL, for the win's message box and the champion
dialog with its name field. Run by fenetres_lecteur.sh, which makes the session; with
TAVREL_PHOTOS set, the screenshots go to that folder.
"""

import itertools
import os
import re
import signal
import subprocess
import sys

import pyatspi

sys.dont_write_bytecode = True  # nothing of ours written into the source tree
import lecteur_partie as lp  # noqa: E402  the game, the waits and the messages, shared
from lecteur_partie import Echec, attend, descendants, montre, touche, verifie  # noqa: E402
from menu_lecteur import Menus, ferme, lit  # noqa: E402  the menus as their events bring them

# Qt's English texts that must not be left, as whole words once the accelerator marks and the
# keys after a tab are taken off. "OK" is left out: Qt's French says "OK" too, and so does the
# caption of the game's own OK buttons.
ANGLAIS = ["Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All", "Step up", "Step down",
           "Yes", "No", "Cancel", "Close", "Apply", "Help", "Open", "Save", "Reset", "Discard",
           "Abort", "Retry", "Ignore", "Clear", "Restore Defaults", "Link Location"]
MOTS_ANGLAIS = re.compile(r"(?<!\w)(" + "|".join(re.escape(m) for m in ANGLAIS) + r")(?!\w)")
ROLES_CHAMP = {"text", "spin button", "password text", "entry"}
ROLES_PLACES = {"dialog", "alert", "file chooser", "color chooser"}  # opened over the game
RIEN = 2.0  # seconds a window opened by a key takes at most to show
PRECISION = 2  # pixels: the frames' rounding
PHOTOS = os.environ.get("TAVREL_PHOTOS", "")


def sans_marques(texte):
    return texte.split("\t")[0].replace("&", "").strip()


def verifie_francais(ou, textes):
    for t in textes:
        trouve = MOTS_ANGLAIS.search(sans_marques(t or ""))
        verifie(not trouve, f"{ou} : « {t} » garde l'anglais de Qt ({trouve and trouve.group(1)})")


def peut_etre(predicat, delai):
    """What `predicat` gives within `delai` seconds, running the AT-SPI events; None otherwise."""
    try:
        return attend("", predicat, delai)
    except Echec:
        return None


def etat(objet):
    """The object's state asked of the game now, not a copy kept from an earlier menu (Qt
    keeps one accessible object per menu entry from one opening to the next)."""
    objet.clear_cache()
    return objet.getState()


def sortie(*commande):
    return subprocess.run(commande, capture_output=True, text=True).stdout


# --- The X side: windows, frames, places --------------------------------------------------------

def fenetres_x(pid):
    """The game's shown top-level windows that the window manager manages (menus left out)."""
    ids = sortie("xdotool", "search", "--onlyvisible", "--pid", str(pid)).split()
    return [i for i in ids if "Override Redirect State: yes" not in sortie("xwininfo", "-id", i)]


def cadre(xid):
    """The frame's rectangle (x, y, width, height) on the screen, once the window manager has
    given the window its frame; None before."""
    info = sortie("xwininfo", "-id", xid)
    valeurs = {}
    for cle in ["Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"]:
        trouve = re.search(rf"^\s*{cle}:\s*(-?\d+)", info, re.M)
        if not trouve:
            return None
        valeurs[cle] = int(trouve.group(1))
    bords = re.search(r"= (\d+), (\d+), (\d+), (\d+)", sortie("xprop", "-id", xid, "_NET_FRAME_EXTENTS"))
    if not bords:
        return None
    g, d, h, b = (int(v) for v in bords.groups())
    return (valeurs["Absolute upper-left X"] - g, valeurs["Absolute upper-left Y"] - h,
            valeurs["Width"] + g + d, valeurs["Height"] + h + b)


def centre(r):
    return (r[0] + r[2] / 2, r[1] + r[3] / 2)


def cadre_stable(xid, quoi):
    """The frame once the window manager has placed it: the same on two reads in a row."""
    dernier = [None]

    def stable():
        r = cadre(xid)
        if r is not None and r == dernier[0]:
            return r
        dernier[0] = r
        return None
    return attend(f"le cadre de {quoi} posé", stable)


def photo(nom):
    if not PHOTOS:
        return
    os.makedirs(PHOTOS, exist_ok=True)
    chemin = os.path.join(PHOTOS, re.sub(r"[^\w-]+", "_", nom) + ".png")
    subprocess.run(["import", "-window", "root", chemin], check=True)
    print(f"    photo : {chemin}")


# --- The walk ----------------------------------------------------------------------------------

class Marche:
    def __init__(self, jeu, menus, gestionnaire):
        self.jeu = jeu
        self.menus = menus
        self.gestionnaire = gestionnaire
        self.vues = 0  # windows read
        self.noms = 0  # names and descriptions checked
        self.menus_lus = 0  # context menus read
        self.principale = attend("la fenêtre X du jeu", lambda: next(iter(fenetres_x(jeu.processus.pid)), None))

    def montrees(self):
        return {w.path for w in self.jeu.app if w is not None and montre(w)}

    def nouvelle(self, avant, delai=RIEN):
        """A window of the game shown since `avant` (paths), or None."""
        def cherche():
            for w in self.jeu.app:
                if w is not None and montre(w) and w.path not in avant:
                    return w
            return None
        return peut_etre(cherche, delai)

    def x_de(self, w, connues):
        """The X window of the AT-SPI window `w`: shown, managed, titled alike, not in `connues`."""
        def cherche():
            for i in fenetres_x(self.jeu.processus.pid):
                if i not in connues and sortie("xdotool", "getwindowname", i).strip() == w.name:
                    return i
            return None
        return attend(f"la fenêtre X « {w.name} »", cherche)

    @staticmethod
    def clique(objet):
        """A real click of the pointer in the middle of the element."""
        r = objet.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(r.x + r.width // 2), str(r.y + r.height // 2),
                        "click", "1"], check=True)

    def focalise(self, objet, quoi):
        objet.queryComponent().grabFocus()
        attend(f"le focus sur {quoi}", lambda: objet.getState().contains(pyatspi.STATE_FOCUSED))

    def lit_menu_contextuel(self, champ, ou):
        """The context menu of a text field or spin box, opened by the Menu key, read, closed."""
        quoi = f"{ou}, menu du champ « {champ.name} »"
        self.focalise(champ, f"le champ « {champ.name} »")
        menu = self.menus.ouvre(quoi, lambda: touche("Menu"))
        entrees = [o for o in menu if o is not None and o.getRoleName() != "separator"]
        noms = [o.name for o in entrees]
        verifie(noms, f"{quoi} : vide")
        print(f"      {quoi} : {' ; '.join(noms)}")
        verifie_francais(quoi, noms)
        self.menus_lus += 1
        self.noms += len(noms)
        touche("Escape")

        def parti():
            try:
                return not menu.getState().contains(pyatspi.STATE_SHOWING)
            except Exception:
                return True
        attend(f"{quoi} fermé", parti)

    def lit(self, w, ou):
        """Every name and description of the window, and its fields' context menus."""
        objets = [w] + list(descendants(w))
        textes = [o.name for o in objets] + [o.description for o in objets]
        verifie_francais(ou, textes)
        self.noms += len(textes)
        champs = [o for o in objets if o.getRoleName() in ROLES_CHAMP and montre(o)
                  and o.getState().contains(pyatspi.STATE_ENABLED)]
        print(f"    {len(objets)} éléments, {len(champs)} champ(s) : "
              f"{', '.join(o.getRoleName() + ' « ' + o.name + ' »' for o in champs) or 'aucun'}")
        for c in champs:
            self.lit_menu_contextuel(c, ou)

    def place(self, w, xid, ou):
        """The window's frame centred over the game window's frame, or as near as the screen
        lets it be."""
        sien = cadre_stable(xid, ou)
        jeu = cadre_stable(self.principale, "la fenêtre du jeu")
        (cx, cy), (jx, jy) = centre(sien), centre(jeu)
        ecran = [int(v) for v in re.findall(r"(?:Width|Height): (\d+)", sortie("xwininfo", "-root"))]
        attendu = [min(max(0, c - t / 2), e - t) + t / 2
                   for c, t, e in [(jx, sien[2], ecran[0]), (jy, sien[3], ecran[1])]]
        print(f"    cadre {sien[2]}x{sien[3]} en {sien[0]},{sien[1]} : centre {cx:g},{cy:g} ; "
              f"jeu {jx:g},{jy:g}")
        verifie(abs(cx - attendu[0]) <= PRECISION and abs(cy - attendu[1]) <= PRECISION,
                f"{ou} n'est pas centrée sur le jeu : {cx:g},{cy:g} au lieu de "
                f"{attendu[0]:g},{attendu[1]:g}")

    def ferme(self, w, ou):
        """Escape, else Return (a box without a cancel button takes its default one)."""
        for t in ["Escape", "Return"]:
            touche(t)
            if peut_etre(lambda: not montre(w), RIEN):
                return
        raise Echec(f"{ou} ne se ferme ni par Échap ni par Entrée")

    def visite(self, w, ou, connues, rouvre=None):
        """Reads, places and photographs window `w`; with `rouvre` (how to open it again), then
        presses each of its buttons in turn. Leaves it closed."""
        self.vues += 1
        ou = f"{ou} → {w.getRoleName()} « {w.name} »"
        print(f"  {ou}")
        xid = self.x_de(w, connues)
        cadre_stable(xid, ou)
        self.lit(w, ou)
        if w.getRoleName() in ROLES_PLACES:
            self.place(w, xid, ou)
        photo(f"{self.gestionnaire}-{self.vues:02d}-{w.name}")
        if rouvre is None:
            if montre(w):
                self.ferme(w, ou)
            return
        boutons = [b.name for b in self.boutons(w)]
        print(f"    boutons : {', '.join(boutons) or 'aucun'}")
        for i, nom in enumerate(boutons):
            if not montre(w):
                w = rouvre()
                xid = self.x_de(w, connues)
            b = next((b for b in self.boutons(w) if b.name == nom), None)
            if b is None:
                continue  # hidden or greyed since
            print(f"    bouton « {nom} »")
            avant = self.montrees()
            self.clique(b)
            autre = self.nouvelle(avant)
            if autre is not None:
                self.visite(autre, f"{ou}, bouton « {nom} »", connues | {xid})
        if montre(w):
            self.ferme(w, ou)

    @staticmethod
    def boutons(w):
        return [o for o in descendants(w) if o.getRoleName() == "push button" and montre(o)
                and o.getState().contains(pyatspi.STATE_SENSITIVE)]

    def presse_et_visite(self, geste, ou):
        """Does `geste`; any window it opens is visited with its buttons (opened again by
        `geste` whenever a button closed it)."""
        avant = self.montrees()
        geste()
        w = self.nouvelle(avant)
        if w is None:
            print(f"  {ou} : pas de fenêtre")
            return

        def rouvre():
            attend("le retour à la fenêtre du jeu", lambda: not self.jeu.fenetres())
            deja = self.montrees()
            geste()
            return attend(f"{ou} rouverte", lambda: self.nouvelle(deja))
        self.visite(w, ou, {self.principale}, rouvre)
        attend(f"le retour à la fenêtre du jeu après {ou}", lambda: not self.jeu.fenetres())

    # Gestures on the main window.

    def retour_au_jeu(self):
        subprocess.run(["xdotool", "windowactivate", "--sync", self.principale], check=True)
        attend("le focus dans la fenêtre du jeu", lambda: self.jeu.focalise() is not None)

    def bouton_du_jeu(self, nom):
        def geste():
            self.retour_au_jeu()
            self.clique(self.jeu.objet(re.escape(nom), "push button"))
        return geste

    def coche(self, rang):
        """Whether entry `rang` of the menu is checked, read with the menu open, then closed."""
        self.retour_au_jeu()
        menu = self.menus.ouvre("le menu", lambda: touche("shift+F10"))
        entrees = [o for o in menu if o is not None and o.getRoleName() != "separator"]
        coche = etat(entrees[rang]).contains(pyatspi.STATE_CHECKED)
        touche("Escape")
        attend("le menu fermé", lambda: not menu.getState().contains(pyatspi.STATE_SHOWING))
        return coche

    def entree_du_menu(self, rang, nom):
        """Opens the menu by Shift+F10, goes down to entry `rang` (its state says it is the
        active one) and takes it with Return."""
        def geste():
            self.retour_au_jeu()
            menu = self.menus.ouvre("le menu", lambda: touche("shift+F10"))
            entrees = [o for o in menu if o is not None and o.getRoleName() != "separator"]
            cible = entrees[rang]
            # An entry may name the game on the board ("Rejouer cette partie (n° 5 837)"), which
            # the entries walked before it have changed.
            verifie(sans_precision(cible.name) == sans_precision(nom),
                    f"entrée {rang} : « {cible.name} » au lieu de « {nom} »")
            if not etat(cible).contains(pyatspi.STATE_ENABLED):
                # Greyed by what the entries walked before it did (a game of the day begun
                # cannot be started again): nothing to open.
                print(f"  menu « {cible.name} » : indisponible à ce moment")
                touche("Escape")
                attend("le menu fermé", lambda: not menu.getState().contains(pyatspi.STATE_SHOWING))
                return

            def active():
                for o in entrees:
                    e = etat(o)
                    if e.contains(pyatspi.STATE_SELECTED) or e.contains(pyatspi.STATE_FOCUSED):
                        return o.path
                return None
            # One Down at a time, each waited for until another entry is the active one: a key
            # sent before the last one is taken would go past the entry.
            courante = active()
            for _ in range(len(entrees) + 1):
                if courante == cible.path:
                    break
                touche("Down")
                avant = courante
                courante = attend(f"l'entrée après « {avant} » active",
                                  lambda: (lambda a: a if a not in (None, avant) else None)(active()))
            verifie(courante == cible.path, f"« {nom} » jamais active dans le menu")
            touche("Return")
        return geste


def sans_precision(nom):
    """An entry's name without what it says of the game in brackets."""
    return re.sub(r" \(.*\)$", "", nom)


def gagne(marche, jeu, annonces):
    """A game at NORMAL won from the keyboard; the win's box and the champion dialog visited."""
    annonces.lus = len(annonces.messages())  # what the walk heard before is past
    marche.bouton_du_jeu("Niveau Normal")()
    annonces.attend("la nouvelle partie normale", r"Nouvelle partie, niveau normal")
    marche.retour_au_jeu()
    codes = list(itertools.product(range(6), repeat=5))
    joues = []
    for r in range(1, 13):
        essai = next(c for c in codes if all(lp.score(c, e) == s for e, s in joues))
        avant = marche.montrees()
        message = lp.joue_rangee(jeu, annonces, r, essai, initiales=False)
        if message is None:
            boite = attend("la boîte de la victoire", lambda: marche.nouvelle(avant))
            deja = marche.montrees()
            marche.visite(boite, "la victoire", {marche.principale})
            champion = attend("le dialogue du champion", lambda: marche.nouvelle(deja - {boite.path}))
            marche.visite(champion, "la victoire", {marche.principale})
            attend("les boîtes fermées", lambda: not jeu.fenetres())
            return
        joues.append((essai, lp.comptes_de(message, r)))
    raise Echec("douze rangées sans victoire")


def main():
    dossier, gestionnaire = sys.argv[1], sys.argv[2]
    for numero in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        signal.signal(numero, lp.arrete_le_script)
    jeu = None
    try:
        annonces = lp.Notifications()
        menus = Menus()
        jeu = lp.Jeu(dossier)
        annonces.attend("la nouvelle partie du démarrage", r"Nouvelle partie, niveau normal")
        marche = Marche(jeu, menus, gestionnaire)

        # Away from the middle of the screen, where a box centred on the screen would open, and
        # far enough from its edges for the tallest dialog to be centred on the game.
        avant = cadre_stable(marche.principale, "la fenêtre du jeu")
        subprocess.run(["xdotool", "windowmove", marche.principale, "420", "350"], check=True)
        attend("la fenêtre du jeu déplacée", lambda: cadre(marche.principale) != avant)
        apres = cadre_stable(marche.principale, "la fenêtre du jeu")
        print(f"Fenêtre du jeu sous {gestionnaire} : cadre {apres[2]}x{apres[3]}, "
              f"déplacée de {avant[0]},{avant[1]} en {apres[0]},{apres[1]}")
        verifie_francais("la fenêtre du jeu", [o.name for o in descendants(jeu.fenetre)])
        photo(f"{gestionnaire}-00-jeu")

        print("Le menu du jeu")
        marche.retour_au_jeu()
        menu = menus.ouvre("le menu", lambda: touche("shift+F10"))
        entrees = lit(menu)
        verifie_francais("le menu", [e[0] for e in entrees])
        touche("Escape")
        attend("le menu fermé", lambda: not menu.getState().contains(pyatspi.STATE_SHOWING))

        print("Les boutons de la fenêtre du jeu")
        boutons = [b.name for b in Marche.boutons(jeu.fenetre)]
        for nom in boutons:
            if nom != "Quitter":
                marche.presse_et_visite(marche.bouton_du_jeu(nom), f"bouton « {nom} »")

        print("Les entrées du menu")
        for rang, (nom, coche, actif, actions) in enumerate(entrees):
            if nom == "Quitter" or not actif:
                continue
            if "ShowMenu" in actions:
                # A submenu (the window's sizes): its entries read, none taken, since each one
                # would change every window the walk still has to visit.
                deja = len(menus.montres)
                marche.entree_du_menu(rang, nom)()
                sous = attend(f"le sous-menu « {nom} »", lambda: next(
                    (m for m in menus.montres[deja:] if m.name == nom), None))
                verifie_francais(f"le sous-menu « {nom} »", [e[0] for e in lit(sous, nom)])
                ferme(sous)
                ferme(menus.montres[deja])
                continue
            geste = marche.entree_du_menu(rang, nom)
            marche.presse_et_visite(geste, f"menu « {nom} »")
            if marche.coche(rang) != coche:
                # An option (or a choice among several, the level): taken again, an option is
                # as it was for the rest of the walk.
                geste()
                print(f"  menu « {nom} » repris : {'coché' if marche.coche(rang) else 'pas coché'}")

        print("Une partie gagnée au niveau normal")
        gagne(marche, jeu, annonces)

        print(f"{marche.vues} fenêtres lues, {marche.menus_lus} menus de champ, "
              f"{marche.noms} noms et descriptions : pas un mot anglais de Qt")
        marche.retour_au_jeu()
        quitter = jeu.objet("Quitter", "push button")
        marche.focalise(quitter, "« Quitter »")
        touche("space")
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
