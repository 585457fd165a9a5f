#include "AboutBox.h"

#include "Aide.h"
#include "DialogueStandard.h"
#include "Fonts.h"
#include "PanneauAPropos.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

namespace tavrel {

namespace {

const QColor Bleu(0x00, 0x00, 0xFF);  // clBlue
const QColor Jaune(0xFF, 0xFF, 0x00); // clYellow
const QColor Noir(0x00, 0x00, 0x00);  // clBlack

// Colours that hold in every state: the panel is disabled, and its labels must not grey out.
void couleurs(QWidget& w, const QColor& texte, const QColor& fond) {
    QPalette pal = w.palette();
    pal.setColor(QPalette::WindowText, texte);
    pal.setColor(QPalette::Window, fond);
    w.setPalette(pal);
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("A propos"));
    setFixedSize(417, 295);
    setModal(true);
    setFont(vclFont(QStringLiteral("MS Sans Serif"), 11));
    couleurs(*this, palette().color(QPalette::Active, QPalette::WindowText), Bleu);
    setAutoFillBackground(true);
    setToolTip(QStringLiteral("Appuyez sur F1"));
    setContexteAide(this, ContexteAPropos);

    Panel1 = new PanneauAPropos(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 401, 249);
    Panel1->setToolTip(QStringLiteral("Appuyer sur F1"));

    ProductName = new QLabel(QStringLiteral("Tavrel"), Panel1);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->setGeometry(50, 10, 307, 55);
    ProductName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ProductName->setFont(vclFont(QStringLiteral("Times New Roman"), 48));
    couleurs(*ProductName, Jaune, Bleu);

    Label1 = new QLabel(QStringLiteral("Version 1.0"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(160, 72, 78, 16);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(vclFont(QStringLiteral("MS Sans Serif"), 13, true));
    couleurs(*Label1, Noir, Jaune);
    Label1->setAutoFillBackground(true);

    // Nothing inside the panel takes the mouse or the keyboard.
    Panel1->setEnabled(false);

    BtOK = creeBoutonOK(this, QPoint(168, 264));
    BtOK->setFocus();
}

QString TAboutBox::bulleEn(QPoint pos) const {
    const QWidget* sous = childAt(pos);
    if (sous && (sous == Panel1 || Panel1->isAncestorOf(sous)))
        return Panel1->toolTip();
    return toolTip();
}

QRect TAboutBox::zoneBulle(QPoint pos) const {
    const QWidget* sous = childAt(pos);
    if (sous && (sous == Panel1 || Panel1->isAncestorOf(sous)))
        return Panel1->geometry();
    if (sous)
        return sous->geometry();
    // The bare margin around the panel, as the band that holds the point.
    const QRect p = Panel1->geometry();
    const QRect bandes[] = {QRect(0, 0, width(), p.top()),
                            QRect(0, p.bottom() + 1, width(), height() - p.bottom() - 1),
                            QRect(0, 0, p.left(), height()),
                            QRect(p.right() + 1, 0, width() - p.right() - 1, height())};
    for (const QRect& b : bandes)
        if (b.contains(pos))
            return b;
    return rect();
}

bool TAboutBox::event(QEvent* e) {
    // A disabled widget gets no hint of its own, so the box shows the panel's for it. The hint
    // goes when the mouse leaves the zone it belongs to, so that the next one can show.
    if (e->type() == QEvent::ToolTip) {
        const auto* aide = static_cast<QHelpEvent*>(e);
        QToolTip::showText(aide->globalPos(), bulleEn(aide->pos()), this, zoneBulle(aide->pos()));
        return true;
    }
    return QDialog::event(e);
}

void TAboutBox::keyPressEvent(QKeyEvent* e) {
    // No cancel button: Escape leaves the box open. Enter, and Space on OK, close it.
    if (e->matches(QKeySequence::Cancel)) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TAboutBox::showEvent(QShowEvent* e) {
    QDialog::showEvent(e); // then centred over the game (centreLesDialogues)
}

} // namespace tavrel
