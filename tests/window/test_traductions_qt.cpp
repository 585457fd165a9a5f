// Qt's own texts in French: the standard menus of the game's text fields and spin boxes and the
// standard buttons come from Qt's French catalogue once it is installed, and a missing
// catalogue leaves them in English without a word to the player.

#include "TraductionsQt.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

namespace tavrel {
namespace {

// The words of Qt's English texts that must not be left (accelerator marks and key names
// removed). "OK" is French too, and the caption of the game's own OK buttons.
const QStringList Anglais{
    QStringLiteral("Undo"),       QStringLiteral("Redo"),    QStringLiteral("Cut"),
    QStringLiteral("Copy"),       QStringLiteral("Paste"),   QStringLiteral("Delete"),
    QStringLiteral("Select All"), QStringLiteral("Step up"), QStringLiteral("Step down"),
    QStringLiteral("Yes"),        QStringLiteral("No"),      QStringLiteral("Cancel"),
    QStringLiteral("Close"),      QStringLiteral("Apply"),   QStringLiteral("Help"),
    QStringLiteral("Open"),       QStringLiteral("Save")};

// "Co&uper\tCtrl+X" -> "Couper".
QString sansMarques(QString texte) {
    texte = texte.section(QLatin1Char('\t'), 0, 0);
    texte.remove(QLatin1Char('&'));
    return texte.trimmed();
}

QStringList textes(const QList<QAction*>& actions) {
    QStringList t;
    for (const QAction* a : actions)
        if (!a->isSeparator())
            t << sansMarques(a->text());
    return t;
}

// The menu a right click on the spin box opens, read while it is shown, then closed.
QStringList menuDeLaBoite(QAbstractSpinBox& boite) {
    QStringList lus;
    QTimer::singleShot(0, [&lus] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            lus = textes(menu->actions());
            menu->close();
        }
    });
    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5), boite.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&boite, &clic);
    return lus;
}

QStringList boutonsStandard() {
    QDialogButtonBox boutons(QDialogButtonBox::Yes | QDialogButtonBox::No |
                             QDialogButtonBox::Cancel | QDialogButtonBox::Close |
                             QDialogButtonBox::Apply | QDialogButtonBox::Help |
                             QDialogButtonBox::Open | QDialogButtonBox::Save);
    QStringList t;
    for (const QAbstractButton* b : boutons.buttons())
        t << sansMarques(b->text());
    return t;
}

QStringList anglaisDans(const QStringList& t) {
    QStringList restes;
    for (const QString& s : t)
        if (Anglais.contains(s, Qt::CaseInsensitive))
            restes << s;
    return restes;
}

// Each test leaves the application without any catalogue, as it found it.
class TraductionsQt : public ::testing::Test {
protected:
    void TearDown() override { qDeleteAll(qApp->findChildren<QTranslator*>()); }
};

struct Cas {
    const char* quoi;
    QStringList (*lis)();
    QStringList francais; // all of them there once the catalogue is in
};

const std::vector<Cas>& cas() {
    static const std::vector<Cas> c{
        {"a text field's standard menu",
         [] {
             QLineEdit champ(QStringLiteral("ALICE"));
             std::unique_ptr<QMenu> menu(champ.createStandardContextMenu());
             return textes(menu->actions());
         },
         {QStringLiteral("Annuler"), QStringLiteral("Rétablir"), QStringLiteral("Couper"),
          QStringLiteral("Copier"), QStringLiteral("Coller"), QStringLiteral("Supprimer"),
          QStringLiteral("Tout sélectionner")}},
        {"a spin box's menu",
         [] {
             QSpinBox boite;
             boite.setRange(0, 5);
             boite.setValue(2);
             boite.show();
             return menuDeLaBoite(boite);
         },
         {QStringLiteral("Copier"), QStringLiteral("Tout sélectionner")}},
        {"the standard buttons",
         [] { return boutonsStandard(); },
         {QStringLiteral("Oui"), QStringLiteral("Non"), QStringLiteral("Annuler"),
          QStringLiteral("Fermer"), QStringLiteral("Appliquer"), QStringLiteral("Aide"),
          QStringLiteral("Ouvrir"), QStringLiteral("Enregistrer")}},
    };
    return c;
}

TEST_F(TraductionsQt, QtsCatalogueIsInDebiansTranslationsFolder) {
    // qt6-translations-l10n is installed with what the game needs to build and play.
    const QString dossier = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    EXPECT_TRUE(QFileInfo::exists(QDir(dossier).filePath(QStringLiteral("qtbase_fr.qm"))))
        << qPrintable(dossier);
}

TEST_F(TraductionsQt, StandardMenusAndButtonsReadInFrenchOnceTheCatalogueIsInstalled) {
    ASSERT_TRUE(installeTraductionsQt());
    for (const Cas& c : cas()) {
        const QStringList lus = c.lis();
        SCOPED_TRACE(c.quoi);
        ASSERT_FALSE(lus.isEmpty());
        EXPECT_TRUE(anglaisDans(lus).isEmpty()) << qPrintable(lus.join(QStringLiteral(" | ")));
        for (const QString& f : c.francais)
            EXPECT_TRUE(lus.contains(f))
                << qPrintable(f) << " missing from " << qPrintable(lus.join(QStringLiteral(" | ")));
    }
}

TEST_F(TraductionsQt, AFolderWithoutTheCatalogueLeavesQtsTextsInEnglishAndShowsNothing) {
    QTemporaryDir vide;
    ASSERT_TRUE(vide.isValid());
    EXPECT_FALSE(installeTraductionsQt(vide.path()));
    EXPECT_TRUE(qApp->findChildren<QTranslator*>().isEmpty());
    for (const Cas& c : cas()) {
        const QStringList lus = c.lis();
        SCOPED_TRACE(c.quoi);
        // The English words are still there: the game has gone on with Qt's own texts.
        EXPECT_FALSE(anglaisDans(lus).isEmpty()) << qPrintable(lus.join(QStringLiteral(" | ")));
    }
    // No box or other window was opened to say so.
    for (const QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << qPrintable(w->metaObject()->className());
}

} // namespace
} // namespace tavrel
