#pragma once

namespace melodeck::WaveformBars {

// The bar loader's geometry for a square box of `size` logical pixels.
int barCount(int requested);      // limited to 3..4
double barWidth(double size);     // 0.13 × size, limited to 2.4..4.2
double barSideSpace(double size); // half of 0.085 × size limited to 2.0..3.4
// Bar i's motion at controller value t (0..1): 0..1, one seamless loop per cycle.
double barValue(int bar, double t);
// Bar i's height as a share of the box: 0.26 + 0.6 × barValue.
double barHeightFraction(int bar, double t);

} // namespace melodeck::WaveformBars
