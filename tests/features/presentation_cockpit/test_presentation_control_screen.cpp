#include "fake_multi_window.h"
#include "features/lyrics_presentation/output/lyrics_presentation_output_window_service.h"
#include "features/presentation_cockpit/workspace/lyrics_presentation_control_screen_state.h"
#include "presentation_fixtures.h"

#include <QSignalSpy>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

// Set list 7's control screen over a window facility whose output window is 5.
struct ControlFixture
{
    ControlFixture()
        : windows(std::make_shared<FakeMultiWindow>()), registry([this] {
              auto overrides = presentationOverrides();
              overrides.push_back(multiWindowProvider.overrideWithValue(
                  std::static_pointer_cast<MultiWindow>(windows)));
              return overrides;
          }())
    {
        windows->nextId = 5;
        windows->answer = [](qint64, QString, QVariant) -> QCoro::Task<QVariant> {
            co_return true;
        };
        windows->onCreate = [this](qint64 id) {
            auto ready = windows->deliver(id, u"presentationOutputReady"_s);
            Q_UNUSED(ready);
        };
        screen = std::make_unique<LyricsPresentationControlScreenState>(
            *registry.container, 7, std::nullopt, u"Sunday"_s,
            QList<SetlistSongResponse>{entry(1, 10, u"Amazing Grace"_s, verse(3, u"grace"_s)),
                                       entry(2, 11, u"Be Thou My Vision"_s, verse(3))});
        screen->start();
        registry.container->notifier(lyricsPresentationNotifierProvider(7))
            .configure(u"Sunday"_s, {entry(1, 10, u"Amazing Grace"_s, verse(3, u"grace"_s)),
                                     entry(2, 11, u"Be Thou My Vision"_s, verse(3))});
    }
    LyricsPresentationNotifier &presentation()
    {
        return registry.container->notifier(lyricsPresentationNotifierProvider(7));
    }
    void openOutput()
    {
        auto service = registry.container->read(lyricsPresentationOutputWindowServiceProvider);
        QVERIFY(await(service->open(presentation().state().outputSnapshot(), std::nullopt)));
    }

    std::shared_ptr<FakeMultiWindow> windows;
    TestRegistry registry;
    std::unique_ptr<LyricsPresentationControlScreenState> screen;
};

} // namespace

class PresentationControlScreenTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void withoutAnOutputKeysAndNoticesDoNothing()
    {
        ControlFixture f;
        f.screen->navigateOutputSlideFromShortcut(1);
        QCOMPARE(f.presentation().state().liveSlideIndex(), 0);
        await(f.windows->deliver(5, u"presentationOutputNavigate"_s,
                                 QVariantMap{{u"windowId"_s, 5}, {u"direction"_s, u"next"_s}}));
        QCOMPARE(f.presentation().state().liveSlideIndex(), 0);
    }

    void theOutputWindowStepsSongAndCustomSlides()
    {
        ControlFixture f;
        f.openOutput();
        QVERIFY(f.screen->isOutputOpen());
        await(f.windows->deliver(5, u"presentationOutputNavigate"_s,
                                 QVariantMap{{u"windowId"_s, 5}, {u"direction"_s, u"next"_s}}));
        QCOMPARE(f.presentation().state().liveSlideIndex(), 1);
        // Window 8 naming window 5 steers nothing.
        await(f.windows->deliver(8, u"presentationOutputNavigate"_s,
                                 QVariantMap{{u"windowId"_s, 5}, {u"direction"_s, u"next"_s}}));
        QCOMPARE(f.presentation().state().liveSlideIndex(), 1);
        f.presentation().addCountdownCustomSlide();
        f.presentation().addCountdownCustomSlide();
        f.presentation().showCustomSlide(0);
        f.screen->navigateOutputSlideFromShortcut(1);
        QCOMPARE(f.presentation().state().liveCustomSlideIndex(), 1);
        QCOMPARE(f.presentation().state().liveSlideIndex(), 1);
    }

    void aClosedNoticeTellsTheScreen()
    {
        ControlFixture f;
        f.openOutput();
        QSignalSpy changed(f.screen.get(), &LyricsPresentationControlScreenState::outputChanged);
        await(f.windows->deliver(5, u"presentationOutputClosed"_s, 5));
        QCOMPARE(changed.size(), 1);
        QVERIFY(!f.screen->isOutputOpen());
        // A closed screen leaves the service's callbacks empty.
        f.screen.reset();
        f.openOutput();
        await(f.windows->deliver(6, u"presentationOutputNavigate"_s,
                                 QVariantMap{{u"windowId"_s, 6}, {u"direction"_s, u"next"_s}}));
        QCOMPARE(f.presentation().state().liveSlideIndex(), 0);
    }
};

QTEST_GUILESS_MAIN(PresentationControlScreenTest)
#include "test_presentation_control_screen.moc"
