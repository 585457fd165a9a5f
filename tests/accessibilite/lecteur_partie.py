#!/usr/bin/python3
"""Plays the built game as a blind player would, from the keyboard, and learns every count from
what a screen reader gets, never from pixels or files.

  lecteur_partie.py <scratch folder> arbre   reads the accessible tree (names, roles, actions)
                                             and the game's messages through AT-SPI
  lecteur_partie.py <scratch folder> orca    runs Orca with a speech server whose only voice
                                             writes each utterance to a file, and learns the
                                             counts from what Orca says

Two games: one at "NORMAL" solved by always playing the first code that agrees with every count
heard so far (it always wins within the twelve rows), then one at "DIFFICILE" lost on purpose by
playing only codes the counts have ruled out; the code then told must agree with every count.
Then a new game over the twelve full rows, the largest change of the board, must be told too.
Prints the transcript, row by row. Run by session_lecteur.sh, which makes the session.

With TAVREL_TRANSCRIPTION set to a file, also writes there everything heard, one message a line
(the game's messages, or all that Orca said), after the accessible tree at the start and after
the lost game, so that two builds can be compared word for word (compare_builds.sh).
"""

import itertools
import os
import re
import shutil
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Seconds for anything the game or Orca does; a sanitized build, started while the other slow
# tests load two cores, has been seen to take longer than 20 s to its first announcement.
DELAI = 60 if "ASAN_OPTIONS" in os.environ else 20
COULEURS = ["blanc", "jaune", "vert", "rouge", "bleu marine", "noir"]
INITIALES = "bjvrmn"
BOUTONS = ["Nouvelle partie", "Niveau Facile", "Niveau Normal", "Niveau Difficile", "Aide",
           "Quitter", "A propos de Tavrel"]
PALETTE = ["Blanc, touche 1 ou B", "Jaune, touche 2 ou J", "Vert, touche 3 ou V",
           "Rouge, touche 4 ou R", "Bleu marine, touche 5 ou M", "Noir, touche 6 ou N"]
COMPTES = re.compile(r"Rangée (\d+) : (\d+) bien placés?, (\d+) mal placés?\.")


class Echec(Exception):
    pass


def verifie(condition, message):
    if not condition:
        raise Echec(message)


# The signal that stopped the script from outside, if any.
arret = []


def arrete_le_script(numero, _):
    arret.append(numero)
    sys.exit(128 + numero)


def pompe():
    contexte = GLib.MainContext.default()
    while contexte.pending():
        contexte.iteration(False)
    # Raised in an AT-SPI callback, the exit would end there: raised again here.
    if arret:
        sys.exit(128 + arret[0])


def attend(quoi, predicat, delai=DELAI):
    """Runs the AT-SPI events and tries `predicat` until it gives something; fails after `delai`."""
    fin = time.monotonic() + delai
    while True:
        pompe()
        resultat = predicat()
        if resultat:
            return resultat
        if time.monotonic() > fin:
            raise Echec(f"en vain pendant {delai} s : {quoi}")
        time.sleep(0.02)


def lie(commande):
    """The command, made to get SIGTERM when this script dies, even by SIGKILL (a time-out)."""
    if shutil.which("setpriv"):
        return ["setpriv", "--pdeathsig", "TERM", *commande]
    return commande


def arrete(processus):
    if processus.poll() is None:
        processus.terminate()
        try:
            processus.wait(10)
        except subprocess.TimeoutExpired:
            processus.kill()
            processus.wait()


def touche(*noms):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *noms], check=True)


def descendants(objet):
    for enfant in objet:
        if enfant is not None:
            yield enfant
            yield from descendants(enfant)


def montre(objet):
    return objet.getState().contains(pyatspi.STATE_SHOWING)


def actions(objet):
    try:
        action = objet.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def score(code, essai):
    bien = sum(a == b for a, b in zip(code, essai))
    commun = sum(min(code.count(c), essai.count(c)) for c in range(6))
    return bien, commun - bien


def noms_couleurs(code):
    return ", ".join(COULEURS[c] for c in code)


def lit_code(texte):
    """The palette indices of "Code : rouge, bleu marine, …"."""
    trouve = re.search(r"Code : ([a-z ,]+)\.", texte)
    verifie(trouve, f"pas de code dans « {texte} »")
    return tuple(COULEURS.index(n) for n in trouve.group(1).split(", "))


# --- What the screen reader gets: two sources of messages ---------------------------------------

