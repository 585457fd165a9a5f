#!/usr/bin/python3
"""Reads "L'ordinateur cherche" as a screen reader does, through the AT-SPI registry, and plays
it from the keyboard with xdotool.

Usage: ordinateur_atspi.py arbre|partie CODE [CAPTURE]|verifie CODE [CAPTURE]|fermee
  arbre   the window is open: each control with its French name and its role, the proposed row
  partie  answers each proposed row for CODE (digits 1 to 6, one a peg) with the keys alone
          (well placed, Tab, misplaced, Return) until the window says it found CODE; with
          CAPTURE, a picture of the window after the third row is proposed goes there
  verifie row 1 answered for CODE, then another code typed in "Votre code" and Return: the
          verdict shows and row 2 still waits; the search played to its end, then CODE and
          Return: the verdict shows and the end stays; with CAPTURE, a picture of the window
          then goes there
  gardee  the window shows again, its search kept: the end and every row of the search left
  fermee  the window is gone from the screen: no longer in the tree, or kept (with its search,
          for the next F6) but no longer showing
Each wait has a deadline of 10 s; prints what it read; exits 0 when all holds, 1 otherwise.
"""
import subprocess
import sys
import time

import pyatspi

TITRE = "L'ordinateur cherche"
COULEURS = ["blanc", "jaune", "vert", "rouge", "bleu marine", "noir"]


def fenetre():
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


def attend(quoi, lire):
    """Calls lire() until it gives something, for 10 s at most."""
    fin = time.monotonic() + 10
    while time.monotonic() < fin:
        try:
            vu = lire()
        except Exception:  # the tree changes under the reader
            vu = None
        if vu:
            return vu
        time.sleep(0.05)
    print("FAIL: %s not seen" % quoi)
    sys.exit(1)


def descendant(f, role, nom):
    return pyatspi.findDescendant(
        f, lambda a: a.getRoleName() == role and a.name == nom)


def lignes(f):
    liste = descendant(f, "list", "Rangées proposées")
    if liste is None:
        return None
    return [liste.getChildAtIndex(i).name for i in range(liste.childCount)]


def etat(f):
    lab = pyatspi.findDescendant(
        f, lambda a: a.getRoleName() == "label"
        and (a.name.startswith("Il reste") or a.name.startswith("Trouvé en")
             or a.name.startswith("Aucun code")))
    return lab.name if lab is not None else None


def rangee_proposee(f, numero):
    """The pegs of row `numero` while it waits for its answer, as palette digits."""
    noms = lignes(f)
    if not noms or len(noms) != numero or not noms[-1].endswith("; à vous de répondre"):
        return None
    pions = noms[-1].split(" : ", 1)[1].split(" ; ")[0].split(", ")
    return [COULEURS.index(p) + 1 for p in pions]


def compte(rangee, code):
    bien = sum(1 for r, c in zip(rangee, code) if r == c)
    communs = sum(min(rangee.count(k), code.count(k)) for k in range(1, 7))
    return bien, communs - bien


def arbre():
    f = attend("the window", fenetre)
    attendus = [
        ("spin button", "Bien placés"),
        ("spin button", "Mal placés"),
        ("push button", "Répondre"),
        ("push button", "Annuler la dernière réponse"),
        ("push button", "Vérifier les réponses avec ce code"),
        ("push button", "Fermer"),
        ("radio button", "Facile, 4 pions"),
        ("radio button", "Normal, 5 pions"),
        ("radio button", "Difficile, 6 pions"),
        ("list", "Rangées proposées"),
        ("text", "Votre code"),
    ]
    manquants = [a for a in attendus if descendant(f, *a) is None]
    if manquants:
        print("FAIL: missing %r" % manquants)
        return 1
    for role, nom in attendus:
        print("%s: %s" % (role, nom))
    normal = descendant(f, "radio button", "Normal, 5 pions")
    if not normal.getState().contains(pyatspi.STATE_CHECKED):
        print("FAIL: Normal is not the level chosen first")
        return 1
    bien = descendant(f, "spin button", "Bien placés")
    if not bien.getState().contains(pyatspi.STATE_FOCUSED):
        print("FAIL: the focus is not in Bien placés")
        return 1
    rangee = attend("row 1", lambda: rangee_proposee(f, 1))
    print("row 1 proposed: %s" % rangee)
    print(attend("the count of codes left", lambda: etat(f)))
    if etat(f) != "Il reste 7\u00a0776 codes possibles.":
        print("FAIL: %r" % etat(f))
        return 1
    return 0


def photo(capture):
    ident = subprocess.run(["xdotool", "search", "--name", "^%s$" % TITRE],
                           check=True, capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["import", "-window", ident, capture], check=True)


