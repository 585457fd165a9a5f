#!/usr/bin/python3
"""The game of the day and the games chosen by their number, played from the keyboard and read
through AT-SPI as a screen reader gets them, the clock moved by libfaketime between runs.

  jour_lecteur.py <scratch folder>

Every run is the built game started afresh on the same TAVREL.INI, at another date and time:

  2 January, 10:00   "Partie du jour" (F7) won; "Copier le résultat" read through AT-SPI and from
                     the X clipboard (xclip); F7 again: practice, said so, the same code
  2 January, 20:00   F7: practice again, the same code as in the first run
  3 January          F7 won: another code; the series is 2; the game killed (SIGKILL) once
                     the day is in the file
  5 January          (the 4th missed) F7 won: the series starts again at 1; killed again
  6 January          F7 lost: the series ends; the calendar of past days read, the 2nd replayed
                     from it by keys alone, for practice
  then               a game chosen by its number, by keys alone, won: no record, said so; its
                     result copied; the same number in a second run, the same code

Every count comes from the game's announcements, never from pixels. Run by jour_lecteur.sh, which
makes the session.
"""

import configparser
import glob
import itertools
import os
import re
import signal
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing of ours written into the source tree
import lecteur_partie as lp  # noqa: E402  the game, the waits and the messages, shared
from lecteur_partie import Echec, attend, verifie  # noqa: E402
from menu_lecteur import Menus, lit  # noqa: E402

COULEURS = lp.COULEURS


def horloge(moment):
    """The environment that runs the game at `moment` ("2027-01-02 10:00:00"), the clock going on
    from there; the monotonic clock, which paces the program's timers, left alone."""
    libs = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")
    verifie(libs, "pas de libfaketime (paquet faketime)")
    env = {"LD_PRELOAD": libs[0], "FAKETIME": "@" + moment, "FAKETIME_DONT_FAKE_MONOTONIC": "1",
           "FAKETIME_DONT_RESET": "1"}
    if "ASAN_OPTIONS" in os.environ:
        # The sanitizer's runtime comes first all the same: libfaketime only wraps the clocks.
        env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":verify_asan_link_order=0"
    return env


