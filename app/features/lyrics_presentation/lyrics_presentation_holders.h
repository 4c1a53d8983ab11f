#pragma once

namespace melodeck {

// Makes the presentation's state holders reachable from screens by name.
void registerLyricsPresentationQmlHolders();

} // namespace melodeck
