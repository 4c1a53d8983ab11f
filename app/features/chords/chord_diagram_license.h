#pragma once

namespace melodeck {

// Adds the chord data's licence to the open-source notices (once per process);
// its text is read only when the notices are shown.
void registerChordDiagramLicense();

} // namespace melodeck
