#pragma once

namespace melodeck {

// Adds the licence of the editor's sharp and flat signs font (a Noto Sans Symbols
// subset, SIL Open Font License) to the open-source notices, once per process.
void registerChordSignsFontLicense();

} // namespace melodeck
