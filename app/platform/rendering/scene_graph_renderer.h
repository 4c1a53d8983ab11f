#pragma once

#include "rendering/renderer_kind.h"

class QQuickWindow;

namespace melodeck {

class ProviderContainer;

// Reads what draws `window` each time its scene graph comes up and hands its kind to the
// registry's `rendererKindProvider`; the first window of the process logs it (debug level of
// "melodeck.rendering").
void followSceneGraphRenderer(QQuickWindow &window, ProviderContainer &container);

// What the scene graph of `window` draws with; on the thread that renders it, while its
// graphics context is current (as when `sceneGraphInitialized` is emitted).
RendererIdentity readSceneGraphRenderer(QQuickWindow &window);

} // namespace melodeck
