#pragma once
// A transparent layer over the whole window that draws the aids the player asked for: the
// initials on the pegs, the keyboard cursor's ring and the hint's suggestion. It takes neither the
// mouse nor the focus, and it exists only once an aid is first needed, so a player who uses none
// sees the window exactly as it always was.

#include "VuePlateau.h"

#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace tavrel {

class Surcouche : public QWidget {
    Q_OBJECT
public:
    // `pions`: the pegs shown with a palette colour, as they are when the layer paints;
    // `suggestions`: the hint's suggestion in the open row's empty holes, drawn whenever shown.
    using Pions = std::function<std::vector<PionVisible>()>;
    Surcouche(QWidget* fenetre, Pions pions, Pions suggestions);

    void setLettres(bool lettres);
    // The disc of the hole under the cursor, in the window's coordinates; none hides the ring.
    void setAnneau(std::optional<QRect> disque);

protected:
    bool eventFilter(QObject* cible, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void dessineLettres(QPainter& p) const;

    Pions pions_;
    Pions suggestions_;
    bool lettres_ = false;
    std::optional<QRect> anneau_;
};

} // namespace tavrel
