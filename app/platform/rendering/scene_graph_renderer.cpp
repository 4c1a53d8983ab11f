/*
 * Finds out what a window's scene graph draws with and reports it to the registry. The reading
 * happens where the graphics context is available, and the result is then handed to the window's
 * thread, where it is classified, logged once and passed to the notifier.
 */
#include "rendering/scene_graph_renderer.h"

#include "registry/provider_container.h"

#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QQuickWindow>

#if defined(Q_OS_WIN)
#include "rendering/direct3d_adapter.h"
#endif

Q_LOGGING_CATEGORY(lcRendering, "melodeck.rendering", QtInfoMsg)

namespace melodeck {

namespace {

const char *rendererKindSummary(RendererKind kind)
{
    switch (kind) {
    case RendererKind::GraphicsProcessor:
        return "a graphics processor draws the frames";
    case RendererKind::Processor:
        return "the processor draws every frame whole, so loops hold still";
    case RendererKind::SoftwareSceneGraph:
        return "the software scene graph repaints what changed";
    // With no default label, compilers can warn when a new kind lacks a text; Unknown leaves the
    // switch for the fallback below.
    case RendererKind::Unknown:
        break;
    }
    return "not known";
}

} // namespace

// For OpenGL this must run on the thread where the scene graph's context is current; elsewhere the
// device name stays empty. Without a renderer interface the API stays Unknown.
RendererIdentity readSceneGraphRenderer(QQuickWindow &window)
{
    RendererIdentity identity;
    QSGRendererInterface *renderer = window.rendererInterface();
    if (!renderer)
        return identity;
    identity.api = renderer->graphicsApi();
    if (identity.api == QSGRendererInterface::OpenGL) {
        if (QOpenGLContext *context = QOpenGLContext::currentContext()) {
            const auto *name = context->functions()->glGetString(GL_RENDERER);
            identity.device = QString::fromLatin1(reinterpret_cast<const char *>(name));
        }
    }
#if defined(Q_OS_WIN)
    if (identity.api == QSGRendererInterface::Direct3D11)
        identity =
            direct3D11Adapter(renderer->getResource(&window, QSGRendererInterface::DeviceResource));
#endif
    return identity;
}

void followSceneGraphRenderer(QQuickWindow &window, ProviderContainer &container)
{
    // The window may outlive the registry, so the pointer is checked again when the result
    // arrives.
    QPointer<ProviderContainer> registry(&container);
    // The direct connection matters: a queued one would run on the window's thread, where a
    // threaded render loop has no current context to query.
    QObject::connect(
        &window, &QQuickWindow::sceneGraphInitialized, &window,
        [target = &window, registry] {
            // On the render thread: the identity goes back to the window's own.
            const RendererIdentity identity = readSceneGraphRenderer(*target);
            // Using the window as the context object selects its thread and drops the call if the
            // window is destroyed first.
            QMetaObject::invokeMethod(target, [registry, identity] {
                const RendererKind kind = rendererKindOf(identity);
                // Shared by all windows, so only the first report in the process is logged, while
                // each one still updates its registry.
                static bool logged = false;
                if (!std::exchange(logged, true))
                    qCDebug(lcRendering).noquote() << "Renderer:" << describeRenderer(identity)
                                                   << "-" << rendererKindSummary(kind);
                if (registry)
                    registry->notifier(rendererKindProvider).sceneGraphReady(kind);
            });
        },
        Qt::DirectConnection);
}

} // namespace melodeck
