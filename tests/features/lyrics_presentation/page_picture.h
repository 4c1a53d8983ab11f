#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

namespace melodeck::test {

// A picture with colour areas and a frame, as a document page would be: paper (F4F1E8) with a
// heading, lines and a picture, 800 × 600.
inline QImage pagePicture()
{
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(QColor(0xF4, 0xF1, 0xE8));
    QPainter p(&image);
    p.fillRect(60, 60, 680, 90, QColor(0x2B, 0x4C, 0x7E));
    for (int i = 0; i < 8; ++i)
        p.fillRect(60, 190 + i * 44, 520 - (i % 3) * 80, 18, QColor(0x56, 0x67, 0x7A));
    p.fillRect(600, 190, 140, 340, QColor(0xE0, 0x86, 0x3C));
    return image;
}

} // namespace melodeck::test
