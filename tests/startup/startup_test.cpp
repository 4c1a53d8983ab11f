/*
 * Covers two parts of startup: recognising the arguments that mark a process as an output window,
 * and the moment at which background work starts. For the second part the providers are replaced
 * with recorders, and the test moves the lifecycle and reports frames by hand, calling settle()
 * before it compares so that pending work has had its chance to run.
 */
#include "app_root.h"
#include "fake_app_lifecycle.h"
#include "melodeck_app.h"
#include "output_window_arguments.h"
#include "startup_hooks.h"
#include "test_registry.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;

class StartupTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A row is accepted with three arguments, the word multi_window first and a numeric id second;
    // the other rows each break one of these conditions or pass nothing. The id 0 in the rejected
    // rows is a filler that is not compared.
    void outputWindowArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("outputWindow");
        QTest::addColumn<qint64>("windowId");
        QTest::newRow("window 2") << QStringList{u"multi_window"_qs, u"2"_qs, u"{}"_qs} << true
                                  << qint64(2);
        QTest::newRow("id of letters")
            << QStringList{u"multi_window"_qs, u"abc"_qs, u"{}"_qs} << false << qint64(0);
        QTest::newRow("two arguments")
            << QStringList{u"multi_window"_qs, u"2"_qs} << false << qint64(0);
        QTest::newRow("other first")
            << QStringList{u"window"_qs, u"2"_qs, u"{}"_qs} << false << qint64(0);
        QTest::newRow("none") << QStringList{} << false << qint64(0);
    }
    void outputWindowArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, outputWindow);
        QFETCH(qint64, windowId);
        const auto parsed = parseOutputWindowArguments(arguments);
        QCOMPARE(parsed.has_value(), outputWindow);
        if (parsed)
            QCOMPARE(parsed->windowId, windowId);
    }

    // Once the marker and the id fit, a malformed payload is an error and not a "no": the parser
    // throws instead of returning an empty result.
    void outputWindowPayloadMustBeJson()
    {
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument,
            parseOutputWindowArguments({u"multi_window"_qs, u"2"_qs, u"{"_qs}));
        const auto parsed = parseOutputWindowArguments(
            {u"multi_window"_qs, u"7"_qs, uR"({"slide":{"index":3}})"_qs});
        QCOMPARE(parsed->payload["slide"]["index"].get<int>(), 3);
    }

    void afterTheFirstScreensFrameRefreshesChecksAndPreparesThenChecksOnEveryResume()
    {
        // Declared before the registry, so it outlives the callbacks that append to it by
        // reference.
        QStringList calls;
        auto lifecycle = std::make_shared<FakeAppLifecycle>();
        TestRegistry r({appLifecycleProvider.overrideWithValue(lifecycle),
                        chordCatalogRefreshProvider.overrideWithValue([&]() -> QCoro::Task<> {
                            // These fake tasks do not suspend, so a call is logged the moment it
                            // is made and the list shows the order of the calls.
                            calls.append(u"catalogue"_qs);
                            co_return;
                        }),
                        appUpdateCheckProvider.overrideWithValue([&](bool force) -> QCoro::Task<> {
                            calls.append(force ? u"forced check"_qs : u"check"_qs);
                            co_return;
                        }),
                        screenPreparationProvider.overrideWithValue(
                            ScreenPreparation([&] { calls.append(u"prepare"_qs); }))});
        // With frames reported, the work is held until frameRendered() is called, which lets the
        // test choose the moment.
        r.container->scheduler().setFramesReported(true);
        MelodeckApp app(*r.container);
        r.settle();
        QCOMPARE(calls, QStringList{});
        // The splash's frame is not the first screen's: the work waits for that one.
        r.container->scheduler().frameRendered();
        r.settle();
        QCOMPARE(calls, QStringList{});
        // Removing the splash starts nothing by itself; it takes the next frame after it.
        AppRoot::instance()->removeSplash();
        r.settle();
        QCOMPARE(calls, QStringList{});
        r.container->scheduler().frameRendered();
        r.settle();
        QCOMPARE(calls, (QStringList{u"catalogue"_qs, u"check"_qs, u"prepare"_qs}));

        // The fake starts in Resumed and ignores a move to the state it is in, so it has to leave
        // for Hidden before it can resume again.
        for (int i = 0; i < 3; ++i) {
            lifecycle->moveTo(AppLifecycle::State::Hidden);
            lifecycle->moveTo(AppLifecycle::State::Resumed);
        }
        // Inactive is not a resume and must not add a check; the extra frame must not repeat the
        // first-frame work.
        lifecycle->moveTo(AppLifecycle::State::Inactive);
        r.container->scheduler().frameRendered();
        r.settle();
        // One check after the first frame plus three resumes makes 4. count() matches whole
        // entries, so a "forced check" would not be counted.
        QCOMPARE(calls.count(u"check"_qs), 4);
        // The screens are prepared once a process.
        QCOMPARE(calls.count(u"prepare"_qs), 1);
    }

    void nothingRunsWhenTheRootViewIsGoneBeforeTheFirstFrame()
    {
        int refreshes = 0;
        int preparations = 0;
        TestRegistry r(
            {appLifecycleProvider.overrideWithValue(std::make_shared<FakeAppLifecycle>()),
             chordCatalogRefreshProvider.overrideWithValue([&]() -> QCoro::Task<> {
                 ++refreshes;
                 co_return;
             }),
             screenPreparationProvider.overrideWithValue(
                 ScreenPreparation([&] { ++preparations; }))});
        r.container->scheduler().setFramesReported(true);
        {
            // The app is destroyed at the end of this block, before a frame was reported, so the
            // frame below must find no work left to start.
            MelodeckApp app(*r.container);
        }
        r.container->scheduler().frameRendered();
        r.settle();
        QCOMPARE(refreshes, 0);
        QCOMPARE(preparations, 0);
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