def partie(code, capture, depuis=1):
    f = attend("the window", fenetre)
    for numero in range(depuis, 13):
        rangee = attend("row %d" % numero, lambda: rangee_proposee(f, numero))
        if numero == 3 and capture:
            photo(capture)
        bien, mal = compte(rangee, code)
        print("row %d: %s, %d + %d" % (numero, rangee, bien, mal))
        subprocess.run(["xdotool", "key", str(bien), "Tab", str(mal), "Return"], check=True)
        if bien == len(code):
            fin = attend("the end", lambda: (etat(f) or "").startswith("Trouvé") and etat(f))
            attendu = "Trouvé en %d rangée%s." % (numero, "s" if numero > 1 else "")
            if not fin.startswith(attendu):
                print("FAIL: %r, expected %r" % (fin, attendu))
                return 1
            print(fin)
            note = attend("the announcement", lambda: pyatspi.findDescendant(
                f, lambda a: a.getRoleName() == "notification" and attendu in a.name))
            print("notification: %s" % note.name)
            return 0
    print("FAIL: not found in twelve rows")
    return 1


def comptes(bien, mal):
    def accorde(n, mot):
        return "%d %s%s" % (n, mot, "s" if n >= 2 else "")
    return "%s et %s" % (accorde(bien, "bien placé"), accorde(mal, "mal placé"))


def verdict_montre(f, texte):
    """The label of the verdict, once it shows `texte`."""
    lab = descendant(f, "label", texte)
    return lab if lab is not None and lab.getState().contains(pyatspi.STATE_SHOWING) else None


def tape_code(f, code):
    """The code typed in "Votre code" (reached by its label's mnemonic), then Return."""
    subprocess.run(["xdotool", "key", "alt+c"], check=True)
    attend("the focus in Votre code", lambda: descendant(f, "text", "Votre code")
           .getState().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["xdotool", "key", "ctrl+a", "BackSpace"], check=True)
    subprocess.run(["xdotool", "type", "--delay", "40", "".join(map(str, code))], check=True)
    subprocess.run(["xdotool", "key", "Return"], check=True)


def verifie(code, capture):
    f = attend("the window", fenetre)
    rangee = attend("row 1", lambda: rangee_proposee(f, 1))
    bien, mal = compte(rangee, code)
    subprocess.run(["xdotool", "key", str(bien), "Tab", str(mal), "Return"], check=True)
    attend("row 2", lambda: rangee_proposee(f, 2))

    # Another code, every colour moved on by one: its first row cannot give the same counts.
    autre = [c % 6 + 1 for c in code]
    if compte(rangee, autre) == (bien, mal):
        print("FAIL: the other code gives row 1 the same counts")
        return 1
    attendu = "Rangée 1 : vous avez répondu %s, votre code donne %s." % (
        comptes(bien, mal), comptes(*compte(rangee, autre)))
    tape_code(f, autre)
    attend("the verdict %r" % attendu, lambda: verdict_montre(f, attendu))
    if not rangee_proposee(f, 2):
        print("FAIL: Return in Votre code answered row 2: %r" % lignes(f))
        return 1
    print("while searching: %s; row 2 still waits" % attendu)

    subprocess.run(["xdotool", "key", "alt+b"], check=True)
    if partie(code, None, depuis=2) != 0:
        return 1
    fin = etat(f)
    rangees = len(lignes(f))
    attendu = "Toutes vos réponses conviennent à ce code."
    tape_code(f, code)
    attend("the verdict %r" % attendu, lambda: verdict_montre(f, attendu))
    if etat(f) != fin or len(lignes(f)) != rangees:
        print("FAIL: Return in Votre code started again: %r, %d rows" % (etat(f), len(lignes(f))))
        return 1
    print("once found: %s; %s" % (attendu, fin))
    if capture:
        photo(capture)
    return 0


def fermee():
    fin = time.monotonic() + 10
    while time.monotonic() < fin:
        f = fenetre()
        if f is None:
            print("the window is gone")
            return 0
        if not f.getState().contains(pyatspi.STATE_SHOWING):
            print("the window is hidden")
            return 0
        time.sleep(0.05)
    print("FAIL: the window stays")
    return 1


def gardee():
    def montree():
        f = fenetre()
        return f if f is not None and f.getState().contains(pyatspi.STATE_SHOWING) else None
    f = attend("the window shown again", montree)
    fin = attend("the end kept", lambda: (etat(f) or "").startswith("Trouvé") and etat(f))
    noms = attend("the rows kept", lambda: lignes(f))
    if not all(n.startswith("Rangée %d : " % (k + 1)) for k, n in enumerate(noms)):
        print("FAIL: rows %r" % noms)
        return 1
    print("shown again: %s (%d rows)" % (fin, len(noms)))
    return 0


def main():
    mode = sys.argv[1]
    if mode == "gardee":
        return gardee()
    if mode == "arbre":
        return arbre()
    if mode in ("partie", "verifie"):
        code = [int(c) for c in sys.argv[2]]
        capture = sys.argv[3] if len(sys.argv) > 3 else None
        return (partie if mode == "partie" else verifie)(code, capture)
    return fermee()


if __name__ == "__main__":
    sys.exit(main())
