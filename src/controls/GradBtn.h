#pragma once
// A push button whose face is a colour gradient in one of six geometries, with a bevel frame
// that turns inside out while held and a centred caption drawn plain, raised or inset. While
// held (by any mouse button) the two gradient colours trade places if swapColors() is set.
// The face is composed off screen and copied in one piece; repaints are deferred.

#include "GradBtnTypes.h"
#include "HeldButton.h"
#include "SystemColors.h"

#include <QImage>
#include <QString>
#include <utility>

namespace tavrel {

class GradBtn : public HeldButton {
    Q_OBJECT

public:
    explicit GradBtn(QWidget* parent = nullptr);

    TColor btnHiliteClr() const { return btnHiliteClr_; }
    void setBtnHiliteClr(TColor c) { assign(btnHiliteClr_, c); }
    TColor btnShadowClr() const { return btnShadowClr_; }
    void setBtnShadowClr(TColor c) { assign(btnShadowClr_, c); }
    // Taken only when it differs and is at most (width div 2) - 5 and (height div 2) - 5; a
    // negative width draws no frame.
    int btnFrameSize() const { return btnFrameSize_; }
    void setBtnFrameSize(int n);
    TColor txtHiliteClr() const { return txtHiliteClr_; }
    void setTxtHiliteClr(TColor c) { assign(txtHiliteClr_, c); }
    TColor txtShadowClr() const { return txtShadowClr_; }
    void setTxtShadowClr(TColor c) { assign(txtShadowClr_, c); }
    // Plain colours: a system colour code counts as its low three bytes. While the button is
    // held with swapColors() set, the two hold each other's values.
    TColor beginColor() const { return beginColor_; }
    void setBeginColor(TColor c) { assign(beginColor_, c); }
    TColor endColor() const { return endColor_; }
    void setEndColor(TColor c) { assign(endColor_, c); }
    // Read at each press and each release separately; no repaint.
    bool swapColors() const { return swapColors_; }
    void setSwapColors(bool on) { swapColors_ = on; }
    GradientStyle gradientStyle() const { return gradientStyle_; }
    void setGradientStyle(GradientStyle s) { assign(gradientStyle_, s); }
    TextStyle textStyle() const { return textStyle_; }
    void setTextStyle(TextStyle s) { assign(textStyle_, s); }
    ShadeType textShadeType() const { return textShadeType_; }
    void setTextShadeType(ShadeType s) { assign(textShadeType_, s); }
    // The caption is the button's text, drawn as stored: "&" is an ordinary character.
    QString caption() const { return text(); }
    void setCaption(const QString& text);
    TColor fontColor() const { return fontColor_; }
    void setFontColor(TColor c);

    // The preset last applied. Assigning acts only while a form is being designed, which never
    // happens in the program, so the assignment is ignored.
    Preset presets() const { return presets_; }
    void setPresets(Preset p);
    // What a form designer does on assigning a preset: the scheme's colours, font and styles
    // stored directly (frame size and swapColors() untouched), then the preset. A value
    // outside the table changes nothing.
    void applyPreset(Preset p);

    // False while a mouse button holds the button down.
    bool isRaised() const { return raised_; }

    // Composes the face at the control's size in the off-screen image and returns it.
    const QImage& composeFace();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseHeld(bool held) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A changed value is stored and repainted later; the same value does nothing.
    template <typename T> void assign(T& field, T value) {
        if (std::exchange(field, value) != value)
            update();
    }

    TColor btnHiliteClr_ = clBtnHighlight;
    TColor btnShadowClr_ = clBtnShadow;
    int btnFrameSize_ = 1;
    TColor txtHiliteClr_ = clBtnHighlight;
    TColor txtShadowClr_ = clBtnShadow;
    TColor beginColor_ = clNavy;
    TColor endColor_ = clAqua;
    bool swapColors_ = true;
    GradientStyle gradientStyle_ = GradientStyle::gsVertCenter;
    TextStyle textStyle_ = TextStyle::tsRaised;
    ShadeType textShadeType_ = ShadeType::stLight;
    bool raised_ = true;
    QImage face_;
    Preset presets_ = Preset::None;
    TColor fontColor_ = clBlack;
};

} // namespace tavrel
