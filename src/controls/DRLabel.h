#pragma once
// The shadow label: an ordinary label (caption, font and font colour, background colour,
// alignment, transparency, automatic sizing, accelerator characters, enabling) whose caption
// is drawn over a copy of itself shifted by one or two pixels in a shadow colour, with an
// optional thin frame and an optional blink.

#include "DRLabelPaint.h"
#include "SystemColors.h"

#include <QSize>
#include <QString>
#include <QWidget>

class QTimer;

namespace tavrel {

class DRLabel : public QWidget {
    Q_OBJECT

public:
    // 65 x 17 like any new label, enlarged by the shadow depth: 66 x 18.
    explicit DRLabel(QWidget* parent = nullptr);

    // What an ordinary label has.
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    TColor fontColor() const { return fontColor_; }
    void setFontColor(TColor color);
    // The background colour; while parentColor() is on it is the parent's background.
    TColor color() const;
    void setColor(TColor color);
    bool parentColor() const { return parentColor_; }
    void setParentColor(bool on);
    LabelAlignment alignment() const { return alignment_; }
    void setAlignment(LabelAlignment alignment);
    bool transparent() const { return transparent_; }
    void setTransparent(bool on);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool showAccelChar() const { return showAccelChar_; }
    void setShowAccelChar(bool on);

    // The shadow label's own properties.
    TColor hiColor() const { return hiColor_; }
    void setHiColor(TColor color);
    TColor loColor() const { return loColor_; }
    void setLoColor(TColor color);
    DRBorder border() const { return border_; }
    void setBorder(DRBorder border);
    bool ctl3D() const { return ctl3D_; }
    void setCtl3D(bool on);
    int blinkInterval() const { return blinkInterval_; }
    void setBlinkInterval(int milliseconds);
    DRBlink blink() const { return blink_; }
    void setBlink(DRBlink mode);
    TColor shadowColor() const { return shadowColor_; }
    void setShadowColor(TColor color);
    int deep() const { return deep_; }
    void setDeep(int pixels); // only 1 or 2 are taken

    // Whether the blink timer is switched on (it is exactly while blink() is not blNone); an
    // interval of 0 or less leaves it on without ever ticking.
    bool blinkTimerEnabled() const { return blinkTimerEnabled_; }

    // The values one paint uses.
    DRLabelPaint look() const;
    // Size of the whole caption in the label's font, as automatic sizing takes it.
    QSize textExtent() const;

signals:
    void fontColorChanged(tavrel::TColor color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BlinkTimerTimer();
    void setBlinkTimerEnabled(bool on);
    void applyBlinkTimer();
    void adjustBounds();

    QTimer* BlinkTimer = nullptr; // owned as a child
    QString caption_;
    TColor fontColor_ = clWindowText;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
    LabelAlignment alignment_ = LabelAlignment::taLeftJustify;
    bool transparent_ = false;
    bool autoSize_ = true;
    bool showAccelChar_ = true;

    TColor hiColor_ = clBlue;
    TColor loColor_ = clNavy;
    TColor SavedColor = clWindowText;
    bool ctl3D_ = true;
    int deep_ = 1;
    DRBorder border_ = DRBorder::boNone;
    int blinkInterval_ = 300;
    DRBlink blink_ = DRBlink::blNone;
    TColor shadowColor_ = clBtnHighlight;
    bool blinkTimerEnabled_ = false;
};

} // namespace tavrel
