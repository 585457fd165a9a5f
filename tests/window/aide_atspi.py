#!/usr/bin/python3
"""Reads and drives the help window as a screen reader does, through the AT-SPI registry.

Usage: aide_atspi.py
  The help window is open at its first topic. Its three commands are push buttons named in
  French, each described with its key; the page is named "Page d'aide". Pressing "Sommaire"
  through AT-SPI shows the list of topics, then "Précédent" the first topic again, then
  "Suivant" the list again; the page's text says which it shows.
Waits up to 10 s for each state; prints what it reads; exits 0 when all of it holds, 1 otherwise.
"""
import sys
import time

import pyatspi

TITRE = "Aide de Tavrel"
COMMANDES = {
    "Précédent": "Alt+Gauche",
    "Suivant": "Alt+Droite",
    "Sommaire": "Alt+Début",
}


def fenetre_aide():
    bureau = pyatspi.Registry.getDesktop(0)
    for i in range(bureau.childCount):
        appli = bureau.getChildAtIndex(i)
        if appli is None:
            continue
        for j in range(appli.childCount):
            f = appli.getChildAtIndex(j)
            if f is not None and f.name == TITRE:
                return f
    return None


def attend(quoi, condition):
    fin = time.monotonic() + 10
    while time.monotonic() < fin:
        valeur = condition()
        if valeur:
            return valeur
        time.sleep(0.1)
    print(f"FAIL: {quoi}")
    sys.exit(1)


def texte_page(f):
    page = pyatspi.findDescendant(f, lambda a: a.name == "Page d'aide")
    if page is None:
        return ""
    t = page.queryText()
    return t.getText(0, min(t.characterCount, 400))


def presse(f, nom):
    bouton = pyatspi.findDescendant(
        f, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == nom)
    actions = bouton.queryAction()
    for k in range(actions.nActions):
        if actions.getName(k) in ("Press", "press", "click"):
            actions.doAction(k)
            return
    actions.doAction(0)


def main():
    f = attend("no help window in the AT-SPI tree", fenetre_aide)
    for nom, touche in COMMANDES.items():
        bouton = attend(
            f"no push button {nom}",
            lambda: pyatspi.findDescendant(
                f, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == nom))
        print(f"push button {bouton.name}: {bouton.description}")
        if not bouton.description.startswith(touche):
            print(f"FAIL: {nom} is not described with its key {touche}")
            return 1
    attend("the page does not show the first topic", lambda: "Tavrel" in texte_page(f))
    etapes = [("Sommaire", "Sommaire de l'aide"), ("Précédent", "Tavrel"),
              ("Suivant", "Sommaire de l'aide")]
    for bouton, attendu in etapes:
        attend(f"{bouton} cannot be pressed", lambda: pyatspi.findDescendant(
            f, lambda a: a.name == bouton).getState().contains(pyatspi.STATE_ENABLED))
        presse(f, bouton)
        attend(f"after {bouton} the page does not start with {attendu}",
               lambda: texte_page(f).lstrip().startswith(attendu))
        print(f"{bouton}: {texte_page(f).split(chr(10))[0]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
