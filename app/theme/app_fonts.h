#pragma once

#include <QString>
#include <QStringList>

namespace melodeck {

// The typefaces built into the program.
namespace AppFonts {
// Inter: every role text style.
QString display();
QString body();
// Noto Sans Symbols: the sharp and flat signs of chord symbols.
QString symbols();
// The regular-weight icon font whose glyphs screens address by code point.
QString icons();
// The colour emoji fonts: the one set up on Linux, then Windows' own.
QStringList emoji();
// The Korean fonts the text font falls back to for Hangul, which it lacks: the one set up on
// Linux, then Windows' own. They stay on the system, read only when a Hangul text is drawn.
QStringList hangul();
} // namespace AppFonts

// Adds a font file the program carries to the application's font database; its id, or -1.
// Straight from the image's bytes where the file is stored as it is: nothing is copied, and
// only the pages the font engine reads become resident.
int addBundledFont(const QString &resourcePath);

// Adds the built-in font files to the application's font database and makes the text font
// fall back to the colour emoji fonts first, then to the Hangul fonts; returns the families
// that were registered. A file already added is not added again. The program's entry adds
// them before any window draws (registerBundledFonts).
QStringList registerAppFonts();

} // namespace melodeck
