#pragma once

#include "features/lyrics_presentation/lyrics_presentation_style.h"

#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;

namespace melodeck {

// What decides whether a background change cross-fades: colour, mode, palette, strengths,
// image source and fit; the dim levels, text fields and hues are left out.
size_t backgroundRenderSignature(const LyricsPresentationStyle &style);
// The drift phase: 0..1 every 30 s of running motion.
double presentationMotionValue(qint64 elapsedMs);

// One background surface: the box (gradient or colour), the image or the generated accents,
// then the dim layer. `image` is the decoded background image (none: nothing drawn there), at
// `imageOpacity` while it fades in.
void paintPresentationBackground(QPainter &painter, const QRectF &area,
                                 const LyricsPresentationStyle &style, double motion, bool framed,
                                 bool useStyleImageFit, const QImage &image,
                                 double imageOpacity = 1);

// The generated background's painters, in the area's own coordinates.
void paintSunTorch(QPainter &painter, const QSizeF &size, double angle, QColor first, QColor second,
                   QColor third, double intensity, double phase);
void paintCurves(QPainter &painter, const QSizeF &size, double angle, QColor first, QColor second,
                 QColor third, double intensity, bool mirrored, double phase);
// Darkens by 0xFF08080C at percent / 100 in multiply mode; nothing at 0.
void paintGeneratedBackgroundDim(QPainter &painter, const QRectF &area, int percent);

// An image drawn into a box with a fit: stretched, matched to the box's width or height, or
// covering it (the aspect kept, centred).
enum class PresentationImageFit { fill, fitWidth, fitHeight, cover };
PresentationImageFit presentationImageFit(LyricsPresentationDocumentFit fit);
QRectF fittedImageRect(const QSizeF &image, const QRectF &box, PresentationImageFit fit);

} // namespace melodeck
