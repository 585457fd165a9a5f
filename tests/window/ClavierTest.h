#pragma once
// A shown, active main window driven from the keyboard: key events go to the widget that has
// the focus, as the window system sends them.

#include "ClavierTavrel.h"
#include "FenetreTest.h"

#include <QKeyEvent>

#include <sstream>

namespace tavrel::test {

class ClavierTest : public FenetreTest {
protected:
    void SetUp() override {
        FenetreTest::SetUp();
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        QTRY_COMPARE(jeu().Niveau, std::string("NORMAL")); // the first activation has run
        effets.journal.clear();
    }

    static QWidget* focus() { return QApplication::focusWidget(); }
    static QString nomFocus() { return focus() ? focus()->objectName() : QStringLiteral("-"); }

    // A key pressed and released on the focused widget.
    static void tape(Qt::Key touche, Qt::KeyboardModifiers mod = {}, const QString& texte = {}) {
        QWidget* w = focus();
        ASSERT_NE(w, nullptr);
        if (texte.isNull()) {
            QTest::keyClick(w, touche, mod);
            return;
        }
        QTest::sendKeyEvent(QTest::Press, w, touche, texte, mod);
        QTest::sendKeyEvent(QTest::Release, w, touche, texte, mod);
    }
    // Keys typed one by one: characters as they are, and '<' '>' for Left and Right, '^' '$'
    // for Home and End, '~' for Delete, '#' for Backspace.
    static void tapeScript(const char* script) {
        for (const char* c = script; *c; ++c) {
            switch (*c) {
            case '<':
                tape(Qt::Key_Left);
                break;
            case '>':
                tape(Qt::Key_Right);
                break;
            case '^':
                tape(Qt::Key_Home);
                break;
            case '$':
                tape(Qt::Key_End);
                break;
            case '~':
                tape(Qt::Key_Delete);
                break;
            case '#':
                tape(Qt::Key_Backspace);
                break;
            default:
                QTest::keyClick(focus(), *c);
            }
        }
    }

    ClavierTavrel& clavier() { return fenetre->clavier(); }
    int colonneCurseur() { return clavier().curseur().trou.colonne; }
    int ligneCurseur() { return clavier().curseur().trou.ligne; }

    // The shown holes of row r as initials, "." for an empty hole: "BJ.R.".
    std::string ligne(int r) { return ligneDe(jeu().plateau(), r); }
    static std::string ligneDe(const Plateau& p, int r) {
        std::string s;
        for (int c = 1; c <= 6; ++c) {
            const Trou& t = p.trou(r, c);
            if (!t.visible)
                continue;
            const auto it = std::find(Palette.begin(), Palette.end(), t.couleur);
            s += it == Palette.end() ? '.' : Initiales[std::size_t(it - Palette.begin())];
        }
        return s;
    }

    // Everything the board shows, as text, to compare two windows.
    static std::string etat(const Plateau& p) {
        std::ostringstream o;
        for (int r = 1; r <= 12; ++r) {
            for (int c = 1; c <= 6; ++c) {
                const Trou& t = p.trou(r, c);
                o << std::hex << t.couleur << (t.visible ? 'v' : 'h') << (t.actif ? 'a' : 'g')
                  << ' ';
            }
            o << "| " << p.bienPlaces(r).nombre << (p.bienPlaces(r).visible ? 'v' : 'h') << ' '
              << p.malPlaces(r).nombre << (p.malPlaces(r).visible ? 'v' : 'h') << ' '
              << p.couleurPoints((13 - r) * 10) << '\n';
        }
        for (int k = 1; k <= 6; ++k)
            o << p.pionCode(k).couleur << (p.pionCode(k).visible ? 'v' : 'h')
              << (p.cacheVisible(k) ? '?' : ' ');
        o << '\n' << p.champion() << ' ' << p.largeurFonds();
        return o.str();
    }

    // The palette indices of a row that cannot win: each code colour moved on by one.
    std::vector<int> perdante() {
        auto c = code();
        for (int& x : c)
            x = (x + 1) % 6;
        return c;
    }
    // Digits typed for the palette indices.
    void tapeCouleurs(const std::vector<int>& couleurs) {
        for (int i : couleurs)
            QTest::keyClick(focus(), char('1' + i));
    }
};

} // namespace tavrel::test