class Partie:
    """One run of the game, its announcements and its menus."""

    def __init__(self, dossier, moment):
        print(f"Le jeu lancé le {moment}")
        self.annonces = lp.Notifications()
        self.menus = Menus()
        self.jeu = lp.Jeu(dossier, environnement=horloge(moment))
        self.annonces.attend("la nouvelle partie du démarrage", r"Nouvelle partie, niveau normal")
        attend("le focus sur « Nouvelle partie »", lambda: self.jeu.focalise() == "Nouvelle partie")

    def fin(self):
        self.jeu.fin()

    def menu(self, entree):
        """Shift+F10, then the arrow keys onto `entree` and Return, as a player does: the menu
        opens on its first entry, and the keys pass over the greyed ones. (An entry that opens a
        dialog is not pressed through AT-SPI: the press would wait for the dialog to close.)"""
        menu = self.menus.ouvre("le menu après Maj+F10", lambda: lp.touche("shift+F10"))
        actives = [n for n, _, actif, _ in lit(menu) if actif]
        verifie(entree in actives, f"« {entree} » absente ou indisponible")
        lp.touche(*(["Down"] * actives.index(entree)), "Return")

    def fenetre(self, titre):
        return attend(f"la fenêtre « {titre} »", lambda: next(
            (w for w in self.jeu.fenetres() if w.name == titre), None))

    @staticmethod
    def focus(fenetre):
        """The name of the element of `fenetre` that has the keyboard's focus."""
        for o in lp.descendants(fenetre):
            if o.getState().contains(lp.pyatspi.STATE_FOCUSED):
                return o.name
        return None

    def boite(self):
        """The message box shown: its texts, then Return closes it."""
        boite = attend("une boîte", lambda: next(iter(self.jeu.fenetres()), None))
        textes = [o.name for o in lp.descendants(boite) if o.getRoleName() == "label"]
        print(f"    boîte « {boite.name} » : {textes}")
        lp.touche("Return")
        attend("la boîte fermée", lambda: not self.jeu.fenetres())
        # No window manager gives the main window its activation back: do what it would.
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tavrel$",
                        "windowfocus", "--sync"], check=True)
        return " ".join(textes)

    def nouvelle(self, geste, niveau, trous, boite=False):
        """A new game by `geste`; with `boite`, the box it opens first, whose text it returns
        (the new game is told once the box is closed)."""
        geste()
        texte = self.boite() if boite else None
        self.annonces.attend("la nouvelle partie",
                             rf"Nouvelle partie, niveau {niveau} : code de {trous} couleurs\.")
        verifie(not self.jeu.fenetres(), "une boîte à la nouvelle partie")
        return texte

    def joue(self, trous, gagner, premier=None):
        """A game from row 1: the first code that agrees with every count heard (`premier` first
        when given), or codes the counts rule out when it is to be lost. Returns the rows and
        their counts, and the code told at the end."""
        codes = list(itertools.product(range(6), repeat=trous))
        joues = []
        for r in range(1, 13):
            if premier is not None and r == 1:
                essai = premier
            elif gagner:
                essai = next(c for c in codes if all(lp.score(c, e) == s for e, s in joues))
            else:
                deja = {e for e, _ in joues}
                essai = next((c for c in codes[1:] if c not in deja and
                              any(lp.score(c, e) != s for e, s in joues)), codes[1])
            message = lp.joue_rangee(self.jeu, self.annonces, r, essai, initiales=False)
            if message is None:  # a win: its box first
                texte = self.boite()
                verifie(re.search(r"Vous êtes excellent|Bravo", texte), texte)
                verifie(not self.jeu.fenetres(), "une autre boîte (le champion ?) après la victoire")
                message = self.annonces.attend("l'annonce de la victoire", rf"Rangée {r} : ")
            joues.append((essai, lp.comptes_de(message, r)))
            if "Gagné" in message or "Perdu" in message:
                code = lp.lit_code(message)
                verifie(("Gagné" in message) == gagner, message)
                return joues, code
        raise Echec("douze rangées sans fin de partie")

    def resultat(self):
        """"Copier le résultat": the text the window shows, read through AT-SPI, and the X
        clipboard's, which must be the same."""
        self.menu("Copier le résultat")
        fenetre = self.fenetre("Résultat à partager")
        zone = attend("le texte copié", lambda: next(
            (o for o in lp.descendants(fenetre) if o.name == "Résultat copié"), None))
        lu = zone.queryText().getText(0, -1)
        presse_papiers = subprocess.run(["xclip", "-o", "-selection", "clipboard"], check=True,
                                        capture_output=True, text=True).stdout
        verifie(lu == presse_papiers, f"lu « {lu} », copié « {presse_papiers} »")
        lp.touche("Escape")
        attend("la fenêtre du résultat fermée", lambda: not self.jeu.fenetres())
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tavrel$",
                        "windowfocus", "--sync"], check=True)
        print("    résultat copié :\n      " + lu.replace("\n", "\n      "))
        return lu


def verifie_resultat(texte, debut, joues, trous):
    """The shared text: its first line, then each row's counts in words, and no colour at all."""
    lignes = texte.split("\n")
    verifie(lignes[0] == debut, f"première ligne « {lignes[0]} » au lieu de « {debut} »")
    attendues = []
    for r, (_, (bien, mal)) in enumerate(joues, start=1):
        attendues.append(f"Rangée {r} : {bien} bien placé{'s' if bien > 1 else ''}, "
                         f"{mal} mal placé{'s' if mal > 1 else ''}")
    verifie(lignes[1:] == attendues, f"rangées : {lignes[1:]} au lieu de {attendues}")
    for nom in COULEURS:
        verifie(nom not in texte, f"« {nom} » dans le texte partagé")


def rangees(n):
    return f"{n} rangée{'s' if n > 1 else ''}"


