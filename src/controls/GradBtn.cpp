#include "GradBtn.h"

#include "Fonts.h"
#include "GradBtnPaint.h"
#include "GradBtnPresets.h"

#include <QKeyEvent>
#include <QPainter>
#include <utility>

namespace tavrel {

GradBtn::GradBtn(QWidget* parent) : HeldButton(parent) {}

void GradBtn::setBtnFrameSize(int n) {
    // The frame must leave room for the face.
    if (n == btnFrameSize_ || n > width() / 2 - 5 || n > height() / 2 - 5)
        return;
    btnFrameSize_ = n;
    update();
}

void GradBtn::setCaption(const QString& text) {
    setText(text);
    setShortcut({}); // no mnemonic: the caption's "&" is drawn as it is
    update();
}

void GradBtn::setFontColor(TColor c) {
    fontColor_ = c;
    update();
}

void GradBtn::setPresets(Preset) {
    // Presets act only in a form designer; at run time the assignment is ignored.
}

void GradBtn::applyPreset(Preset p) {
    const PresetValues* v = presetValues(p);
    if (v == nullptr)
        return;
    beginColor_ = v->beginColor;
    endColor_ = v->endColor;
    fontColor_ = v->fontColor;
    setFont(vclFont(QString::fromLatin1(v->fontName), pointsToPixels(v->fontPoints), v->fontBold));
    gradientStyle_ = v->gradientStyle;
    textShadeType_ = v->textShadeType;
    textStyle_ = v->textStyle;
    txtHiliteClr_ = v->txtHiliteClr;
    txtShadowClr_ = v->txtShadowClr;
    btnHiliteClr_ = v->btnHiliteClr;
    btnShadowClr_ = v->btnShadowClr;
    presets_ = p;
    update();
}

const QImage& GradBtn::composeFace() {
    const QSize size = this->size();
    // On a dense screen the bitmap has the screen's pixels, and its painter still takes the
    // widget's points: the caption and the edges come out sharp rather than enlarged.
    const qreal density = devicePixelRatioF();
    const QSize pixels = (QSizeF(size) * density).toSize();
    if (face_.size() != pixels || face_.devicePixelRatio() != density) {
        // A fresh bitmap is white; only a centre style under 2 pixels leaves any of it.
        face_ = QImage(pixels, QImage::Format_RGB32);
        face_.setDevicePixelRatio(density);
        face_.fill(Qt::white);
    }
    if (face_.isNull())
        return face_;
    GradFace face;
    face.width = size.width();
    face.height = size.height();
    face.gradientStyle = gradientStyle_;
    face.beginColor = beginColor_;
    face.endColor = endColor_;
    face.btnHiliteClr = btnHiliteClr_;
    face.btnShadowClr = btnShadowClr_;
    face.btnFrameSize = btnFrameSize_;
    face.textStyle = textStyle_;
    face.textShadeType = textShadeType_;
    face.txtHiliteClr = txtHiliteClr_;
    face.txtShadowClr = txtShadowClr_;
    face.fontColor = fontColor_;
    face.font = font();
    face.caption = text();
    face.raised = raised_;
    QPainter p(&face_);
    drawGradFace(p, face);
    return face_;
}

void GradBtn::paintEvent(QPaintEvent*) {
    const QImage& face = composeFace();
    QPainter p(this);
    p.drawImage(0, 0, face);
}

// Each press and each release exchanges the colours when swapColors() says so at that moment.
void GradBtn::mouseHeld(bool held) {
    if (swapColors_)
        std::swap(beginColor_, endColor_);
    raised_ = !held;
    update();
}

void GradBtn::keyPressEvent(QKeyEvent* event) {
    // Return acts on the typed character, so a held key repeats the click; Space does nothing.
    const bool plain =
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void GradBtn::keyReleaseEvent(QKeyEvent* event) {
    // Not Qt's: its Space release would click a button held down by the mouse.
    QWidget::keyReleaseEvent(event);
}

void GradBtn::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        update();
    QAbstractButton::changeEvent(event);
}

} // namespace tavrel
