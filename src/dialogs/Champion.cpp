#include "Champion.h"

#include "DialogueStandard.h"
#include "Fonts.h"
#include "ValidateurNom.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace tavrel {

namespace {

const QColor Vert(0x00, 0x80, 0x00);  // clGreen
const QColor Jaune(0xFF, 0xFF, 0x00); // clYellow
const QColor Noir(0x00, 0x00, 0x00);  // clBlack

} // namespace

TChampion::TChampion(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Champion"));
    setWindowTitle(QStringLiteral("CHAMPION"));
    setFixedSize(278, 123);
    setModal(true);
    setFont(vclFont(QStringLiteral("Times New Roman"), 19));
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Vert);
    fond.setColor(QPalette::WindowText, Noir);
    setPalette(fond);
    setAutoFillBackground(true);

    Label1 = new QLabel(QStringLiteral("Entrez votre nom"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(72, 16, 144, 23);
    Label1->setFont(vclFont(QStringLiteral("Times New Roman"), 21));
    QPalette jaune = Label1->palette();
    jaune.setColor(QPalette::WindowText, Jaune);
    Label1->setPalette(jaune);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    NOM = new QLineEdit(this);
    NOM->setObjectName(QStringLiteral("NOM"));
    NOM->setGeometry(32, 48, 217, 29);
    NOM->setMaxLength(LongueurMax);
    NOM->setValidator(new ValidateurNom(NOM));
    // The prompt labels the field: a screen reader names it "Entrez votre nom".
    Label1->setBuddy(NOM);

    BtOK = creeBoutonOK(this, QPoint(104, 88));

    // Tab order NOM, BtOK; the field has the focus at the first opening, and afterwards the
    // dialog gives it back to whichever control had it when it closed.
    setTabOrder(NOM, BtOK);
    NOM->setFocus();
}

QString TChampion::nom() const {
    return NOM->text();
}

void TChampion::keyPressEvent(QKeyEvent* e) {
    // No cancel button: Escape leaves the dialog open. Enter still presses OK.
    if (e->matches(QKeySequence::Cancel)) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TChampion::showEvent(QShowEvent* e) {
    QDialog::showEvent(e); // then centred over the game (centreLesDialogues)
    // Not every platform keeps a hidden window's focus: give it back ourselves.
    if (dernierFocus_)
        dernierFocus_->setFocus(Qt::OtherFocusReason);
}

void TChampion::done(int resultat) {
    dernierFocus_ = focusWidget();
    QDialog::done(resultat);
}

} // namespace tavrel
