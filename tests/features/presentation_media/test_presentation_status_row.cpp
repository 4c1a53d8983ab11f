/*
 * Shows the settings status row in a view of its own for each test and checks its label, its retry
 * button and what a click on that button calls. One test walks a table of property sets and saves
 * a picture of each, and the other clicks the button with a real mouse event. Both draw on a
 * registry that is built anew before each test and dropped after it, and a QML warning left in the
 * list fails the test.
 */
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"
#include "test_registry.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

const QUrl statusRow(u"qrc:/Melodeck/PresentationMedia/PresentationSettingsStatusRow.qml"_s);

} // namespace

// The settings status row in each of its states, saved to build/screenshots/.
class PresentationStatusRowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestRegistry> m_registry;

private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    void init()
    {
        qmlWarnings().clear();
        m_registry = std::make_unique<TestRegistry>();
    }
    void cleanup()
    {
        // The registry goes before the comparison, so warnings raised while it is torn down are
        // counted too.
        m_registry.reset();
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void states_data()
    {
        QTest::addColumn<QVariantMap>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("retry");
        QTest::newRow("loading") << QVariantMap{} << u"Loading settings…"_s << false;
        // Each row sets only the properties that matter to it, and the others keep the component's
        // own defaults.
        QTest::newRow("saving") << QVariantMap{{u"loaded"_s, true}, {u"pendingEdits"_s, true}}
                                << u"Saving…"_s << false;
        QTest::newRow("settled") << QVariantMap{{u"loaded"_s, true}}
                                 << u"Changes save automatically"_s << false;
        QTest::newRow("backstage") << QVariantMap{{u"loaded"_s, true}, {u"editMode"_s, true}}
                                   << u"Editing backstage"_s << false;
        // Pending edits are set here as in the "saving" row, so this row also checks that the
        // failure text wins over "Saving…".
        QTest::newRow("failed with pending edits")
            << QVariantMap{{u"loaded"_s, true}, {u"failed"_s, true}, {u"pendingEdits"_s, true}}
            << u"Settings not saved"_s << true;
    }

    void states()
    {
        QFETCH(QVariantMap, state);
        QFETCH(QString, text);
        QFETCH(bool, retry);
        state.insert(u"width"_s, 320);
        auto view = showScreen(*m_registry->container, statusRow, {}, state);
        QVERIFY(view);
        QQuickItem *label = findItem(view->rootObject(), u"presentationSettingsStatusText"_s);
        QVERIFY(label);
        // The handler has to be a script function made by the engine that runs the row, because a
        // QJSValue belongs to one engine.
        view->rootObject()->setProperty(
            "retryHandler",
            QVariant::fromValue(qmlEngine(view->rootObject())->evaluate(u"(function() {})"_s)));
        QCOMPARE(label->property("text").toString(), text);
        QQuickItem *button = findItem(view->rootObject(), u"presentationSettingsRetry"_s);
        // A button that was never created and one that is hidden both count as no retry.
        QCOMPARE(button && button->isVisible(), retry);
        saveScreenshot(view->grabWindow(),
                       u"presentation_settings_status_%1.png"_s.arg(
                           QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
    }

    void retryRunsTheCallback()
    {
        auto view = showScreen(*m_registry->container, statusRow, {},
                               {{u"width"_s, 320}, {u"loaded"_s, true}, {u"failed"_s, true}});
        QVERIFY(view);
        QQmlEngine *engine = qmlEngine(view->rootObject());
        // The function keeps its count as a property on itself. QJSValue copies refer to the same
        // script object, so the count can be read here after the row has called its own copy.
        const QJSValue handler = engine->evaluate(
            u"(function() { var f = function() { f.count += 1 }; f.count = 0; return f })()"_s);
        view->rootObject()->setProperty("retryHandler", QVariant::fromValue(handler));
        QQuickItem *button = findVisibleItem(view->rootObject(), u"presentationSettingsRetry"_s);
        QVERIFY(button);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(button));
        QTRY_COMPARE(handler.property(u"count"_s).toInt(), 1);
    }
};

QTEST_MAIN(PresentationStatusRowTest)
#include "test_presentation_status_row.moc"
