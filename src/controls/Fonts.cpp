/*
 * Builds a font sized in pixels, after exact, case-sensitive name matches swap five Windows faces
 * for three Liberation ones.
 */
#include "Fonts.h"

namespace tavrel {

namespace {

QString debianFace(const QString& family) {
    if (family == QLatin1String("Times New Roman"))
        return QStringLiteral("Liberation Serif");
    if (family == QLatin1String("Arial") || family == QLatin1String("MS Sans Serif"))
        return QStringLiteral("Liberation Sans");
    if (family == QLatin1String("Courier") || family == QLatin1String("Courier New"))
        return QStringLiteral("Liberation Mono");
    // A name not listed passes through unchanged, leaving Qt's font matching to find or substitute
    // it.
    return family;
}

} // namespace

QFont vclFont(const QString& family, int pixelHeight, bool bold) {
    QFont f(debianFace(family));
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferDefault);
    return f;
}

} // namespace tavrel
