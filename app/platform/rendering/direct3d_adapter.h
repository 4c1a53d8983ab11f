#pragma once

#include "rendering/renderer_kind.h"

namespace melodeck {

// The adapter behind a Direct3D 11 device (the scene graph's `DeviceResource`): its
// description and PCI ids, which tell Windows' basic render driver from a graphics processor.
// Built on Windows only. A device that cannot be read leaves the API alone named.
RendererIdentity direct3D11Adapter(void *device);

} // namespace melodeck
