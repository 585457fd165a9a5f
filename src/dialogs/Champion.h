#pragma once
// The dialog in which the player who beats a level's record enters a name. It is created once
// and kept for the whole run: the name typed stays in the field from one record to the next.

#include <QDialog>
#include <QPointer>
#include <QString>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace tavrel {

class TChampion : public QDialog {
    Q_OBJECT
public:
    explicit TChampion(QWidget* parent = nullptr);

    // The name in the field NOM: 0 to 16 characters, letters in capitals.
    QString nom() const;

    // Longest name the field takes.
    static constexpr int LongueurMax = 16;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

public slots:
    void done(int resultat) override;

private:
    QLabel* Label1;
    QLineEdit* NOM;
    QPushButton* BtOK;
    // The control that had the focus when the dialog last closed.
    QPointer<QWidget> dernierFocus_;
};

} // namespace tavrel
