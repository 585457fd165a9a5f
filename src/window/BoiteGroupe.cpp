#include "BoiteGroupe.h"

#include "DessinGroupe.h"
#include "SystemColors.h"

#include <QPainter>

namespace tavrel {

BoiteGroupe::BoiteGroupe(const QString& legende, const QFont& police, const QColor& couleurTexte,
                         const QColor& fond, QWidget* parent)
    : QWidget(parent), legende_(legende), couleurTexte_(couleurTexte), fond_(fond) {
    setFont(police);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A screen reader names the group by its caption, without the blanks that pad it.
    setAccessibleName(legende.trimmed());
}

void BoiteGroupe::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fond_);
    dessineCadreGroupe(p, width(), height(), fontMetrics().height(), resolveColor(clBtnHighlight),
                       resolveColor(clBtnShadow));
    dessineLegende(p, legende_, font(), couleurTexte_, fond_);
}

} // namespace tavrel
