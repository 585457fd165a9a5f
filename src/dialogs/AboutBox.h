#pragma once
// The About box: the product's name and version on a blue panel, and an OK button. Created once
// and shown modally whenever the player asks for it. F1 in it opens the help at its own topic.

#include <QDialog>

class QKeyEvent;
class QLabel;
class QPushButton;
class QShowEvent;

namespace tavrel {

class PanneauAPropos;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // The hint for a point of the box: the panel's over the panel, the box's elsewhere.
    QString bulleEn(QPoint pos) const;
    // The part of the box over which that hint stays.
    QRect zoneBulle(QPoint pos) const;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    PanneauAPropos* Panel1;
    QLabel* ProductName;
    QLabel* Label1;
    QPushButton* BtOK;
};

} // namespace tavrel
