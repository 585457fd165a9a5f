#pragma once
// A push button drawn entirely by the program: a flat face of any colour, a bevel that turns
// inside out while held, an optional picture, a caption at one of nine places with an
// underlined mnemonic, and a dotted focus frame.

#include "ColorButtonTypes.h"
#include "SystemColors.h"

#include <QImage>
#include <QString>
#include <QWidget>

namespace tavrel {

struct ColorButtonLook;

class ColorButton : public QWidget {
    Q_OBJECT

public:
    explicit ColorButton(QWidget* parent = nullptr);

    Alignment alignment() const { return m_alignment; }
    void setAlignment(Alignment alignment);

    ButtonBevel bevelStyle() const { return m_bevelStyle; }
    void setBevelStyle(ButtonBevel bevelStyle);

    int bevelSize() const { return m_bevelSize; }
    void setBevelSize(int bevelSize); // below 1 is kept as 1

    TColor color() const { return m_color; }
    void setColor(TColor color);

    TColor fontColor() const { return m_fontColor; }
    void setFontColor(TColor color);

    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture); // a null image clears it

    int spacing() const { return m_spacing; }
    void setSpacing(int spacing); // negative is kept as 0

    ButtonStyle buttonStyle() const { return m_style; }
    void setButtonStyle(ButtonStyle style);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    FaceState faceState() const { return m_faceState; }

    // Offered a typed character by the window: clicks and consumes it when it is this
    // button's mnemonic and the button is enabled.
    bool dialogChar(const QString& typed);

    // Everything the next paint would draw.
    ColorButtonLook look() const;

    QSize sizeHint() const override;

public slots:
    // Runs the click as if the button had been clicked.
    void click();

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void repaintNow();
    void applyAutoSize();
    void setFaceState(FaceState state);

    Alignment m_alignment = Alignment::alMiddleCenter;
    ButtonBevel m_bevelStyle = ButtonBevel::bbRaised;
    int m_bevelSize = 2;
    TColor m_color = clBtnFace;
    TColor m_fontColor = clWindowText;
    QImage m_picture;
    int m_spacing = 2;
    ButtonStyle m_style = defaultButtonStyle;
    QString m_caption;
    bool m_focused = false;
    FaceState m_faceState = FaceState::Up;
    bool m_leftPressed = false;  // a single left press on the button, awaiting its release
    bool m_spacePressed = false; // Space and Return pressed on the button, awaiting release
    bool m_returnPressed = false;
};

} // namespace tavrel
