#pragma once
// Drawing in whole device pixels. On a screen of 1.5 or 2 device pixels per point, a shape or
// a one-pixel line placed in points falls between device pixels: outlines come out uneven (a
// circle with a nub, a line one pixel here and two there). While one of these lives, the
// painter works in the device's own pixels, and shapes are placed by rounding their edges.

#include <QRect>

class QPainter;

namespace tavrel {

// Device pixels per point of what `p` paints on (1 on an ordinary screen), for a painter whose
// own transform neither scales nor turns.
double densite(const QPainter& p);

class PixelsAppareil {
public:
    explicit PixelsAppareil(QPainter& p); // from here on, the painter's units are device pixels
    ~PixelsAppareil();
    PixelsAppareil(const PixelsAppareil&) = delete;
    PixelsAppareil& operator=(const PixelsAppareil&) = delete;

    // A rectangle of the widget's points, its edges moved to the nearest device pixel.
    QRect rect(const QRect& points) const;
    // The width of a one-point line: a whole number of device pixels, at least one.
    int trait() const { return trait_; }

private:
    QPainter& p_;
    double ox_, oy_, densite_;
    int trait_;
};

} // namespace tavrel
