#include "features/lyrics_presentation/lyrics_presentation_holders.h"
#include "presentation_fixtures.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"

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
        registerLyricsPresentationQmlHolders();
    }
    void init() { qmlWarnings().clear(); }
    void cleanup()
    {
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
        QTRY_COMPARE(presentation.state().liveSlideIndex(), 1);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(int(0.32 * 800) - 2, 200));
        QTRY_COMPARE(presentation.state().liveSlideIndex(), 0);
        QTest::keyClick(m_view.get(), Qt::Key_Space);
        QTRY_COMPARE(presentation.state().liveSlideIndex(), 1);
        QTest::keyClick(m_view.get(), Qt::Key_Backspace);
        QTRY_COMPARE(presentation.state().liveSlideIndex(), 0);
        QVERIFY(!findItem(m_view->rootObject(), u"emptyLyricsPresentation"_s)->isVisible());
    }

    void noSlideSaysSo()
    {
        show({});
        QVERIFY(findItem(m_view->rootObject(), u"emptyLyricsPresentation"_s)->isVisible());
    }

private:
    void show(QList<SetlistSongResponse> songs)
    {
        m_fixture = std::make_unique<PresentationFixture>();
        m_fixture->notifier().configure(u"Sunday"_s, songs);
        m_view =
            showScreen(*m_fixture->registry.container,
                       QUrl(u"qrc:/Melodeck/LyricsPresentation/LyricsPresentationScreen.qml"_s),
                       {800, 450}, {{u"setlistId"_s, 7}});
        QVERIFY(m_view);
    }

    std::unique_ptr<PresentationFixture> m_fixture;
    std::unique_ptr<QQuickView> m_view;
};

QTEST_MAIN(PresentationScreenTest)
#include "test_presentation_screen.moc"
