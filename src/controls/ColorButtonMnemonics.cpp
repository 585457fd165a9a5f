/*
 * Watches key presses through an event filter on the application object and offers the typed
 * character to the colour buttons of the window the key went to. After ensureInstalled has put the
 * filter in place, eventFilter lets mnemonicCharacter decide from the modifiers and the focused
 * widget whether a press counts, then tries the buttons in turn. A press that no button takes goes
 * on to its normal receiver.
 */
#include "ColorButtonMnemonics.h"

#include "ColorButton.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace tavrel {

namespace {

const QString routerName = QStringLiteral("tavrel_ColorButtonMnemonics");

QString typedText(const QKeyEvent& event) {
    QString text = event.text();
    // With Alt held some platforms deliver no text: fall back on the key itself.
    if (text.isEmpty() && event.key() > 0 && event.key() < Qt::Key_Escape) {
        // Key codes below Key_Escape are Unicode code points, so Key_A (0x41) gives "A".
        const char32_t key = char32_t(event.key());
        text = QString::fromUcs4(&key, 1);
    }
    // Tab, Return and Backspace arrive as control characters, which must not count as typed
    // letters.
    if (text.size() == 1 && !text.at(0).isPrint())
        return {};
    return text;
}

} // namespace

bool takesCharacters(const QWidget* widget) {
    if (widget == nullptr)
        return false;
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return !edit->isReadOnly();
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget))
        return !edit->isReadOnly();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget))
        return !edit->isReadOnly();
    // The spin box itself holds the focus for its inner line edit, so the QLineEdit test above
    // does not catch it.
    if (qobject_cast<const QAbstractSpinBox*>(widget) != nullptr)
        return true;
    return widget->testAttribute(Qt::WA_InputMethodEnabled);
}

QString mnemonicCharacter(const QKeyEvent& event, const QWidget* focused) {
    // Shift is left out of the mask, so Alt+Shift+S counts the same as Alt+S.
    const Qt::KeyboardModifiers mods =
        event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    const QString text = typedText(event);
    if (text.isEmpty())
        return {};
    if (mods == Qt::AltModifier)
        return text == QLatin1String(" ") ? QString() : text;
    if (mods == Qt::NoModifier && !takesCharacters(focused))
        return text;
    return {};
}

ColorButtonMnemonics::ColorButtonMnemonics(QObject* parent) : QObject(parent) {
    setObjectName(routerName);
}

void ColorButtonMnemonics::ensureInstalled() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr ||
        app->findChild<ColorButtonMnemonics*>(routerName, Qt::FindDirectChildrenOnly))
        return;
    // Owned by the application object, which removes its filters as they are destroyed.
    app->installEventFilter(new ColorButtonMnemonics(app));
}

bool ColorButtonMnemonics::eventFilter(QObject* watched, QEvent* event) {
    // An application filter also sees objects that are not widgets, such as QWindow, for which the
    // cast below would be invalid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(watched);
    QWidget* window = target->window();
    const QString typed = mnemonicCharacter(*static_cast<QKeyEvent*>(event), window->focusWidget());
    if (typed.isEmpty())
        return false;
    // In the window's own order, the first button that takes the character consumes it.
    const auto buttons = window->findChildren<ColorButton*>();
    // findChildren also descends into child dialogs, whose buttons belong to a different window.
    for (ColorButton* button : buttons)
        if (button->window() == window && button->dialogChar(typed))
            return true;
    return false;
}

} // namespace tavrel
