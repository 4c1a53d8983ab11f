#include "chord_test_catalog.h"

#include "features/chords/chord_catalog_notifier.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/chords/editing/chord_highlight_controller.h"
#include "localization/translator.h"
#include "quick_items.h"
#include "registry/qml_holder.h"
#include "test_registry.h"
#include "theme/app_fonts.h"
#include "theme/theme_holders.h"

#include <QCoroSignal>
#include <QInputMethodEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Melodeck_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_CorePlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_LocalizationPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_ChordsPlugin)

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

QStringList g_qmlWarnings;
QtMessageHandler g_previousHandler = nullptr;

void collectQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type >= QtWarningMsg && (message.contains(u".qml"_s) || message.contains(u"QML"_s)))
        g_qmlWarnings.append(message);
    g_previousHandler(type, context, message);
}

// Holds the catalogue back while `held`, as a slow first load would.
class CatalogGate : public QObject
{
    Q_OBJECT
public:
    bool held = false;
    void open()
    {
        held = false;
        emit opened();
    }
Q_SIGNALS:
    void opened();
};

CatalogGate *g_gate = nullptr;

class GatedCatalog : public ChordCatalogNotifier
{
public:
    explicit GatedCatalog(Ref &ref) : ChordCatalogNotifier(ref) {}

protected:
    QCoro::Task<ChordCatalogSnapshotPtr> build() override
    {
        if (g_gate->held)
            co_await qCoro(g_gate, &CatalogGate::opened);
        co_return std::make_shared<const ChordCatalogSnapshot>(
            ChordCatalogSnapshot{assetCatalog(), std::nullopt});
    }
};

QQuickItem *findVisibleItem(QQuickItem *root, const QString &objectName)
{
    if (root->objectName() == objectName && root->isVisible())
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findVisibleItem(child, objectName))
            return found;
    }
    return nullptr;
}

QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace

// The chord editing field and the pickers on the gallery page, offscreen, driven by
// real key and mouse events.
class TestChordScreens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        registerAppFonts();
        registerThemeHolders();
        g_previousHandler = qInstallMessageHandler(collectQmlWarnings);
    }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

    void init()
    {
        g_qmlWarnings.clear();
        m_gate = std::make_unique<CatalogGate>();
        g_gate = m_gate.get();
        m_gate->held = QByteArray(QTest::currentTestFunction()).contains("Loading");
        m_registry = std::make_unique<TestRegistry>(std::vector<Override>{
            chordCatalogProvider.overrideWith(
                [](Ref &ref) { return std::make_unique<GatedCatalog>(ref); })});
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(u"qrc:/"_s);
        setContainerForEngine(*m_view->engine(), *m_registry->container);
        m_view->setSource(QUrl(u"qrc:/Melodeck/Chords/ChordsGallery.qml"_s));
        QVERIFY2(m_view->status() == QQuickView::Ready,
                 qPrintable(m_view->errors().isEmpty() ? QString()
                                                       : m_view->errors().first().toString()));
        m_view->resize(1000, 760);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        if (!m_gate->held)
            QTRY_VERIFY(m_registry->container->read(catalogChordParserProvider).hasValue());
    }
    void cleanup()
    {
        QCOMPARE(g_qmlWarnings.join(u'\n'), QString());
        m_view.reset();
        m_registry.reset();
        m_gate.reset();
    }

    void highlightsSectionValidAndBadTokens()
    {
        QVERIFY(controller()->attachCatalogSession(u"standard"_s, u"shorthand"_s));
        const QString text = editorText();
        QCOMPARE(kindAt(text.indexOf(u"[Verse]"_s)), u"section"_s);
        QCOMPARE(kindAt(text.indexOf(u"[D/F#]"_s)), u"valid"_s);
        QCOMPARE(kindAt(text.indexOf(u"[Xq]"_s)), u"bad"_s);
        QCOMPARE(kindAt(text.indexOf(u"[Hm7]"_s)), u"bad"_s);
        QTest::qWait(100);
        saveScreenshot(m_view->grabWindow(), u"chords_gallery.png"_s);
    }

private:
    QQuickItem *root() const { return m_view->rootObject(); }
    QQuickItem *scene() const { return m_view->contentItem(); }
    QQuickItem *editor() const { return findItem(root(), u"chordEditor"_s); }
    ChordHighlightController *controller() const
    {
        return editor()->property("controller").value<ChordHighlightController *>();
    }
    QString editorText() const { return editor()->property("text").toString(); }
    QString kindAt(qsizetype position) const { return controller()->tokenKindAt(int(position)); }

    std::unique_ptr<CatalogGate> m_gate;
    std::unique_ptr<TestRegistry> m_registry;
    std::unique_ptr<QQuickView> m_view;
};

QTEST_MAIN(TestChordScreens)
#include "test_chord_screens.moc"
