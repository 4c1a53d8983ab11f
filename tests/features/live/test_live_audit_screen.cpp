/*
 * Runs the audit screen in a real view against a faked HTTP service and checks the filled, empty
 * and failed log, and that the screen asks to close once its set list is lost. A test registers
 * its reply first, then builds the view, then waits for the screen state to report a status before
 * it looks at items, because loading starts with the screen and ends later. The fixture and the
 * view are members made anew for every data row, and a QML warning raised during a row fails it in
 * cleanup.
 */
#include "idle_frames.h"
#include "live_fixture.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"

#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

const QUrl auditScreen(u"qrc:/Melodeck/Live/LiveSetlistAuditScreen.qml"_s);
// The 5 here has to agree with the setlistId given in show(): the screen builds its request from
// that id, and a reply registered under another path would not answer it.
const QString auditPath = u"/setlist/5/session-audit"_s;

// Newest first, with the event type in lower case once and in upper case twice, so both spellings
// have to be read. Only the song change has a payload, which supplies the two titles in its
// sentence; the other two leave the key out altogether.
Json auditEntries()
{
    return Json::array(
        {Json{{"id", 3},
              {"event_type", "current_song_changed"},
              {"actor_name", "Mara Lind"},
              {"occurred_at", "2026-03-01T10:05:00Z"},
              {"payload", Json{{"from_song_title", "Abide"}, {"to_song_title", "Be Still"}}}},
         Json{{"id", 2},
              {"event_type", "PARTICIPANT_JOINED"},
              {"actor_name", "Jonas Berg"},
              {"occurred_at", "2026-03-01T10:01:00Z"}},
         Json{{"id", 1},
              {"event_type", "SESSION_STARTED"},
              {"actor_name", "Mara Lind"},
              {"occurred_at", "2026-03-01T10:00:00Z"}}});
}

// Compares the whole text, not a part of it. An item without a text property yields an invalid
// variant, which turns into an empty string and so cannot match the non-empty texts looked for
// here. isVisible() also takes hidden parents into account, but not opacity or clipping.
bool showsText(QQuickItem *root, const QString &text)
{
    bool found = false;
    visitItems(root, [&](QQuickItem *item) {
        if (item->isVisible() && item->property("text").toString() == text)
            found = true;
    });
    return found;
}

} // namespace

class LiveAuditScreenTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the view so that, even without cleanup(), members are destroyed in the order
    // the view needs: view first, then the fixture whose container it was built on.
    std::unique_ptr<LiveFixture> m_fixture;
    std::unique_ptr<QQuickView> m_view;

    void show(QSize size, bool workspace)
    {
        m_view = showScreen(m_fixture->container(), auditScreen, size,
                            {{u"setlistId"_s, 5},
                             {u"title"_s, u"Sunday Evensong"_s},
                             {u"useWorkspaceLayout"_s, workspace}});
        QVERIFY(m_view);
    }
    // Looked up from the root item on every call, so it needs a view that show() has already
    // built.
    QObject *screenState()
    {
        return m_view->rootObject()->property("screenState").value<QObject *>();
    }
    bool waitForStatus(const QString &status)
    {
        return m_fixture->waitUntil(
            [&] { return screenState()->property("status").toString() == status; });
    }

