/*
 * Fixes the dark theme's colours as compile-time constants, each with the alpha byte FF, so each
 * is opaque.
 */
#pragma once

#include <QRgb>

namespace melodeck::AppPalette {

// The one dark theme's colours (ARGB).
inline constexpr QRgb pageBackground = 0xFF0D0D1A;
// A neutral grey, unlike the blue-tinted page and surfaces.
inline constexpr QRgb schemeBackground = 0xFF121212;
inline constexpr QRgb surface = 0xFF15152B;
inline constexpr QRgb card = 0xFF1D1D3A;
inline constexpr QRgb inputFill = 0xFF27274A;
inline constexpr QRgb divider = 0xFF29294A;
inline constexpr QRgb outline = 0xFF363662;
inline constexpr QRgb primary = 0xFF6C63FF;
inline constexpr QRgb secondary = 0xFFFF6B9D;
// Has the same value as teal below, but the two are separate constants, so changing one leaves the
// other.
inline constexpr QRgb tertiary = 0xFF00D9C0;
inline constexpr QRgb error = 0xFFFF5555;
// The three text colours step down in brightness.
inline constexpr QRgb textPrimary = 0xFFF0F0FF;
inline constexpr QRgb textSecondary = 0xFFB0B0CC;
inline constexpr QRgb textMuted = 0xFF8585A5;
inline constexpr QRgb onColor = 0xFFFFFFFF;
// The named accents of the homes and their cards.
inline constexpr QRgb teal = 0xFF00D9C0;
inline constexpr QRgb lavender = 0xFF9D97FF;
inline constexpr QRgb amber = 0xFFFFB649;
inline constexpr QRgb pink = 0xFFFF9AC1;
inline constexpr QRgb liveRed = 0xFFFF4D5E;

} // namespace melodeck::AppPalette
