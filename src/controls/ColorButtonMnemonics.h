#pragma once
// Routes typed characters to the colour buttons' mnemonics: Alt+letter anywhere in a window,
// or the plain letter while the focused widget takes no text, clicks the first enabled,
// visible colour button of that window whose mnemonic it is.

#include <QObject>

class QKeyEvent;
class QWidget;

namespace tavrel {

class ColorButtonMnemonics : public QObject {
    Q_OBJECT

public:
    // Installs the application-wide router once; later calls do nothing.
    static void ensureInstalled();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ColorButtonMnemonics(QObject* parent);
};

// The character a key press offers as a mnemonic, or an empty string when it offers none.
QString mnemonicCharacter(const QKeyEvent& event, const QWidget* focused);

// Whether the widget consumes typed characters itself (line and text editors, spin boxes).
bool takesCharacters(const QWidget* widget);

} // namespace tavrel
