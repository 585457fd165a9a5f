#pragma once
// "Copier le résultat": the result of the finished game, put on the clipboard as the window
// opens and shown as it was copied, so that a screen reader reads the very text; a second button
// copies the shorter form in symbols instead.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tavrel {

class DialogueResultat : public QDialog {
    Q_OBJECT
public:
    DialogueResultat(QString texte, QString symboles, QWidget* parent = nullptr);

    // Puts the text on the clipboard and shows it.
    void copieTexte();
    void copieSymboles();

    QPlainTextEdit* zone() const { return zone_; }

private:
    void copie(const QString& contenu, const QString& quoi);

    QString texte_, symboles_;
    QPlainTextEdit* zone_;
    QLabel* etat_;
};

} // namespace tavrel
