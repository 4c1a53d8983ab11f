/*
 * Checks how a graphics API, a device name and two adapter ids become a RendererKind, and what
 * follows from that kind. The table rows go straight through rendererKindOf, and describeRenderer
 * is compared with whole strings. The window test runs the real path: two views draw, each reports
 * to its own registry, and a message handler collects the debug lines in renderingLog. The last
 * test hands each kind to the registry's notifier and reads what steadyLoopsProvider makes of it.
 */
#include "rendering/renderer_kind.h"
#include "rendering/scene_graph_renderer.h"
#include "screen_view.h"
#include "test_registry.h"

#include <QLoggingCategory>
#include <QQuickWindow>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

// QTest columns carry their values by metatype, so these two types are declared for addColumn and
// QFETCH.
Q_DECLARE_METATYPE(QSGRendererInterface::GraphicsApi)
Q_DECLARE_METATYPE(melodeck::RendererKind)

namespace {

// At file scope because a Qt message handler is a plain function pointer and cannot capture a
// list.
QStringList renderingLog;

void keepRenderingLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The category is a C string, so its text is compared, not its pointer; qstrcmp gives 0 on a
    // match. Everything else is dropped while this handler is installed, as nothing is passed on
    // to the previous one.
    if (type == QtDebugMsg && qstrcmp(context.category, "melodeck.rendering") == 0)
        renderingLog.append(message);
}

} // namespace

class RendererKindTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theKindOfARenderer_data()
    {
        QTest::addColumn<QSGRendererInterface::GraphicsApi>("api");
        QTest::addColumn<QString>("device");
        QTest::addColumn<uint>("vendorId");
        QTest::addColumn<uint>("deviceId");
        QTest::addColumn<RendererKind>("kind");
        const auto gl = QSGRendererInterface::OpenGL;
        const auto d3d = QSGRendererInterface::Direct3D11;
        QTest::newRow("scene graph not up")
            << QSGRendererInterface::Unknown << QString() << 0u << 0u << RendererKind::Unknown;
        QTest::newRow("software scene graph") << QSGRendererInterface::Software << QString() << 0u
                                              << 0u << RendererKind::SoftwareSceneGraph;
        // The OpenGL rows leave both ids at 0, so there the device name alone has to tell a
        // processor renderer from a graphics processor.
        QTest::newRow("Mesa llvmpipe")
            << gl << u"llvmpipe (LLVM 15.0.6, 256 bits)"_s << 0u << 0u << RendererKind::Processor;
        QTest::newRow("Mesa softpipe")
            << gl << u"softpipe"_s << 0u << 0u << RendererKind::Processor;
        QTest::newRow("Windows OpenGL 1.1")
            << gl << u"GDI Generic"_s << 0u << 0u << RendererKind::Processor;
        // The driver's name stands inside brackets after another name here, so a match on the
        // whole device string would miss it.
        QTest::newRow("OpenGL on Direct3D 12 on WARP")
            << gl << u"D3D12 (Microsoft Basic Render Driver)"_s << 0u << 0u
            << RendererKind::Processor;
        QTest::newRow("Mesa on Intel") << gl << u"Mesa Intel(R) UHD Graphics 620 (KBL GT2)"_s << 0u
                                       << 0u << RendererKind::GraphicsProcessor;
        QTest::newRow("NVIDIA") << gl << u"NVIDIA GeForce RTX 3060/PCIe/SSE2"_s << 0u << 0u
                                << RendererKind::GraphicsProcessor;
        // An empty name on OpenGL counts as a graphics processor: only a recognised name makes it
        // Processor.
        QTest::newRow("OpenGL not read")
            << gl << QString() << 0u << 0u << RendererKind::GraphicsProcessor;
        // Direct3D 11 adapters as the Windows layer reads them.
        QTest::newRow("WARP") << d3d << u"Microsoft Basic Render Driver"_s << 0x1414u << 0x8cu
                              << RendererKind::Processor;
        // Same ids as the row above but another name, and still Processor: on Direct3D 11 the pair
        // 1414:008c is enough without the English name.
        QTest::newRow("WARP under another language's name")
            << d3d << u"Microsoft Standard-Rendertreiber"_s << 0x1414u << 0x8cu
            << RendererKind::Processor;
        // The vendor id alone must not decide: 0x1414 with device 0x5353 is a graphics processor.
        QTest::newRow("another Microsoft adapter") << d3d << u"Microsoft Hyper-V Video"_s << 0x1414u
                                                   << 0x5353u << RendererKind::GraphicsProcessor;
        QTest::newRow("AMD adapter") << d3d << u"AMD Radeon RX 6600"_s << 0x1002u << 0x73ffu
                                     << RendererKind::GraphicsProcessor;
        QTest::newRow("Direct3D adapter not read")
            << d3d << QString() << 0u << 0u << RendererKind::GraphicsProcessor;
    }
    void theKindOfARenderer()
    {
        QFETCH(QSGRendererInterface::GraphicsApi, api);
        QFETCH(QString, device);
        QFETCH(uint, vendorId);
        QFETCH(uint, deviceId);
        QFETCH(RendererKind, kind);
        // The braces fill the argument by position, so the order api, device, vendor id, device id
        // matters; the two ids are both uint and would swap unnoticed.
        QCOMPARE(rendererKindOf({api, device, vendorId, deviceId}), kind);
    }

    void theLogNamesTheRenderer()
    {
        // Without ids the text ends after the device name, with no empty brackets.
        QCOMPARE(describeRenderer({QSGRendererInterface::OpenGL, u"llvmpipe"_s}),
                 u"OpenGL, llvmpipe"_s);
        // Ids are written as four hexadecimal digits, so 0x8c appears as 008c.
        QCOMPARE(describeRenderer({QSGRendererInterface::Direct3D11,
                                   u"Microsoft Basic Render Driver"_s, 0x1414, 0x8c}),
                 u"Direct3D 11, Microsoft Basic Render Driver (1414:008c)"_s);
        QCOMPARE(describeRenderer({QSGRendererInterface::Software}), u"software scene graph"_s);
    }

    // Each window's registry learns what draws it once the scene graph is up; the first
    // window of the process logs it, at debug level.
    void aWindowTellsItsRegistryWhatDrawsIt()
    {
        // Qt takes the graphics API only before the first window sets up its scene graph, so this
        // comes ahead of both views.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QLoggingCategory::setFilterRules(u"melodeck.rendering.debug=true"_s);
        const QtMessageHandler previous = qInstallMessageHandler(keepRenderingLog);
        TestRegistry first;
        TestRegistry second;
        // Nothing has been drawn yet, so the registry still holds its starting value.
        QCOMPARE(first.container->read(rendererKindProvider), RendererKind::Unknown);
        ScreenView main;
        ScreenView output;
        // Both views are followed before they are shown, so the start of their scene graphs cannot
        // be missed.
        followSceneGraphRenderer(main, *first.container);
        followSceneGraphRenderer(output, *second.container);
        for (ScreenView *view : {&main, &output}) {
            view->resize(200, 100);
            view->show();
            QVERIFY(QTest::qWaitForWindowExposed(view));
        }
        // The kind arrives some time after the window is exposed, so the check is repeated while
        // events run.
        QTRY_COMPARE(first.container->read(rendererKindProvider), RendererKind::SoftwareSceneGraph);
        QTRY_COMPARE(second.container->read(rendererKindProvider),
                     RendererKind::SoftwareSceneGraph);
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        // Two windows reported but one line is expected. The count holds only while no earlier
        // test in this process has followed a window, since the line is written once per process.
        QCOMPARE(renderingLog.size(), 1);
        QVERIFY2(renderingLog.first().startsWith(u"Renderer: software scene graph"_s),
                 qPrintable(renderingLog.first()));
    }

    void loopsHoldStillOnlyWhereTheProcessorDrawsEveryFrame_data()
    {
        QTest::addColumn<RendererKind>("kind");
        QTest::addColumn<bool>("steady");
        QTest::newRow("scene graph not up") << RendererKind::Unknown << false;
        QTest::newRow("graphics processor") << RendererKind::GraphicsProcessor << false;
        QTest::newRow("processor") << RendererKind::Processor << true;
        // Software scene graph gives false as well: of the four kinds, Processor alone turns
        // steady loops on.
        QTest::newRow("software scene graph") << RendererKind::SoftwareSceneGraph << false;
    }
    void loopsHoldStillOnlyWhereTheProcessorDrawsEveryFrame()
    {
        QFETCH(RendererKind, kind);
        QFETCH(bool, steady);
        TestRegistry r;
        // Collects the values the listener is told, to tell a real change from a repeated one.
        std::vector<bool> told;
        auto listening = r.container->listen(
            steadyLoopsProvider, [&](const auto &, bool next) { told.push_back(next); });
        r.container->notifier(rendererKindProvider).sceneGraphReady(kind);
        r.settle();
        QCOMPARE(r.container->read(steadyLoopsProvider), steady);
        // Steady starts as false, so a kind that leaves it false must not call the listener at
        // all; Processor calls it exactly once, with true.
        QCOMPARE(told, steady ? std::vector<bool>{true} : std::vector<bool>{});
        // The desktop's reduced motion is apart.
        r.desktopAccessibility->set({true, 1.0});
        r.settle();
        // Expects the same value as before the accessibility settings changed, whichever kind the
        // row has.
        QCOMPARE(r.container->read(steadyLoopsProvider), steady);
    }
};

// The window test needs a GUI application object, which this macro creates before it runs the
// slots.
QTEST_MAIN(RendererKindTest)
#include "renderer_kind_test.moc"