private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    void init()
    {
        qmlWarnings().clear();
        m_fixture = std::make_unique<LiveFixture>();
    }
    // The view goes first because its QML still works on the fixture's container. Warnings are
    // compared last, so those raised during teardown count too, and joining them makes a failure
    // print their text.
    void cleanup()
    {
        m_view.reset();
        m_fixture.reset();
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void showsEntries_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("workspace");
        QTest::addColumn<QString>("screenshot");
        QTest::newRow("phone") << QSize(390, 760) << false << u"live_audit_entries.png"_s;
        QTest::newRow("workspace") << QSize(1280, 800) << true << u"live_audit_workspace.png"_s;
    }

    void showsEntries()
    {
        QFETCH(QSize, size);
        QFETCH(bool, workspace);
        QFETCH(QString, screenshot);
        m_fixture->service.on(u"GET"_s, auditPath,
                              FakeReply::json(200, envelope(Json{{"events", auditEntries()}})));
        show(size, workspace);
        QVERIFY(waitForStatus(u"entries"_s));
        // Retried, since the status may turn to "entries" before the list has created its three
        // delegates.
        QTRY_COMPARE(countVisible(m_view->rootObject(), u"liveAuditEntry"_s), 3);
        QVERIFY(showsText(m_view->rootObject(), u"Mara Lind moved from Abide to Be Still"_s));
        QVERIFY(showsText(m_view->rootObject(), u"Session Started"_s));
        QVERIFY(showsText(m_view->rootObject(), u"Sunday Evensong"_s));
        // The first request is the one made on opening: it asks for up to 200 events from the
        // start of the log.
        const auto request = m_fixture->service.requests(u"GET"_s, auditPath).first();
        QCOMPARE(request.query.queryItemValue(u"limit"_s), u"200"_s);
        QCOMPARE(request.query.queryItemValue(u"offset"_s), u"0"_s);
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), screenshot);
        // A refresh asks again and settles on the new value.
        QVERIFY(QMetaObject::invokeMethod(m_view->rootObject(), "refresh"));
        // The second request is awaited before the status. The status was "entries" already, so
        // checking it alone could pass before the refresh had sent anything.
        QVERIFY(m_fixture->waitUntil(
            [&] { return m_fixture->service.count(u"GET"_s, auditPath) == 2; }));
        QVERIFY(waitForStatus(u"entries"_s));
    }

    void emptyAndFailedLogs_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("screenshot");
        QTest::newRow("empty") << 200 << u"empty"_s << u"liveAuditEmpty"_s
                               << u"live_audit_empty.png"_s;
        QTest::newRow("error") << 500 << u"error"_s << u"liveAuditError"_s
                               << u"live_audit_error.png"_s;
    }

    void emptyAndFailedLogs()
    {
        QFETCH(int, status);
        QFETCH(QString, expected);
        QFETCH(QString, panel);
        QFETCH(QString, screenshot);
        // The row's status picks the reply: 200 comes with an empty event list and must lead to
        // "empty", while 500 comes with an error body and must lead to "error".
        m_fixture->service.on(u"GET"_s, auditPath,
                              status == 200
                                  ? FakeReply::json(200, envelope(Json{{"events", Json::array()}}))
                                  : FakeReply::json(status, Json{{"detail", "down"}}));
        show({390, 760}, false);
        QVERIFY(waitForStatus(expected));
        QTRY_VERIFY(findVisibleItem(m_view->rootObject(), panel));
        // The empty log is checked by its exact wording; for a failure it is enough that some
        // message is there.
        if (status == 200)
            QVERIFY(showsText(m_view->rootObject(), u"No session activity yet"_s));
        else
            QVERIFY(!screenState()->property("errorMessage").toString().isEmpty());
        QVERIFY(waitUntilSettled(*m_view));
        saveScreenshot(m_view->grabWindow(), screenshot);
    }

    void closesWhenAccessToTheSetIsLost()
    {
        m_fixture->service.on(u"GET"_s, auditPath,
                              FakeReply::json(200, envelope(Json{{"events", auditEntries()}})));
        show({390, 760}, false);
        QVERIFY(waitForStatus(u"entries"_s));
        // Connected by signal name, because the state is known here only as a plain QObject.
        QSignalSpy closing(screenState(), SIGNAL(closeRequested()));
        auto &losses = m_fixture->container().notifier(organizationAccessLossProvider);
        // The last list holds set list ids. The screen shows 5, so losing 9 must leave it open;
        // the quiet wait gives a wrong close request time to arrive before the count is checked.
        losses.publish(3, {}, {}, {9});
        proveNothingHappensFor(50);
        QCOMPARE(closing.size(), 0);
        losses.publish(3, {}, {}, {5});
        QTRY_COMPARE(closing.size(), 1);
    }
};

QTEST_MAIN(LiveAuditScreenTest)
#include "test_live_audit_screen.moc"