class Source:
    """Messages read in the order they came: `messages()` gives all of them so far."""

    verbe = "reçu"

    def __init__(self):
        self.lus = 0

    def attend(self, quoi, motif, ou=None):
        """The first new message matching `motif` (or True once `ou` holds); every new message
        goes to the transcript."""
        def cherche():
            messages = self.messages()
            while self.lus < len(messages):
                message = messages[self.lus]
                self.lus += 1
                print(f"    {self.verbe} : « {message} »")
                if re.search(motif, message):
                    return message
            return bool(ou and ou())
        return attend(quoi, cherche)


class Notifications(Source):
    """The game's messages as AT-SPI delivers them: the name of a notification, each time one
    becomes showing."""

    verbe = "annoncé"

    def __init__(self):
        super().__init__()
        self.recus = []
        pyatspi.Registry.registerEventListener(self._evenement, "object:state-changed:showing")

    def _evenement(self, e):
        if e.detail1 and e.source is not None and e.source.getRoleName() == "notification":
            self.recus.append(e.source.name)

    def messages(self):
        return self.recus


class Parole(Source):
    """What Orca said, as the speech server's only voice wrote it: one utterance a line."""

    verbe = "entendu"

    def __init__(self, fichier):
        super().__init__()
        self.fichier = fichier

    def messages(self):
        try:
            with open(self.fichier, "rb") as f:
                return f.read().decode("utf-8", "replace").splitlines()
        except FileNotFoundError:
            return []


# --- The game and its window, through AT-SPI -----------------------------------------------------

class Jeu:
    def __init__(self, dossier, avec_orca=False, environnement=None):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **(environnement or {}))
        if avec_orca and "ASAN_OPTIONS" in env:
            # Qt's AT-SPI bridge holds a copy of each key event until the screen reader that
            # listens to the keys answers for it, and never frees the copies whose answer does
            # not come (Orca under a loaded machine) or comes after the program has gone. That
            # is Qt's leak, not the game's: the tree test watches the game's own leaks.
            env["ASAN_OPTIONS"] += ":detect_leaks=0"
        self.journal = open(os.path.join(dossier, "jeu.log"), "wb")
        self.processus = subprocess.Popen(lie([os.path.join(dossier, "tavrel")]), env=env,
                                          stdout=self.journal, stderr=subprocess.STDOUT)
        self.app = attend("l'application Tavrel sur le bus AT-SPI", self._application)
        self.fenetre = attend("la fenêtre Tavrel", lambda: next(
            (w for w in self.app if w is not None and w.name == "Tavrel" and montre(w)), None))

    def _application(self):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == self.processus.pid:
                    return app
            except Exception:
                pass
        return None

    def objet(self, nom, role=None):
        """The element of the main window named `nom` (a regular expression, whole name)."""
        for o in descendants(self.fenetre):
            if re.fullmatch(nom, o.name) and (role is None or o.getRoleName() == role):
                return o
        return None

    def nom(self, motif, role=None):
        o = self.objet(motif, role)
        return o.name if o else None

    def focalise(self):
        for o in descendants(self.fenetre):
            if o.getState().contains(pyatspi.STATE_FOCUSED):
                return o.name
        return None

    def fenetres(self):
        """The other shown windows of the game (message boxes, dialogs)."""
        return [w for w in self.app
                if w is not None and w.path != self.fenetre.path and montre(w)]

    def fin(self):
        arrete(self.processus)


def verifie_arbre(jeu):
    """Names, roles and actions of every element a player meets, at the start of a game."""
    for nom in BOUTONS:
        b = jeu.objet(re.escape(nom))
        verifie(b is not None, f"pas de bouton « {nom} »")
        verifie(b.getRoleName() == "push button", f"« {nom} » : rôle {b.getRoleName()}")
        verifie("Press" in actions(b), f"« {nom} » : actions {actions(b)}")
    print(f"  boutons : {', '.join(BOUTONS)} (push button, action Press)")
    for nom in PALETTE:
        verifie(jeu.objet(re.escape(nom)) is not None, f"pas de pion « {nom} » dans la palette")
    print(f"  palette : {' ; '.join(PALETTE)}")
    trous = [o for o in descendants(jeu.fenetre) if re.fullmatch(r"Rangée \d+, trou \d : .*", o.name)]
    verifie(len(trous) == 72, f"{len(trous)} trous nommés au lieu de 72")
    ouverts = [o.name for o in trous if montre(o)]
    verifie(ouverts == [f"Rangée 1, trou {c} : vide" for c in range(1, 6)],
            f"trous montrés : {ouverts}")
    print(f"  trous : 72 nommés, montrés : {' ; '.join(ouverts)}")
    comptes = [o for o in descendants(jeu.fenetre) if COMPTES.fullmatch(o.name + ".")]
    verifie(len(comptes) == 24 and all(o.getRoleName() == "label" for o in comptes),
            f"{len(comptes)} comptes")
    verifie(not any(montre(o) for o in comptes), "des comptes sont montrés avant la première rangée")
    verifie(jeu.objet("Code caché") is not None, "pas de « Code caché »")
    points = [jeu.nom(f"Rangée {r} : {(13 - r) * 10} points", "label") for r in range(1, 13)]
    verifie(all(points), f"colonne des points : {points}")
    record = jeu.nom("Record : .*")
    verifie(record == "Record : aucun", f"record : {record}")
    champion = jeu.nom("Champion en titre : .*")
    verifie(champion == "Champion en titre : aucun", f"champion : {champion}")
    for groupe in ["Choix des couleurs", "Bien placés", "Mal placés", "Plateau", "Tavrel",
                   "Pion 1 caché"]:
        verifie(jeu.objet(groupe) is not None, f"pas de groupe « {groupe} »")
    print(f"  comptes : 24 étiquettes cachées ; code : « Code caché » ; {record} ; {champion}")
    print(f"  points : « {points[0]} » … « {points[-1]} »")
    focus = jeu.focalise()
    verifie(focus == "Nouvelle partie", f"le focus est sur {focus}")


