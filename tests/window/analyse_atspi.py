#!/usr/bin/python3
"""Reads "Analyse de la partie" as a screen reader does, through the AT-SPI registry.

Usage: analyse_atspi.py pendant|finie|fermee
  pendant  the window is open during a game: one line per row, no code, no solver anywhere
  finie    the window is open after the game: the code first, then rows with the solver's row
  fermee   the window is gone
Waits up to 10 s for the state; prints the lines read; exits 0 when it holds, 1 otherwise.
"""
import sys
import time

import pyatspi

TITRE = "Analyse de la partie"


def analyse_ouverte():
    bureau = pyatspi.Registry.getDesktop(0)
    for i in range(bureau.childCount):
        appli = bureau.getChildAtIndex(i)
        if appli is None:
            continue
        for j in range(appli.childCount):
            fenetre = appli.getChildAtIndex(j)
            if fenetre is not None and fenetre.name == TITRE:
                return fenetre
    return None


def lignes(fenetre):
    liste = pyatspi.findDescendant(fenetre, lambda a: a.name == "Rangées jouées")
    if liste is None:
        return None
    return [liste.getChildAtIndex(i).name for i in range(liste.childCount)]


def verifie(etat, noms):
    if etat == "pendant":
        return (len(noms) >= 1 and all(n.startswith("Rangée ") for n in noms)
                and not any("solveur" in n or "Code" in n for n in noms))
    return (len(noms) >= 2 and noms[0].startswith("Code : ")
            and all(n.startswith("Rangée ") and "le solveur aurait joué" in n for n in noms[1:]))


def main():
    etat = sys.argv[1]
    fin = time.monotonic() + 10
    noms = None
    while time.monotonic() < fin:
        fenetre = analyse_ouverte()
        if etat == "fermee":
            if fenetre is None:
                print("the analysis window is gone")
                return 0
        elif fenetre is not None:
            noms = lignes(fenetre)
            if noms and verifie(etat, noms):
                for n in noms:
                    print(n)
                return 0
        time.sleep(0.1)
    print("FAIL: %s not seen; last lines read: %r" % (etat, noms))
    return 1


if __name__ == "__main__":
    sys.exit(main())
