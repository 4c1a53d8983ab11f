/*
 * Classifies what draws a window's frames and derives from it whether endless animations should
 * hold still. An identity is judged by its graphics API first, then by adapter ids, then by the
 * device name. The resulting kind reaches rendererKindProvider through its notifier, and
 * steadyLoopsProvider recomputes from there.
 */
#include "rendering/renderer_kind.h"

#include <array>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Rasterisers that run on the processor, as their drivers name themselves: Mesa's, Google's,
// Microsoft's OpenGL 1.1 and its basic render driver (also behind OpenGL on Direct3D 12).
constexpr std::array kProcessorRasterisers{
    "llvmpipe"_L1,          "softpipe"_L1,    "swrast"_L1,      "software rasterizer"_L1,
    "software renderer"_L1, "swiftshader"_L1, "gdi generic"_L1, "basic render driver"_L1,
    "lavapipe"_L1};

// Windows' basic render driver (WARP) as a Direct3D adapter.
constexpr quint32 kMicrosoftVendorId = 0x1414;
// Counts only together with the vendor id above, since device ids are unique only within a vendor.
constexpr quint32 kBasicRenderDriverDeviceId = 0x8c;

bool namesProcessorRasteriser(const QString &device)
{
    for (const QLatin1StringView name : kProcessorRasterisers) {
        // Drivers add versions and details around the name, so a part is enough: "llvmpipe (LLVM
        // 15.0.6, 256 bits)" matches "llvmpipe".
        if (device.contains(name, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString graphicsApiName(QSGRendererInterface::GraphicsApi api)
{
    switch (api) {
    case QSGRendererInterface::Software:
        return u"software scene graph"_s;
    case QSGRendererInterface::OpenGL:
        return u"OpenGL"_s;
    case QSGRendererInterface::Direct3D11:
        return u"Direct3D 11"_s;
    case QSGRendererInterface::Vulkan:
        return u"Vulkan"_s;
    case QSGRendererInterface::Metal:
        return u"Metal"_s;
    default:
        return u"unknown graphics API"_s;
    }
}

} // namespace

RendererKind rendererKindOf(const RendererIdentity &identity)
{
    switch (identity.api) {
    case QSGRendererInterface::Unknown:
    case QSGRendererInterface::Null:
        return RendererKind::Unknown;
    // Settled before any name is looked at, because this renderer repaints only changes and must
    // not count as Processor.
    case QSGRendererInterface::Software:
        return RendererKind::SoftwareSceneGraph;
    default:
        break;
    }
    if (identity.vendorId == kMicrosoftVendorId && identity.deviceId == kBasicRenderDriverDeviceId)
        return RendererKind::Processor;
    // A graphics API whose device name is empty or unrecognised counts as a graphics processor, so
    // loops keep running when in doubt.
    return namesProcessorRasteriser(identity.device) ? RendererKind::Processor
                                                     : RendererKind::GraphicsProcessor;
}

QString describeRenderer(const RendererIdentity &identity)
{
    QString description = graphicsApiName(identity.api);
    if (!identity.device.isEmpty())
        description += u", "_s + identity.device;
    // Ids are padded to four hex digits: 0x1414 and 0x8c print as "(1414:008c)". When both are 0,
    // as with OpenGL, the part is left out.
    if (identity.vendorId != 0 || identity.deviceId != 0)
        description += u" (%1:%2)"_s.arg(uint(identity.vendorId), 4, 16, QChar(u'0'))
                           .arg(uint(identity.deviceId), 4, 16, QChar(u'0'));
    return description;
}

const NotifierProvider<RendererNotifier> rendererKindProvider{u"rendererKindProvider"_s};

// Watching makes this rebuild whenever the kind changes. Unknown gives false, so loops run until
// the scene graph has reported.
const Provider<bool> steadyLoopsProvider{u"steadyLoopsProvider"_s, [](Ref &ref) {
                                             return ref.watch(rendererKindProvider) ==
                                                    RendererKind::Processor;
                                         }};

} // namespace melodeck
