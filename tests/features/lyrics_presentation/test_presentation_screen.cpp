/*
 * Drives the presentation page in a real QQuickView: clicks, keys and a captured callback go in,
 * and the notifier's state, a signal or the page's items show the result. show() builds a new
 * fixture and loads the page at 800 by 450, so a slot has to call it before using m_fixture,
 * m_view or m_onLoss. init() empties the collected QML warnings, and cleanup() fails the slot if
 * new ones have come up.
 */
#include "features/lyrics_presentation/lyrics_presentation_holders.h"
#include "features/lyrics_presentation/output/lyrics_presentation_screen_state.h"
#include "features/lyrics_presentation/output/presentation_access_loss_port.h"
#include "localization/translator.h"
#include <QScopeGuard>

#include "presentation_fixtures.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"
#include <QSignalSpy>

#include <QQuickView>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

// The in-window presentation of set list 7.
class PresentationScreenTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        setUpScreenTests();
        // QML types have to be registered before a page that uses them is loaded.
        registerLyricsPresentationQmlHolders();
    }
    void init() { qmlWarnings().clear(); }
    void cleanup()
    {
        // The view goes first because its page was loaded with the container that the fixture
        // holds. Warnings are compared last, so those raised while closing count too.
        m_view.reset();
        m_fixture.reset();
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void tapsAndKeysStepTheLiveSlide()
    {
        show({entry(1, 10, u"Amazing Grace"_s, verse(3, u"grace"_s)),
              entry(2, 11, u"Be Thou My Vision"_s, verse(3, u"vision"_s))});
        auto &presentation = m_fixture->notifier();
        QCOMPARE(presentation.state().liveSlideIndex(), 0);
        saveScreenshot(m_view->grabWindow(), u"presentation_in_window.png"_s);
        // Exactly 0.32 of the width goes on; left of it goes back.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(int(0.32 * 800), 200));
        // QTRY_COMPARE keeps processing events until the index matches or time runs out, so the
        // step need not be finished when mouseClick returns.
        QTRY_COMPARE(presentation.state().liveSlideIndex(), 1);
        // 0.32 * 800 is 256, so this click lands at x = 254, just left of the border that the
        // first click hit.
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(int(0.32 * 800) - 2, 200));
        QTRY_COMPARE(presentation.state().liveSlideIndex(), 0);
        QTest::keyClick(m_view.get(), Qt::Key_Space);
        QTRY_COMPARE(presentation.state().liveSlideIndex(), 1);
        QTest::keyClick(m_view.get(), Qt::Key_Backspace);
        QTRY_COMPARE(presentation.state().liveSlideIndex(), 0);
        QVERIFY(!findItem(m_view->rootObject(), u"emptyLyricsPresentation"_s)->isVisible());
    }

    void anAccessLossLeavesThePage()
    {
        show({entry(1, 10, u"Amazing Grace"_s, verse(3, u"grace"_s))});
        auto *state = m_view->rootObject()->findChild<LyricsPresentationScreenState *>();
        QVERIFY(state);
        // A spy counts only signals sent after its creation, so it has to exist before m_onLoss()
        // runs.
        QSignalSpy leaving(state, &LyricsPresentationScreenState::leaveRequested);
        QCOMPARE(m_listenedSetlist, 7);
        m_onLoss();
        QCOMPARE(leaving.size(), 1);
    }

    void noSlideSaysSo()
    {
        show({});
        QQuickItem *empty = findItem(m_view->rootObject(), u"emptyLyricsPresentation"_s);
        QVERIFY(empty->isVisible());
        QCOMPARE(empty->property("text").toString(), u"No lyrics"_s);
        Translator::instance().setLocale(AppLocale::fromTag(u"de"_s));
        // A failing QCOMPARE returns from the slot at once; the guard still restores English in
        // the shared Translator.
        const auto english =
            qScopeGuard([] { Translator::instance().setLocale(AppLocale::english()); });
        // The same item is read again, so the page must follow a change of language without being
        // reloaded.
        QCOMPARE(empty->property("text").toString(), u"Kein Liedtext"_s);
    }

private:
    void show(QList<SetlistSongResponse> songs)
    {
        // Replaces the real listener with one that notes the set list id and keeps the callback,
        // which lets a test trigger the loss itself.
        PresentationAccessLossListener listen = [this](ProviderContainer &, qint64 setlistId,
                                                       std::function<void()> onLoss) {
            m_listenedSetlist = setlistId;
            m_onLoss = std::move(onLoss);
            return Subscription();
        };
        m_fixture = std::make_unique<PresentationFixture>(
            std::vector<Override>{presentationAccessLossPortProvider.overrideWithValue(listen)});
        m_fixture->notifier().configure(u"Sunday"_s, songs);
        m_view =
            showScreen(*m_fixture->registry.container,
                       QUrl(u"qrc:/Melodeck/LyricsPresentation/LyricsPresentationScreen.qml"_s),
                       {800, 450}, {{u"setlistId"_s, 7}});
        QVERIFY(m_view);
    }

    // Declared before m_view, so the view is destroyed first here as well, members being destroyed
    // in reverse order.
    std::unique_ptr<PresentationFixture> m_fixture;
    qint64 m_listenedSetlist = 0;
    std::function<void()> m_onLoss;
    std::unique_ptr<QQuickView> m_view;
};

QTEST_MAIN(PresentationScreenTest)
#include "test_presentation_screen.moc"
