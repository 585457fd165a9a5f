#pragma once
// Turns the bytes of a records file into text: UTF-8 as this program writes it, or
// Windows-1252 as older versions of the game wrote it.

#include <QByteArrayView>
#include <QString>

namespace tavrel {

// A leading UTF-8 byte-order mark is dropped. Each line is read as UTF-8 when it is valid UTF-8,
// otherwise as Windows-1252, so that accented names survive a file that mixes both.
QString decodeFichier(QByteArrayView octets);

// Windows-1252 to text, byte for byte; the five bytes the code page leaves undefined map to the
// control characters of the same value, as Windows itself does.
QString depuisWindows1252(QByteArrayView octets);

} // namespace tavrel
