#pragma once

#include "registry/provider_container.h"

#include <vector>

namespace melodeck {

// The editor's answers to the shell's and the viewer's ports: opening the editor and the
// song calls of the viewer.
std::vector<Override> editorProviderOverrides();
// The editor's state holders that screens reach by name.
void registerEditorQmlHolders();

} // namespace melodeck
