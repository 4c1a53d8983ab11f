#pragma once

#include <QImage>
#include <QList>

namespace melodeck {

// The standard deviation of the Gaussian a shadow's blur radius stands for.
double shadowSigma(double blurRadius);
// How far a blurred shape reaches beyond its edge, in whole pixels (3 σ).
int shadowExtent(double blurRadius);

// Widths of `passes` successive box blurs (odd numbers) whose sum approximates a
// Gaussian of `sigma`; empty when sigma is too small to blur.
QList<int> boxBlurSizes(double sigma, int passes = 3);

// Blurs an 8-bit alpha image in place: each width of boxBlurSizes, horizontally then
// vertically, with running sums. Pixels beyond the edges count as transparent.
void boxBlurAlpha(QImage &alpha, double sigma);

} // namespace melodeck
