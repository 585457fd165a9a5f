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
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    TColor fontColor() const { return m_fontColor; }
    void setFontColor(TColor color);
    // The background colour; while parentColor() is on it is the parent's background.
    TColor color() const;
    void setColor(TColor color);
    bool parentColor() const { return m_parentColor; }
    void setParentColor(bool on);
    LabelAlignment alignment() const { return m_alignment; }
    void setAlignment(LabelAlignment alignment);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool on);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool showAccelChar() const { return m_showAccelChar; }
    void setShowAccelChar(bool on);

    // The shadow label's own properties.
    TColor hiColor() const { return m_hiColor; }
    void setHiColor(TColor color);
    TColor loColor() const { return m_loColor; }
    void setLoColor(TColor color);
    DRBorder border() const { return m_border; }
    void setBorder(DRBorder border);
    bool ctl3D() const { return m_ctl3D; }
    void setCtl3D(bool on);
    int blinkInterval() const { return m_blinkInterval; }
    void setBlinkInterval(int milliseconds);
    DRBlink blink() const { return m_blink; }
    void setBlink(DRBlink mode);
    TColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(TColor color);
    int deep() const { return m_deep; }
    void setDeep(int pixels); // only 1 or 2 are taken

    // Whether the blink timer is switched on (it is exactly while blink() is not blNone); an
    // interval of 0 or less leaves it on without ever ticking.
    bool blinkTimerEnabled() const { return m_blinkTimerEnabled; }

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
    QString m_caption;
    TColor m_fontColor = clWindowText;
    TColor m_color = clBtnFace;
    bool m_parentColor = true;
    LabelAlignment m_alignment = LabelAlignment::taLeftJustify;
    bool m_transparent = false;
    bool m_autoSize = true;
    bool m_showAccelChar = true;

    TColor m_hiColor = 0x00FF0000; // clBlue
    TColor m_loColor = 0x00800000; // clNavy
    TColor SavedColor = clWindowText;
    bool m_ctl3D = true;
    int m_deep = 1;
    DRBorder m_border = DRBorder::boNone;
    int m_blinkInterval = 300;
    DRBlink m_blink = DRBlink::blNone;
    TColor m_shadowColor = clBtnHighlight;
    bool m_blinkTimerEnabled = false;
};

} // namespace tavrel