# --- Playing ----------------------------------------------------------------------------------

def joue_rangee(jeu, ecoute, r, essai, initiales):
    """Types the colours of row `r`; returns the message that scored it."""
    touches = [INITIALES[c] if initiales else str(c + 1) for c in essai]
    print(f"  rangée {r} : touches {' '.join(touches)} ({noms_couleurs(essai)})")
    for colonne, (c, t) in enumerate(zip(essai, touches), start=1):
        trou = jeu.objet(f"Rangée {r}, trou {colonne} : .*")
        verifie(trou is not None and montre(trou), f"trou {r},{colonne} pas montré")
        touche(t)
        # The hole's name follows the peg placed in it.
        attendu = f"Rangée {r}, trou {colonne} : {COULEURS[c]}"
        attend(attendu, lambda: trou.name == attendu or jeu.nom(re.escape(attendu)))
    # A win opens its message box at once; what it tells a screen reader waits for the box.
    quoi = f"les comptes de la rangée {r}, ou une boîte"
    if isinstance(ecoute, Parole):
        dit = ecoute.attend(quoi, rf"Rangée {r} : |Vous êtes excellent|Bravo")
        return dit if re.search(rf"Rangée {r} : ", dit) else None
    message = ecoute.attend(quoi, rf"Rangée {r} : ", ou=lambda: bool(jeu.fenetres()))
    return message if isinstance(message, str) else None


def comptes_de(message, r):
    trouve = COMPTES.search(message)
    verifie(trouve and int(trouve.group(1)) == r, f"comptes de la rangée {r} : « {message} »")
    return int(trouve.group(2)), int(trouve.group(3))


def partie(jeu, ecoute, trous, gagner, mode):
    """One game; returns the rows played."""
    codes = list(itertools.product(range(6), repeat=trous))
    joues = []
    for r in range(1, 13):
        if gagner:
            essai = next(c for c in codes if all(score(c, e) == s for e, s in joues))
        else:
            # A code the counts rule out cannot win; row 1 has no counts yet.
            deja = {e for e, _ in joues}
            essai = next((c for c in codes[1:] if c not in deja
                          and any(score(c, e) != s for e, s in joues)), codes[1])
        message = joue_rangee(jeu, ecoute, r, essai, initiales=not gagner)
        if message is None:
            ferme_boites_de_victoire(jeu, ecoute, mode)
            message = ecoute.attend("l'annonce de la victoire", rf"Rangée {r} : ")
            points = (13 - r) * 10
            attendu = f"Record : {points} points, ALICE"
            attend(attendu, lambda: jeu.nom(re.escape(attendu)))
            print(f"    {attendu} ; {jeu.nom('Champion en titre : .*')} ; "
                  f"{jeu.nom(f'Rangée {r} : {points} points, record')}")
        bien, mal = comptes_de(message, r)
        if mode == "arbre":
            # The counts' own labels say the same, once shown.
            nom = COMPTES.search(message).group(0)[:-1]
            etiquette = attend(f"l'étiquette « {nom} »", lambda: jeu.objet(re.escape(nom), "label"))
            verifie(montre(etiquette), f"les comptes de la rangée {r} ne sont pas montrés")
        joues.append((essai, (bien, mal)))
        if "Gagné" in message or "Perdu" in message:
            code = lit_code(message)
            if mode == "arbre":
                nom = f"Code : {noms_couleurs(code)}"
                verifie(jeu.nom(re.escape(nom)) is not None, f"pas de « {nom} » dans l'arbre")
            verifie(all(score(code, e) == s for e, s in joues),
                    f"le code dit, {noms_couleurs(code)}, contredit les comptes annoncés")
            if "Gagné" in message:
                verifie(bien == trous and code == essai, f"gagné avec {bien} bien placés")
                verifie(f"Gagné en rangée {r} : {(13 - r) * 10} points." in message, message)
            else:
                verifie(r == 12 and bien < trous, f"perdu en rangée {r}")
            return joues
        verifie(bien < trous, f"rangée {r} : {bien} bien placés sans fin de partie")
    raise Echec("douze rangées sans fin de partie")


