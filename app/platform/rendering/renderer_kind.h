#pragma once

#include "registry/notifier.h"
#include "registry/provider.h"

#include <QString>
#include <QtQuick/qsgrendererinterface.h>

namespace melodeck {

// Who draws the frames of the program's windows.
enum class RendererKind {
    // The scene graph is not up yet.
    Unknown,
    // A graphics API on a graphics processor.
    GraphicsProcessor,
    // A graphics API rasterised by the processor (Mesa's llvmpipe, Windows' basic render
    // driver): each frame draws the whole window again on it.
    Processor,
    // Qt Quick's own software renderer, which repaints only what changed.
    SoftwareSceneGraph,
};

// What a window's scene graph draws with, as read once it is up.
struct RendererIdentity
{
    QSGRendererInterface::GraphicsApi api = QSGRendererInterface::Unknown;
    // OpenGL's renderer string, or the Direct3D adapter's description.
    QString device;
    // The Direct3D adapter's PCI ids; 0 where none was read.
    quint32 vendorId = 0;
    quint32 deviceId = 0;
};

RendererKind rendererKindOf(const RendererIdentity &identity);
// "OpenGL, llvmpipe (LLVM 15.0.6, 256 bits)", for the log.
QString describeRenderer(const RendererIdentity &identity);

// The renderer of this registry's window: Unknown until its scene graph is up.
class RendererNotifier : public Notifier<RendererKind>
{
    Q_OBJECT
public:
    explicit RendererNotifier(Ref &ref) : Notifier<RendererKind>(ref, RendererKind::Unknown) {}
    void sceneGraphReady(RendererKind kind) { setState(kind); }
};

extern const NotifierProvider<RendererNotifier> rendererKindProvider;

// Whether what loops while nothing changes (a breath, a shimmer, a pulse) holds still: while
// the processor draws every frame of the whole window, each step of such a loop costs it the
// window. Transitions that end keep their motion; the desktop's reduced motion is apart.
extern const Provider<bool> steadyLoopsProvider;

} // namespace melodeck
