/*
 * Shows a finished text in two forms and copies one to the clipboard, the plain text at opening
 * and either form on request. Both buttons go through copie(), which gives the same string to the
 * clipboard, the text area and its accessible description, so what is seen is what was copied. The
 * two strings are fixed at construction.
 */
#include "DialogueResultat.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavrel {

DialogueResultat::DialogueResultat(QString texte, QString symboles, QWidget* parent)
    : QDialog(parent), texte_(std::move(texte)), symboles_(std::move(symboles)),
      zone_(new QPlainTextEdit(this)), etat_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Résultat à partager"));
    zone_->setObjectName(QStringLiteral("TexteResultat"));
    zone_->setAccessibleName(QStringLiteral("Résultat copié"));
    zone_->setReadOnly(true);
    // Set after setReadOnly(), which resets these flags; the keyboard can then move through and
    // select the text.
    zone_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    zone_->setMinimumSize(420, 200);
    etat_->setObjectName(QStringLiteral("EtatCopie"));

    auto* boutons = new QDialogButtonBox(this);
    QPushButton* texteBouton =
        boutons->addButton(QStringLiteral("Copier le &texte"), QDialogButtonBox::ActionRole);
    texteBouton->setObjectName(QStringLiteral("BtCopierTexte"));
    QPushButton* symbolesBouton =
        boutons->addButton(QStringLiteral("Copier en &symboles"), QDialogButtonBox::ActionRole);
    symbolesBouton->setObjectName(QStringLiteral("BtCopierSymboles"));
    QPushButton* fermer = boutons->addButton(QDialogButtonBox::Close);
    fermer->setText(QStringLiteral("Fermer"));
    fermer->setDefault(true);
    // Buttons with ActionRole neither accept nor reject, so the dialog stays open after a copy.
    connect(texteBouton, &QPushButton::clicked, this, &DialogueResultat::copieTexte);
    connect(symbolesBouton, &QPushButton::clicked, this, &DialogueResultat::copieSymboles);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(etat_);
    colonne->addWidget(zone_);
    colonne->addWidget(boutons);
    // Opening the dialog replaces what the clipboard held. The call needs zone_ and etat_, both
    // created in the initialiser list.
    copieTexte();
    zone_->setFocus();
}

void DialogueResultat::copieTexte() {
    copie(texte_, QStringLiteral("Résultat copié dans le presse-papiers\u00A0:"));
}

void DialogueResultat::copieSymboles() {
    copie(symboles_, QStringLiteral("Résultat en symboles copié dans le presse-papiers\u00A0:"));
}

// quoi is the line shown above the text to say which form was copied.
void DialogueResultat::copie(const QString& contenu, const QString& quoi) {
    QApplication::clipboard()->setText(contenu);
    etat_->setText(quoi);
    zone_->setPlainText(contenu);
    zone_->setAccessibleDescription(contenu);
}

} // namespace tavrel