def ferme_boites_de_victoire(jeu, ecoute, mode):
    """The win's message box, then the champion dialog (a new record), answered by the keyboard."""
    if mode == "arbre":
        boite = attend("la boîte de victoire", lambda: next(iter(jeu.fenetres()), None))
        textes = [o.name for o in descendants(boite) if o.getRoleName() == "label"]
        print(f"    boîte « {boite.name} » ({boite.getRoleName()}) : {textes}")
        verifie(any(re.search(r"Vous êtes excellent|Bravo", t) for t in textes), textes)
    touche("Return")
    if mode == "orca":
        ecoute.attend("le champ du champion dit", r"Entrez votre nom")
    else:
        def champ():
            for w in jeu.fenetres():
                for o in descendants(w):
                    if o.getRoleName() == "text" and o.getState().contains(pyatspi.STATE_FOCUSED):
                        return o
            return None
        c = attend("le champ du nom du champion, focalisé", champ)
        verifie(c.name == "Entrez votre nom", f"le champ s'appelle « {c.name} »")
        print(f"    dialogue « CHAMPION » : champ « {c.name} » ({c.getRoleName()}), focalisé")
    subprocess.run(["xdotool", "type", "--delay", "20", "alice"], check=True)
    touche("Return")
    attend("les boîtes fermées", lambda: not jeu.fenetres())
    # No window manager runs here to give the main window back its activation when the
    # dialogs close: do what it would.
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tavrel$",
                    "windowfocus", "--sync"], check=True)


