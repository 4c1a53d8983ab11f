#pragma once

namespace melodeck {

class ProviderContainer;

// Starts the silent refresh of one tab's data; all of its requests run at once and any
// failure is dropped.
void hydrateMainTab(ProviderContainer &container, int index);

} // namespace melodeck
