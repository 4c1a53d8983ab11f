#pragma once

namespace melodeck {

// Lets screens reach the accent holder by name (Holder { provider: "buttonThemeProvider" },
// which the Accent singleton uses). Called once by the program's entry.
void registerThemeHolders();

} // namespace melodeck