def demarre_orca(dossier, processus):
    """A speech server whose one voice writes each utterance to a file, then Orca on it; both go
    into `processus` as soon as started, to be stopped even if Orca never speaks."""
    conf = os.path.join(dossier, "speechd")
    os.makedirs(os.path.join(conf, "modules"))
    parole = os.path.join(dossier, "parole.txt")
    with open(os.path.join(conf, "speechd.conf"), "w") as f:
        f.write('CommunicationMethod "unix_socket"\nDefaultLanguage "fr"\n'
                'AddModule "journal" "sd_generic" "journal.conf"\nDefaultModule journal\n'
                # Heard by no one: ALSA's null device.
                'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
    with open(os.path.join(conf, "modules", "journal.conf"), "w") as f:
        f.write(f"GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' >> {parole}\"\n"
                # One line an utterance: no cutting at sentences ("~" is in no message).
                'GenericDelimiters "~"\nGenericMaxChunkLength 4000\n')
        for langue in ["fr", "en", "en-us"]:
            f.write(f'GenericLanguage "{langue}" "{langue}" "utf-8"\n'
                    f'AddVoice "{langue}" "MALE1" "{langue}"\n')
    prise = os.path.join(dossier, "speechd.sock")
    env = dict(os.environ, LANG="C.UTF-8", LANGUAGE="", SPEECHD_ADDRESS=f"unix_socket:{prise}")
    journal = open(os.path.join(dossier, "lecteur.log"), "wb")
    serveur = subprocess.Popen(lie(["speech-dispatcher", "-s", "-t", "0", "-C", conf, "-L", dossier,
                                    "-S", prise, "-P", os.path.join(dossier, "speechd.pid")]),
                               env=env, stdout=journal, stderr=subprocess.STDOUT)
    processus.append(serveur)
    attend("la prise du serveur de parole", lambda: os.path.exists(prise))
    orca = subprocess.Popen(lie(["orca", "-u", os.path.join(dossier, "orca"),
                                 "--debug-file", os.path.join(dossier, "orca.debug")]),
                            env=env, stdout=journal, stderr=subprocess.STDOUT)
    processus.insert(0, orca)  # stopped before the server, which it would start again
    ecoute = Parole(parole)
    ecoute.attend("Orca qui parle", r"Screen reader on")
    return ecoute


def arbre(jeu):
    """Every element of the main window: role, name and whether it is shown, by depth."""
    lignes = []

    def parcourt(objet, profondeur):
        for enfant in objet:
            if enfant is not None:
                etat = "" if montre(enfant) else " (caché)"
                lignes.append(f"{'  ' * profondeur}{enfant.getRoleName()} « {enfant.name} »{etat}")
                parcourt(enfant, profondeur + 1)
    parcourt(jeu.fenetre, 0)
    return lignes


def main():
    dossier, mode = sys.argv[1], sys.argv[2]
    # Stopped from outside: through `finally`, which stops the game, Orca and the speech server.
    for numero in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        signal.signal(numero, arrete_le_script)
    processus = []
    jeu = None
    ecoute = None
    transcription = os.environ.get("TAVREL_TRANSCRIPTION")
    arbres = []
    try:
        if mode == "orca":
            ecoute = demarre_orca(dossier, processus)
        else:
            ecoute = Notifications()
        print("Démarrage")
        jeu = Jeu(dossier, avec_orca=mode == "orca")
        ecoute.attend("la nouvelle partie du démarrage",
                      r"Nouvelle partie, niveau normal : code de 5 couleurs\.")
        if mode == "arbre":
            verifie_arbre(jeu)
            if transcription:
                arbres.append(("au départ", arbre(jeu)))

        print("Partie 1, niveau normal, jouée pour gagner")
        partie(jeu, ecoute, 5, True, mode)

        print("Partie 2, niveau difficile, perdue exprès")
        attend("le focus rendu à « Nouvelle partie »", lambda: jeu.focalise() == "Nouvelle partie")
        # One Tab at a time, and with Orca each button said before the next key: from a quick
        # run of keys Orca skips or reorders some, differently from one run to the next.
        for bouton in ["Niveau Facile", "Niveau Normal", "Niveau Difficile"]:
            touche("Tab")
            attend(f"le focus sur « {bouton} »", lambda: jeu.focalise() == bouton)
            if mode == "orca":
                ecoute.attend(f"« {bouton} » dit par Orca", rf"^{bouton} push button\.$")
        touche("space")
        difficile = r"Nouvelle partie, niveau difficile : code de 6 couleurs\."
        ecoute.attend("la nouvelle partie difficile", difficile)
        record = jeu.nom("Record : .*")
        verifie(record == "Record : 70 points, BOB", f"record au niveau difficile : {record}")
        print(f"    {record}")
        partie(jeu, ecoute, 6, False, mode)
        if mode == "arbre" and transcription:
            arbres.append(("après la partie perdue", arbre(jeu)))

        # The largest change of the board: a new game over twelve full rows.
        print("Partie 3 : une nouvelle partie sur douze rangées pleines")
        touche("space")
        ecoute.attend("la nouvelle partie après douze rangées", difficile)

        # Quitter, through its accessible action.
        quitter = jeu.objet("Quitter", "push button")
        quitter.queryAction().doAction(actions(quitter).index("Press"))
        attend("la fin du jeu après Quitter", lambda: jeu.processus.poll() is not None)
        verifie(jeu.processus.returncode == 0, f"le jeu a fini avec {jeu.processus.returncode}")
        print("Quitter (action Press) : le jeu a fini")
        print("OK")
        return 0
    except Echec as e:
        print(f"FAIL: {e}")
        for nom in ["jeu.log", "lecteur.log"]:
            chemin = os.path.join(dossier, nom)
            if os.path.exists(chemin):
                print(f"--- {nom}")
                print(open(chemin, "rb").read().decode("utf-8", "replace")[-3000:])
        debogage = os.path.join(dossier, "orca.debug")
        if os.path.exists(debogage):
            # What Orca said and what it dropped for being flooded, last first.
            lignes = open(debogage, "rb").read().decode("utf-8", "replace").splitlines()
            utiles = [ligne for ligne in lignes
                      if re.search(r"SPEECH OUTPUT|FLOOD|DELUGE|pruned|ERROR", ligne)]
            print("--- orca.debug")
            print("\n".join(utiles[-40:]))
        return 1
    finally:
        if jeu:
            jeu.fin()
        for p in processus:
            arrete(p)
        # Once Orca has stopped, so that its last words are in.
        if transcription and ecoute is not None:
            with open(transcription, "w", encoding="utf-8") as f:
                for quand, lignes in arbres:
                    f.write(f"## Arbre {quand}\n")
                    f.writelines(ligne + "\n" for ligne in lignes)
                f.write(f"## {'Annonces' if mode == 'arbre' else 'Paroles d’Orca'}\n")
                f.writelines(message + "\n" for message in ecoute.messages())


if __name__ == "__main__":
    sys.exit(main())