def jours(dossier):
    ini = configparser.ConfigParser(interpolation=None)
    ini.optionxform = str
    ini.read(os.path.join(dossier, "TAVREL.INI"), encoding="utf-8")
    return dict(ini["JOURS"]) if ini.has_section("JOURS") else {}


def main():
    dossier = sys.argv[1]
    for numero in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        signal.signal(numero, lp.arrete_le_script)
    partie = None
    try:
        # 2 January: the day's game won, its result shared, then played again for practice.
        partie = Partie(dossier, "2027-01-02 10:00:00")
        partie.nouvelle(lambda: lp.touche("F7"), "normal", 5)
        joues, code2 = partie.joue(5, gagner=True)
        verifie_resultat(partie.resultat(),
                         "Tavrel, partie du jour du 2 janvier 2027, niveau normal : gagnée en "
                         f"{rangees(len(joues))} sur 12.", joues, 5)
        k2 = len(joues)
        texte = partie.nouvelle(lambda: lp.touche("F7"), "normal", 5, boite=True)
        verifie("entraînement" in texte and "ni pour la série ni pour les records" in texte, texte)
        joues, code = partie.joue(5, gagner=True, premier=code2)
        verifie(len(joues) == 1 and code == code2, f"entraînement : {joues}, {code}")
        partie.fin()
        verifie(jours(dossier).get("NORMAL.2027-01", "")[:2] == "-" + "0123456789ABC"[k2],
                f"[JOURS] : {jours(dossier)}")

        # The same day, later: the same code, for practice.
        partie = Partie(dossier, "2027-01-02 20:00:00")
        texte = partie.nouvelle(lambda: lp.touche("F7"), "normal", 5, boite=True)
        verifie("entraînement" in texte, "pas d'entraînement le même jour")
        joues, code = partie.joue(5, gagner=True, premier=code2)
        verifie(len(joues) == 1 and code == code2, "un autre code le même jour")
        print("    le même jour, le même code : gagné en rangée 1")
        partie.fin()

        # 3 and 5 January: two more days won, the 4th missed.
        series = {}
        codes = {2: code2}
        rangs = {2: k2}
        for jour in (3, 5):
            partie = Partie(dossier, f"2027-01-0{jour} 09:00:00")
            partie.nouvelle(lambda: lp.touche("F7"), "normal", 5)
            joues, codes[jour] = partie.joue(5, gagner=True)
            rangs[jour] = len(joues)
            # Saved at once: the day is in the file before anything ends the game, and a kill
            # loses none of it.
            attend(f"le {jour} janvier dans TAVREL.INI",
                   lambda: jours(dossier).get("NORMAL.2027-01", "-" * 31)[jour - 1] != "-")
            partie.jeu.processus.kill()
            partie.jeu.processus.wait()
            series[jour] = jours(dossier)
        verifie(len(set(codes.values())) == 3, f"les codes des jours : {codes}")
        verifie(series[3]["NORMAL.Serie"] == "2" and series[5]["NORMAL.Serie"] == "1" and
                series[5]["NORMAL.MeilleureSerie"] == "2", f"séries : {series}")

        # 6 January, lost.
        partie = Partie(dossier, "2027-01-06 23:59:00")
        partie.nouvelle(lambda: lp.touche("F7"), "normal", 5)
        partie.joue(5, gagner=False)
        partie.fin()
        fichier = jours(dossier)
        marques = "-" + "".join("0123456789ABC"[rangs[j]] for j in (2, 3)) + "-" + \
                  "0123456789ABC"[rangs[5]] + "P" + "-" * 25
        verifie(fichier.get("NORMAL.2027-01") == marques and fichier["NORMAL.Serie"] == "0" and
                fichier["NORMAL.MeilleureSerie"] == "2", f"[JOURS] : {fichier}")
        print(f"    [JOURS] NORMAL.2027-01={marques}, série 0, meilleure 2")

        # The calendar of past days, read through AT-SPI, then the 2nd played again from it by
        # keys alone: practice, the same code, and the series untouched.
        partie = Partie(dossier, "2027-01-07 08:30:00")
        partie.menu("Parties des jours passés…")
        calendrier = partie.fenetre("Parties des jours passés")
        # Read with plain spaces: the dialog writes no-break ones before ":" and the units.
        textes = attend("les textes du calendrier", lambda: [
            o.name.replace("\xa0", " ") for o in lp.descendants(calendrier)
            if o.getRoleName() in ("label", "list item") and o.name] or None)
        print("    " + "\n    ".join(textes))
        for attendu in ["Série en cours : 0 jour", "Meilleure série : 2 jours",
                        "Prochaine partie du jour dans 15 h 30 min",
                        f"2 janvier 2027 : gagnée en {rangees(rangs[2])}",
                        f"3 janvier 2027 : gagnée en {rangees(rangs[3])}",
                        f"5 janvier 2027 : gagnée en {rangees(rangs[5])}",
                        "6 janvier 2027 : perdue"]:
            verifie(attendu in textes, f"« {attendu} » n'est pas dans le calendrier : {textes}")
        verifie(not any(t.startswith("4 janvier") for t in textes), "le 4, jamais joué, listé")
        lp.touche("alt+c")
        attend("le focus dans le calendrier", lambda: partie.focus(calendrier) is not None)
        lp.touche(*(["Left"] * 5))
        attend("le 2 janvier choisi", lambda: any(
            o.name.replace("\xa0", " ").startswith("2 janvier 2027 : gagnée") and
            o.getRoleName() == "label"
            for o in lp.descendants(calendrier)))
        def joue_ce_jour():
            lp.touche("alt+j")
            attend("le calendrier fermé", lambda: not any(
                w.name == "Parties des jours passés" for w in partie.jeu.fenetres()))
        texte = partie.nouvelle(joue_ce_jour, "normal", 5, boite=True)
        verifie("entraînement" in texte, f"un jour passé rejoué : « {texte} »")
        joues, code = partie.joue(5, gagner=True, premier=code2)
        verifie(len(joues) == 1 and code == code2, "un autre code pour le 2 janvier")
        print("    le 2 janvier rejoué depuis le calendrier : le même code, en entraînement")
        partie.fin()
        verifie(jours(dossier) == fichier, "le jour rejoué a changé [JOURS]")

        # A game by its number, by keys alone, and the same number in another run.
        code_numero = None
        for tour in (1, 2):
            partie = Partie(dossier, "2027-01-07 12:00:00")
            partie.menu("Jouer une partie par son numéro…")
            boite = partie.fenetre("Jouer une partie par son numéro")
            attend("le focus sur le numéro", lambda: partie.focus(boite) == "Numéro de la partie")
            subprocess.run(["xdotool", "type", "--delay", "20", "123456789"], check=True)
            lp.touche("alt+v")
            lp.touche("d")
            texte = partie.nouvelle(lambda: lp.touche("Return"), "difficile", 6, boite=True)
            verifie("n'établira pas de record" in texte, "pas d'avertissement")
            joues, code = partie.joue(6, gagner=True, premier=code_numero)
            if code_numero is None:
                code_numero = code
                verifie_resultat(partie.resultat(), "Tavrel, partie n° 123\u00a0456\u00a0789, "
                                 f"niveau difficile : gagnée en {rangees(len(joues))} sur 12.",
                                 joues, 6)
            else:
                verifie(len(joues) == 1 and code == code_numero, "un autre code pour le numéro")
                print("    le même numéro, le même code : gagné en rangée 1")
            partie.fin()
        ini = configparser.ConfigParser(interpolation=None)
        ini.read(os.path.join(dossier, "TAVREL.INI"), encoding="utf-8")
        verifie(not ini.has_section("HARD") or ini["HARD"].get("Score") in (None, "ERROR"),
                "un record pour une partie choisie par son numéro")
        partie = None
        print("OK")
    except Echec as e:
        print(f"FAIL: {e}")
        sys.exit(1)
    finally:
        if partie:
            partie.fin()


if __name__ == "__main__":
    main()
