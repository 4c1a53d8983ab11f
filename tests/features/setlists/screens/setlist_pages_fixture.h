/*
 * Shows set-list pages in a real view over a test root, with canned service replies and a
 * navigator that records. A test constructs the fixture with its set-list rows, calls show(), then
 * finds and presses items by name and reads the page state, the toast or the navigator. Animations
 * depend on the registry's fake clock, so the helpers that show, press or take a picture also move
 * that clock on.
 */
#pragma once

#include "../../chords/chord_test_catalog.h"
#include "../setlists_fixture.h"
#include "components/app_toast_notifier.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/setlists/screens/detail/setlist_detail_screen_state.h"
#include "features/setlists/screens/sets/sets_screen_state.h"
#include "localization/translator.h"
#include "qml_warnings.h"
#include "recording_navigator.h"
#include "screen_test_case.h"
#include "screen_test_support.h"
#include "screen_view.h"
#include "shell/main_screen/shell_navigator.h"
#include "test_host_view.h"

#include <QQuickItem>
#include <QQuickView>
#include <QStyleHints>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck::test {

// The set-list pages shown over the test root, against the fake service.

// The fake clock starts on 2026-01-01 at 13:00 in Zagreb.
inline const QDate kToday(2026, 1, 1);

// The time is local and is stored as UTC, so the result depends on the process's time zone. In
// Zagreb, 0 days at 19:30 gives 2026-01-01T18:30:00Z, while a summer date at the same time gives
// 17:30. Negative days give past dates.
inline Json dated(Json row, int days, QTime time = QTime(19, 30))
{
    row["performance_date"] = QDateTime(kToday.addDays(days), time, Qt::LocalTime)
                                  .toUTC()
                                  .toString(Qt::ISODate)
                                  .toStdString();
    return row;
}

inline Json organizationsJson()
{
    return envelope(Json::array({Json{{"id", 4},
                                      {"name", "St. Columba Choir"},
                                      {"owner_id", 7},
                                      {"organization_type", "CHOIR"},
                                      {"created_at", "2024-01-01T00:00:00Z"},
                                      {"updated_at", "2024-01-01T00:00:00Z"}}}));
}

inline Json fourSongs()
{
    return Json::array({entryJson(51, 101, 0), entryJson(52, 102, 1), entryJson(53, 103, 2),
                        entryJson(54, 104, 3)});
}

// A base class and not a member of Pages, because bases are constructed in the order they are
// listed: the navigator must exist before the overrides for SetlistsFixture are built from it.
struct HeldNavigator
{
    std::shared_ptr<RecordingNavigator> navigator = std::make_shared<RecordingNavigator>();
};

struct Pages : HeldNavigator, SetlistsFixture
{
    explicit Pages(Json rows = listOf({}), std::vector<Override> extra = {})
        : SetlistsFixture(overridesWith(navigator, std::move(extra)))
    {
        service.on(u"GET"_s, u"/organization"_s, FakeReply::json(200, organizationsJson()));
        service.on(u"GET"_s, u"/organization/4/members"_s,
                   FakeReply::json(200, envelope(Json::array({Json{{"organization_id", 4},
                                                                   {"user_id", 7},
                                                                   {"status", "ACCEPTED"},
                                                                   {"role", "OWNER"}}}))));
        service.on(u"GET"_s, u"/venue"_s, FakeReply::json(200, envelope(Json::array())));
        service.on(u"GET"_s, u"/setlist"_s, FakeReply::json(200, rows));
        service.on(
            u"GET"_s, u"/song"_s,
            FakeReply::json(
                200, Json{{"data", Json::array()}, {"total", 0}, {"page", 1}, {"page_size", 1}}));
        container().notifier(appToastProvider).attachHost();
    }
    static std::vector<Override> overridesWith(const std::shared_ptr<RecordingNavigator> &navigator,
                                               std::vector<Override> overrides)
    {
        overrides.push_back(
            chordRenderingProvider.overrideWithValue(ChordRendering(assetParser())));
        // The provider hands out the same object that the fixture holds, so a test can read there
        // what the pages asked of it.
        overrides.push_back(
            shellNavigatorProvider.overrideWithValue(std::shared_ptr<ShellNavigator>(navigator)));
        return overrides;
    }
    // `page` is the QML file's name without its extension. The return value tells whether the test
    // root came up, and does not include the answer of showPage.
    bool show(const QString &page, const QVariantMap &properties, QSize size = {400, 860})
    {
        if (!showScreen(
                view, container(),
                QUrl::fromLocalFile(QStringLiteral(
                    MELODECK_SOURCE_DIR "/tests/features/setlists/screens/SetlistsTestRoot.qml")),
                size))
            return false;
        QVariant result;
        QMetaObject::invokeMethod(view.rootObject(), "showPage", Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, u"qrc:/Melodeck/Setlists/%1.qml"_s.arg(page)),
                                  Q_ARG(QVariant, properties));
        pump();
        return true;
    }
    QQuickItem *scene() { return view.contentItem(); }
    QQuickItem *item(const QString &name) { return findVisibleItem(scene(), name); }
    // Needs a root, so show() comes first. Gives null when no page is open or the property holds
    // no object.
    QObject *pageState(const char *property)
    {
        QQuickItem *page = view.rootObject()->property("screen").value<QQuickItem *>();
        return page ? page->property(property).value<QObject *>() : nullptr;
    }
    // The rows grow in on the registry's clock.
    void pump()
    {
        // Moves on 240 ms in steps of 60, settling after each, so that work started by one step is
        // done before the next.
        for (int i = 0; i < 4; ++i) {
            registry.clock.advance(60ms);
            settle();
        }
    }
    // A failed check leaves only this helper: the test is marked as failed, but its next lines
    // still run.
    void press(const QString &name, int holdMs = 40)
    {
        QVERIFY2(QTest::qWaitFor([&] { return item(name) != nullptr; }), qPrintable(name));
        QQuickItem *target = item(name);
        // The centre is taken only once the item has stopped moving, or the press could land
        // beside it.
        QVERIFY(waitUntilStill(target));
        const QPoint point = centreOf(target);
        QTest::mousePress(&view, Qt::LeftButton, {}, point);
        QTest::qWait(holdMs); // how long the finger stays down is what a hold is
        QTest::mouseRelease(&view, Qt::LeftButton, {}, point);
        pump();
    }
    void shoot(const QString &name)
    {
        pump();
        QVERIFY(waitUntilSettled(view));
        saveScreenshot(view.grabWindow(), name);
    }
    QString toast() { return container().notifier(appToastProvider).message(); }

    // Being a member of Pages, the view is destroyed before the base fixture whose container it
    // was shown over.
    ScreenView view;
};

} // namespace melodeck::test
