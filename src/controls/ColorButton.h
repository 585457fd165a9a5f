#pragma once
// A push button drawn entirely by the program: a flat face of any colour, a bevel that turns
// inside out while held, an optional picture, a caption at one of nine places with an
// underlined mnemonic, and a dotted focus frame.

#include "ColorButtonTypes.h"
#include "HeldButton.h"
#include "SystemColors.h"

#include <QImage>
#include <QShortcut>
#include <QString>

#include <memory>
#include <vector>

namespace tavrel {

struct ColorButtonLook;

class ColorButton : public HeldButton {
    Q_OBJECT

public:
    explicit ColorButton(QWidget* parent = nullptr);

    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);

    ButtonBevel bevelStyle() const { return bevelStyle_; }
    void setBevelStyle(ButtonBevel bevelStyle);

    int bevelSize() const { return bevelSize_; }
    void setBevelSize(int bevelSize); // below 1 is kept as 1

    TColor color() const { return color_; }
    void setColor(TColor color);

    TColor fontColor() const { return fontColor_; }
    void setFontColor(TColor color);

    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture); // a null image clears it

    int spacing() const { return spacing_; }
    void setSpacing(int spacing); // negative is kept as 0

    ButtonStyle buttonStyle() const { return style_; }
    void setButtonStyle(ButtonStyle style);

    // The caption is the button's text; its first "&" marks the mnemonic.
    QString caption() const { return text(); }
    void setCaption(const QString& caption);

    // Disabled whenever the button's own flag is off; otherwise Down while held, else Up.
    FaceState faceState() const;

    // Everything the next paint would draw.
    ColorButtonLook look() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseHeld(bool held) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void repaintNow();
    void applyAutoSize();
    void setFaceState(FaceState state);
    void updateMnemonicKeys();
    void mnemonicTyped();

    Alignment alignment_ = Alignment::alMiddleCenter;
    ButtonBevel bevelStyle_ = ButtonBevel::bbRaised;
    int bevelSize_ = 2;
    TColor color_ = clBtnFace;
    TColor fontColor_ = clWindowText;
    QImage picture_;
    int spacing_ = 2;
    ButtonStyle style_ = DefaultButtonStyle;
    FaceState faceState_ = FaceState::Up;
    bool returnPressed_ = false; // Return pressed on the button, awaiting its release
    std::vector<std::unique_ptr<QShortcut>> mnemonicKeys_; // the keys of the mnemonic
};

} // namespace tavrel
