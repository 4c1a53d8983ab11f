#pragma once

#include <QJsonArray>

class QQuickWindow;

namespace melodeck::e2e {

// Every text the window shows (Text items and the painted chord texts): visible, not faded out and
// at least partly inside the window and every clipping item around it. Each entry holds the item's
// `id` (stable while the item lives), its `text`, a readable `path` of the named items around it,
// the `rect` the glyphs take in the window, its `opacity` with the items' around it, whether the
// text is elided (`truncated`) or `cut` by a clipping item that does not scroll (or by the window's
// edge), whether it is an `icon` glyph, and whether a character has no glyph in any font
// (`missingGlyphs`).
QJsonArray shownTexts(QQuickWindow *window);

// The buttons, switches and fields shown in the window, each with its `id`, `path`, `rect`
// and the `ids` of the texts it holds: what a text must not grow over. Both name the `plane`
// they are drawn on (the window's content or a popup over it, and the view they scroll with).
QJsonArray shownControls(QQuickWindow *window);

} // namespace melodeck::e2e
