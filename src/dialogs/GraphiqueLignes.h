#pragma once
// A bar chart of the games won in each row, 1 to 12, drawn with QPainter.

#include "Statistiques.h"

#include <QWidget>

namespace tavrel {

class GraphiqueLignes : public QWidget {
    Q_OBJECT
public:
    explicit GraphiqueLignes(QWidget* parent = nullptr);

    void setVictoires(const std::array<std::uint64_t, NbLignesStat>& victoires);
    const std::array<std::uint64_t, NbLignesStat>& victoires() const { return victoires_; }

    // Where the bar of row `ligne` (1..12) is drawn, empty for a row without a win.
    QRect barre(int ligne) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect zone() const; // the area of the bars, below the counts and above the row numbers

    std::array<std::uint64_t, NbLignesStat> victoires_{};
};

} // namespace tavrel
