/*
 * Asks for a game number and a level, and yields the pair only while both are usable. The
 * constructor fills the two fields from its arguments, then ties the Jouer button to choix(),
 * which reads the widgets afresh at each call and stores nothing. Every change of the text runs
 * that check again, so the button follows whether there is a choice. Accepting only closes the
 * dialog; the result is still read through choix().
 */
#include "DialogueNumero.h"

#include "NumeroPartie.h"
#include "TexteQt.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace tavrel {

DialogueNumero::DialogueNumero(std::optional<std::uint64_t> numero, std::string_view niveau,
                               QWidget* parent)
    : QDialog(parent), champ_(new QLineEdit(this)), niveaux_(new QComboBox(this)),
      jouer_(new QPushButton(QStringLiteral("&Jouer"), this)) {
    setWindowTitle(QStringLiteral("Jouer une partie par son numéro"));
    // Nine digits at most, as every game's number.
    champ_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{1,%1}").arg(QString::number(NumeroMax).size())),
        champ_));
    champ_->setObjectName(QStringLiteral("Numero"));
    champ_->setAccessibleName(QStringLiteral("Numéro de la partie"));
    // A number out of range is dropped: the field stays empty and Jouer opens disabled.
    if (numero && *numero >= NumeroMin && *numero <= NumeroMax)
        champ_->setText(QString::number(*numero));
    champ_->selectAll();

    niveaux_->setObjectName(QStringLiteral("NiveauNumero"));
    niveaux_->setAccessibleName(QStringLiteral("Niveau"));
    // The entries keep the order of FormesDePartie, because choix() uses the combo's index in that
    // table. A niveau that matches no form leaves the first entry selected.
    for (const FormePartie& f : FormesDePartie) {
        niveaux_->addItem(texteQt(f.nom));
        if (f.niveau == niveau)
            niveaux_->setCurrentIndex(niveaux_->count() - 1);
    }

    auto* formulaire = new QFormLayout;
    auto* etiquette = new QLabel(QStringLiteral("&Numéro de la partie\u00A0:"), this);
    etiquette->setBuddy(champ_);
    formulaire->addRow(etiquette, champ_);
    auto* etiquetteNiveau = new QLabel(QStringLiteral("Ni&veau\u00A0:"), this);
    etiquetteNiveau->setBuddy(niveaux_);
    formulaire->addRow(etiquetteNiveau, niveaux_);

    auto* note = new QLabel(
        QStringLiteral("Le même numéro donne le même code sur tout ordinateur. Une partie "
                       "choisie par son numéro n'établit pas de record."),
        this);
    note->setWordWrap(true);

    auto* boutons = new QDialogButtonBox(this);
    jouer_->setObjectName(QStringLiteral("BtJouer"));
    jouer_->setDefault(true);
    boutons->addButton(jouer_, QDialogButtonBox::AcceptRole);
    QPushButton* annuler = boutons->addButton(QDialogButtonBox::Cancel);
    annuler->setText(QStringLiteral("Annuler"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    const auto actualise = [this] { jouer_->setEnabled(choix().has_value()); };
    connect(champ_, &QLineEdit::textChanged, this, actualise);
    // The text was set before the connection, so the button's first state is computed by hand.
    actualise();

    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(formulaire);
    colonne->addWidget(note);
    colonne->addWidget(boutons);
    setMinimumWidth(360);
}

std::optional<DialogueNumero::Choix> DialogueNumero::choix() const {
    const auto numero = LitNumero(champ_->text().toStdString());
    const int i = niveaux_->currentIndex();
    // The validator bounds the digits, not the value, so the range is tested here. An index of -1
    // means that no level is selected.
    if (!numero || *numero < NumeroMin || *numero > NumeroMax || i < 0 ||
        i >= static_cast<int>(FormesDePartie.size()))
        return std::nullopt;
    // forme points into FormesDePartie; it is not a copy.
    return Choix{&FormesDePartie[static_cast<std::size_t>(i)], *numero};
}

} // namespace tavrel
