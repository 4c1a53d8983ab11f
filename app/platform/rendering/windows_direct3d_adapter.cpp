/*
 * Goes from a Direct3D 11 device through its DXGI interface to the adapter behind it, and reports
 * that adapter's name and ids.
 */
#include "rendering/direct3d_adapter.h"

#include <d3d11.h>
#include <dxgi.h>
#include <wrl/client.h>

namespace melodeck {

RendererIdentity direct3D11Adapter(void *device)
{
    RendererIdentity identity{QSGRendererInterface::Direct3D11};
    auto *d3d = static_cast<ID3D11Device *>(device);
    Microsoft::WRL::ComPtr<IDXGIDevice> dxgi;
    Microsoft::WRL::ComPtr<IDXGIAdapter> adapter;
    DXGI_ADAPTER_DESC description{};
    // Each call needs the pointer the one before it filled; a null device or failed step leaves
    // only the kind set.
    if (!d3d || FAILED(d3d->QueryInterface(IID_PPV_ARGS(&dxgi))) ||
        FAILED(dxgi->GetAdapter(&adapter)) || FAILED(adapter->GetDesc(&description)))
        return identity;
    identity.device = QString::fromWCharArray(description.Description);
    identity.vendorId = description.VendorId;
    identity.deviceId = description.DeviceId;
    return identity;
}

} // namespace melodeck
