#pragma once

namespace melodeck {

// Registers every typeface the program carries: the interface's, the presentation's and the
// song PDF's. It runs before the first window. Adding an application font clears the adding
// thread's font cache; a window's render thread then left holding the last reference to one
// of that thread's font engines frees it against the wrong thread's FreeType faces, and the
// program ends in FreeType.
void registerBundledFonts();

} // namespace melodeck
