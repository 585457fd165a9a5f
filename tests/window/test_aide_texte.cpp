// What the help page of the main window tells a new player, checked against what the window
// does: how and where records are kept, the open row, the counts, playing again, the level, the way
// out, and French typography (a non-breaking space before : ; ! ?).
#include "Aide.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>

using tavrel::Aide;

namespace {

// Gives a page as the reader sees it: QTextDocument drops the tags and decodes the entities, so a
// sentence split by markup still matches as one run of text.
QString texte(const QString& chemin) {
    QFile f(chemin);
    // An unreadable page comes back as an empty string, not as a failure; each test must assert
    // that its text is not empty before looking into it.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(f.readAll()));
    // The raw text keeps U+00A0, which toPlainText() and simplified() would turn into blanks.
    QString t = doc.toRawText();
    // Raw text separates paragraphs with U+2029 and forced line breaks with U+2028. Folding them
    // with ordinary blanks into one space lets a motif run across a paragraph end; U+00A0 stays
    // out of the class because the typography checks look for it.
    t.replace(QRegularExpression(QStringLiteral("[ \\t\\n\\x{2028}\\x{2029}]+")),
              QStringLiteral(" "));
    return t;
}

QString texte(int contexte) {
    // The colon in front makes the URL's path a Qt resource path, of the form
    // ":/aide/clavier.html".
    return texte(QLatin1Char(':') + Aide::page(contexte).path());
}

// The page on keyboard play, linked from the first topic.
QString texteClavier() {
    return texte(QStringLiteral(":/aide/clavier.html"));
}

// The motif is a regular expression, so a literal dot or plus sign needs escaping, as in
// "Alt\\+F4". Case is ignored, so a phrase matches whether or not it opens a sentence.
bool dit(const QString& t, const char* motif) {
    return t.contains(
        QRegularExpression(QString::fromUtf8(motif), QRegularExpression::CaseInsensitiveOption));
}

TEST(AideTexte, tellsWhatTheWindowDoes) {
    const QString t = texte(1);
    // Without this stop, the checks below for sentences that must be absent would pass on an empty
    // text.
    ASSERT_FALSE(t.isEmpty());
    struct Cas {
        const char* sujet;
        const char* motif;
    };
    // Pieces joined by ".*" must appear in that order, at any distance: the level's motif needs a
    // 4, then a 5, then a 6 somewhere after the red question marks.
    const Cas cas[] = {
        {"the open row is the highest shown, grey holes", "rangée ouverte est la plus haute.*gris"},
        {"the counts say how many, not which", "combien.*jamais lesquels"},
        {"playing again after a game", "partie finie.*rejouer.*Nouvelle partie"},
        {"the level by the red question marks", "points d'interrogation rouges.*4.*5.*6"},
        {"the title bar asked without buttons, a fixed size; Alt+F4 saves like Quitter",
         "barre de titre réduite à son nom, sans menu de fenêtre ni bouton pour la réduire, "
         "l'agrandir ou la fermer, et une taille qui ne change pas.*Alt\\+F4.*enregistrent les "
         "records.*Quitter"},
        {"every box and window opens over the game", "s'ouvre au centre de la fenêtre du jeu"},
        {"every change saved at once", "Tout y est enregistré aussitôt.*record.*statistiques.*"
                                       "pion posé ou retiré"},
        {"a save that fails is told once and kept in memory",
         "un message le dit une seule fois.*tout reste en mémoire"},
        {"where the records live: beside the program, else the player's data folder",
         "TAVREL\\.INI, à côté du programme, ou dans ~/\\.local/share/tavrel/ si vous ne pouvez "
         "pas écrire dans le dossier du programme"},
        {"a section of hints", "Conseils"},
        {"the key of the statistics", "touche F3 ouvre les statistiques"},
        {"the key of the analysis, which keeps the code back during a game",
         "touche F4 ouvre la fenêtre Analyse de la partie.*jamais la combinaison"},
        {"the hint, and no record after a proposal",
         "touche F5 donne un indice.*combien de combinaisons.*trous vides.*n'établit pas de "
         "record"},
    };
    for (const Cas& c : cas)
        EXPECT_TRUE(dit(t, c.motif)) << c.sujet;
    // What used to be said and is no longer true.
    EXPECT_FALSE(dit(t, "perdu si le programme est fermé autrement"));
    EXPECT_FALSE(dit(t, "ne sont enregistrés que"));
    EXPECT_FALSE(dit(t, "enregistrés quand vous quittez le jeu"));
    EXPECT_FALSE(dit(t, "pas de bouton de fermeture"));
}

// The topic "Un indice", from its heading to the next one.
QString sujetIndice() {
    const QString t = texte(1);
    const int debut = t.indexOf(QStringLiteral("Un indice"));
    // Searching from the first heading skips any earlier mention of the second one.
    const int fin = t.indexOf(QStringLiteral("Reprendre une partie"), debut);
    // The closing heading is left out; if either heading is missing the result is empty, which the
    // caller's assertion catches.
    return debut < 0 || fin < 0 ? QString() : t.mid(debut, fin - debut);
}

TEST(AideTexte, theHintTopicTellsTheThreePressesAsTheHintWorksNow) {
    const QString t = sujetIndice();
    ASSERT_FALSE(t.isEmpty());
    struct Cas {
        const char* sujet;
        const char* motif;
    };
    // The 1 296 codes are 6 to the power 4: four holes, six colours. The doubled backslash leaves
    // \x{00A0} for the regular expression to read.
    const Cas cas[] = {
        {"three steps announced", "F5 donne un indice en trois temps"},
        {"the first: the codes left, written as every text writes numbers",
         "la première fois dans une rangée.*Il reste 1\\x{00A0}296 codes possibles"},
        {"the warning only while a record can still be set",
         "Tant que la partie peut encore établir un record, le message prévient"},
        {"the second shows the suggestion", "la deuxième fois.*montre dans les trous vides"},
        {"the third places it and the row is scored",
         "la troisième fois, le jeu pose la suggestion.*jugée aussitôt"},
        {"after a suggestion, no warning", "une fois une suggestion montrée.*ne parle plus du "
                                           "record"},
    };
    for (const Cas& c : cas)
        EXPECT_TRUE(dit(t, c.motif)) << c.sujet;
    // Looks at this topic alone, so the same words elsewhere on the page would not fail it.
    EXPECT_FALSE(dit(t, "deux temps"));
}

TEST(AideTexte, frenchPunctuationTakesANonBreakingSpace) {
    for (int contexte : {1, 3}) {
        const QString t = texte(contexte);
        ASSERT_FALSE(t.isEmpty()) << contexte;
        // Every : ; ! ? follows a non-breaking space (U+00A0 or the narrow U+202F), never an
        // ordinary blank or a letter.
        const QRegularExpression faute(QStringLiteral("[^\\x{00A0}\\x{202F}][:;!?]"));
        // Each match holds the sign and the character before it: "mot:" gives "t:". In "?!" the
        // second sign is a fault too, since "?" is not a space.
        auto it = faute.globalMatch(t);
        while (it.hasNext()) {
            const auto m = it.next();
            // Reports every fault and goes on. The excerpt starts 30 characters earlier, or at the
            // start of the text: a fault at 100 shows 70 to 109, one at 12 starts from 0.
            ADD_FAILURE() << "topic " << contexte << ": \""
                          << t.mid(std::max(0, int(m.capturedStart()) - 30), 40).toStdString()
                          << "\"";
        }
    }
}

TEST(AideTexte, theKeyboardPageTellsHowToPlayWithAScreenReaderAndWhatItSays) {
    const QString t = texteClavier();
    ASSERT_FALSE(t.isEmpty());
    // The sample score agrees with the game's own scale, 120 points in row 1 and 10 fewer for each
    // later row, hence 70 in row 6.
    const char* motifs[] = {
        "lecteur d'écran Orca",
        "Nouvelle partie, niveau normal\\x{00A0}: code de 5 couleurs",
        "Rangée 3\\x{00A0}: 2 bien placés, 1 mal placé",
        "Gagné en rangée 6\\x{00A0}: 70 points\\. Code\\x{00A0}:",
        "Perdu\\. Code",
        "Entrez votre nom",
        "Rangée 3, trou 2\\x{00A0}: rouge",
        "Rouge, touche 4 ou R",
        "Record\\x{00A0}: 70 points, ALICE",
    };
    for (const char* motif : motifs)
        EXPECT_TRUE(dit(t, motif)) << motif;
    // French typography on this page too.
    const QRegularExpression faute(QStringLiteral("[^\\x{00A0}\\x{202F}][:;!?]"));
    // Unlike the topics' test, this one shows only the first fault.
    EXPECT_FALSE(faute.match(t).hasMatch())
        << t.mid(std::max(0, int(faute.match(t).capturedStart()) - 30), 40).toStdString();
}

} // namespace
