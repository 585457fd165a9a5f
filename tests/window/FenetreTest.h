#pragma once
// A main window on the offscreen platform with a fake of the game's effects, a records file in a
// temporary folder and a fixed seed, and the mouse moves of a player.

#include "ControlesPlateau.h"
#include "FichierRecords.h"
#include "Tavrel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tavrel::test {

// Records every effect in order: "son:BONJOUR", "attend:ABIENTOT", "message:Bravo...",
// "champion".
struct FauxEffets : Effets {
    std::vector<std::string> journal;
    std::string nomChampion = "ALPHA";
    std::function<void(std::string_view)> avantSon; // sees the world as a cue starts
    void joueSon(std::string_view nom, bool attendre) override {
        if (avantSon)
            avantSon(nom);
        journal.push_back((attendre ? "attend:" : "son:") + std::string(nom));
    }
    void message(std::string_view texte) override {
        journal.push_back("message:" + std::string(texte));
    }
    std::string demandeChampion() override {
        journal.push_back("champion");
        return nomChampion;
    }
};

// What a modal box showed before it was answered.
struct BoiteVue {
    QString titre, texte;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    int boutons = 0;
};

// Answers the next message box that opens (OK) and tells what it showed.
inline std::shared_ptr<BoiteVue> repondBoite() {
    auto vue = std::make_shared<BoiteVue>();
    auto* minuterie = new QTimer;
    minuterie->setInterval(10);
    QObject::connect(minuterie, &QTimer::timeout, [vue, minuterie] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite)
            return;
        vue->titre = boite->windowTitle();
        vue->texte = boite->text();
        vue->icone = boite->icon();
        vue->boutons = int(boite->buttons().size());
        boite->button(QMessageBox::Ok)->click();
        minuterie->stop();
        minuterie->deleteLater();
    });
    minuterie->start();
    return vue;
}

// The section names of a records file, in file order.
inline QStringList sectionsDe(const QString& chemin) {
    QFile f(chemin);
    QStringList sections;
    if (!f.open(QIODevice::ReadOnly))
        return sections;
    for (const QByteArray& ligne : f.readAll().split('\n')) {
        const QByteArray l = ligne.trimmed();
        if (l.startsWith('[') && l.endsWith(']'))
            sections << QString::fromUtf8(l.mid(1, l.size() - 2));
    }
    return sections;
}

// Hole (r, c) in window coordinates, from its row and column.
inline QRect rectTrou(int r, int c) {
    return {72 + 32 * (c - 1), 374 - 28 * (r - 1), 22, 25};
}

class FenetreTest : public ::testing::Test {
protected:
    // A new window on the same file, as the program starting again: it reads the file once.
    void recree() {
        fenetre.reset();
        fenetre = std::make_unique<TTavrel>(
            ServicesTavrel{effets, *fichier, [this] { return graine++; }});
    }
    // Every change is saved at once, in the background: waits until the file holds it.
    void enregistre() {
        ASSERT_TRUE(fenetre->gardien().attend(std::chrono::seconds(10)).has_value());
    }

    void SetUp() override {
        ASSERT_TRUE(dossier.isValid());
        cheminRecords = dossier.filePath(QStringLiteral("TAVREL.INI"));
        fichier = std::make_unique<FichierRecords>(cheminRecords);
        fenetre = std::make_unique<TTavrel>(
            ServicesTavrel{effets, *fichier, [this] { return graine++; }});
    }
    void TearDown() override {
        fenetre.reset();
        QApplication::processEvents();
    }

    // The first activation, as the window system would report it.
    void demarre() {
        fenetre->FormActivate();
        effets.journal.clear();
    }

    Jeu& jeu() { return fenetre->jeu(); }
    template <class W = QWidget> W* ctrl(const QString& nom) { return fenetre->findChild<W*>(nom); }
    PionPalette* pion(int k) { return ctrl<PionPalette>(QStringLiteral("Coul%1").arg(k)); }

    // The secret code as palette indices 0..5 (its length follows the level).
    std::vector<int> code() {
        std::vector<int> v;
        for (int k = 1; k <= 6; ++k) {
            const auto& pc = jeu().plateau().pionCode(k);
            const auto it = std::find(Palette.begin(), Palette.end(), pc.couleur);
            v.push_back(it == Palette.end() ? -1 : int(it - Palette.begin()));
        }
        const auto n = std::size_t(jeu().Niveau == "FACILE" ? 4 : jeu().Niveau == "NORMAL" ? 5 : 6);
        v.resize(n);
        return v;
    }

    // Press on palette peg k, move to `cible` (window coordinates), release there; the press
    // and release reach the peg, as the pointer grab sends them.
    void glisseVers(int k, QPoint cible, const std::function<void()>& pendant = {}) {
        PionPalette* p = pion(k);
        QTest::mousePress(p, Qt::LeftButton, {}, QPoint(14, 17));
        const QPoint local = p->mapFrom(fenetre.get(), cible);
        QMouseEvent deplace(QEvent::MouseMove, QPointF(local), QPointF(p->mapToGlobal(local)),
                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(p, &deplace);
        if (pendant)
            pendant();
        QTest::mouseRelease(p, Qt::LeftButton, {}, local);
    }
    void glisse(int k, int r, int c) { glisseVers(k, rectTrou(r, c).center()); }
    // Colours (palette indices) into row r, column by column.
    void joueLigne(int r, const std::vector<int>& couleurs) {
        for (std::size_t i = 0; i < couleurs.size(); ++i)
            glisse(couleurs[i] + 1, r, int(i) + 1);
    }
    void presse(QPoint pos, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(fenetre.get(), b, {}, pos);
        QTest::mouseRelease(fenetre.get(), b, {}, pos);
    }

    QTemporaryDir dossier;
    QString cheminRecords;
    FauxEffets effets;
    std::uint64_t graine = 12345;
    std::unique_ptr<FichierRecords> fichier;
    std::unique_ptr<TTavrel> fenetre;
};

} // namespace tavrel::test
