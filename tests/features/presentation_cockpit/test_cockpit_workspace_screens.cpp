#include "control_screen_fixture.h"
#include "features/lyrics_presentation/lyrics_presentation_holders.h"
#include "features/presentation_media/presentation_media_overrides.h"
#include "organizations/application/organizations_qml_holders.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"

#include <QQuickItem>
#include <QQuickView>
#include <QtQuickTest/quicktest.h>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A root navigator like the program's, with the control screen pushed on it.
const QByteArray hostQml = navigatorHostQml("", R"(
    function openControl(properties) {
        return nav.push("qrc:/Melodeck/PresentationCockpit/LyricsPresentationControlScreen.qml",
                        properties)
    }
)");

} // namespace

class CockpitWorkspaceScreensTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        setUpScreenTests();
        registerLyricsPresentationQmlHolders();
        registerPresentationMediaQmlHolders();
        registerOrganizationsQmlHolders();
    }
    void init() { qmlWarnings().clear(); }
    void cleanup()
    {
        m_view.reset();
        m_fixture.reset();
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void theSongsWorkspaceAtBothSizes()
    {
        open(true, {1024, 680});
        QVERIFY(findVisibleItem(m_view->contentItem(), u"presentationWorkspaceTabs"_s));
        QVERIFY(findVisibleItem(m_view->contentItem(), u"slideTile0"_s));
        shot(u"presentation_control_1024"_s);
        m_view->resize(1440, 900);
        settleLayout();
        shot(u"presentation_control_1440"_s);
        // A slide tile selects its slide, a song tile its song's first slide.
        clickItem(u"timelineSongTile1"_s);
        QTRY_COMPARE(m_fixture->presentation().state().draftSlide()->songIndex(), 1);
        clickItem(u"slideTileFrame0"_s);
        QTRY_COMPARE(m_fixture->presentation().state().draftSlideIndex(), 0);
    }

    void theHeaderFollowsTheOutput()
    {
        open(true, {1440, 900});
        QVERIFY(findVisibleItem(m_view->contentItem(), u"presentation-stopped-action"_s));
        clickItem(u"presentationOpenOutputButton"_s);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"presentation-live-actions"_s));
        settleLayout();
        shot(u"presentation_control_output_open"_s);
        clickItem(u"presentationEditLiveButton"_s);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"presentation-editing-actions"_s));
        QVERIFY(findVisibleItem(m_view->contentItem(), u"presentationCloseOutputButton"_s));
        settleLayout();
        shot(u"presentation_control_edit_mode"_s);
        // While an update is applied (its settings save held by the service), only the
        // settings stay usable.
        m_fixture->service.on(u"PATCH"_s, u"/setlist/5/presentation-settings"_s,
                              FakeReply::noAnswer());
        m_fixture->presentation().setFontScale(1.3);
        clickItem(u"presentationUpdateButton"_s);
        QTRY_VERIFY(state()->isApplyingDraft());
        for (const QString &name :
             {u"presentationCloseButton"_s, u"presentationCancelEditButton"_s,
              u"presentationUpdateButton"_s, u"presentationCloseOutputButton"_s}) {
            QQuickItem *button = findItem(m_view->contentItem(), name);
            QVERIFY2(button && !button->isEnabled(), qPrintable(name));
        }
        QVERIFY(
            findVisibleItem(m_view->contentItem(), u"presentationSettingsButton"_s)->isEnabled());
    }

    void aPersonalSetListHasNoWorkspaceTabsAndANarrowWindowAnIconSettingsButton()
    {
        open(false, {1090, 700});
        QVERIFY(!findVisibleItem(m_view->contentItem(), u"presentationWorkspaceTabs"_s));
        QQuickItem *settings =
            findVisibleItem(m_view->contentItem(), u"presentationSettingsButton"_s);
        QVERIFY(settings);
        QVERIFY(!settings->property("label").isValid());
        m_view->resize(1200, 700);
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"presentationSettingsButton"_s)
                        ->property("label")
                        .isValid());
    }

    void theFollowPromptCountsDown()
    {
        open(false, {1440, 900});
        auto &presentation = m_fixture->presentation();
        presentation.setFollowLiveSong(true);
        presentation.setAutoFollowLiveSongOnTimeout(false);
        presentation.updateLiveSessionAwareness(LiveSessionAwareness{3, 1, 10, false});
        presentation.updateLiveSessionAwareness(LiveSessionAwareness{3, 2, 11, false});
        QQuickItem *detail = nullptr;
        QTRY_VERIFY((detail = findVisibleItem(m_view->contentItem(), u"liveFollowDetail"_s)));
        QCOMPARE(detail->property("text").toString(),
                 u"Be Thou My Vision - Keeping the current slide in 5 s"_s);
        m_fixture->clock().advance(2s);
        QCOMPARE(detail->property("text").toString(),
                 u"Be Thou My Vision - Keeping the current slide in 3 s"_s);
        settleLayout();
        shot(u"presentation_follow_prompt"_s);
        clickItem(u"liveFollowFollowButton"_s);
        QTRY_VERIFY(!presentation.state().pendingLiveFollowSetlistSongId());
        QCOMPARE(presentation.state().draftSlide()->songIndex(), 1);
    }

private:
    void open(bool organization, QSize size)
    {
        m_fixture = std::make_unique<ControlFixture>(organization);
        m_fixture->screenState.reset();
        m_view = showHostView(m_fixture->container(), hostQml, u"cockpit_host.qml"_s);
        QVERIFY(m_view);
        m_view->resize(size);
        QVariantList songs;
        for (const SetlistSongResponse &entry : entriesOf(m_fixture->detail["songs"]))
            songs.append(QVariant::fromValue(entry));
        const QVariantMap properties{{u"setlistId"_s, 5},
                                     {u"title"_s, u"Sunday"_s},
                                     {u"songs"_s, songs},
                                     {u"organizationId"_s, organization ? 3 : -1}};
        QVariant page;
        QMetaObject::invokeMethod(m_view->rootObject(), "openControl", Q_RETURN_ARG(QVariant, page),
                                  Q_ARG(QVariant, properties));
        m_page = page.value<QQuickItem *>();
        QVERIFY(m_page);
        // The push slides the page in.
        QVERIFY(
            QTest::qWaitFor([this] { return !m_view->rootObject()->property("busy").toBool(); }));
        QVERIFY(m_fixture->waitUntil([&] { return m_fixture->settingsController().loaded(); }));
        m_fixture->settle();
        settleLayout();
    }
    LyricsPresentationControlScreenState *state() const
    {
        return m_page->findChild<LyricsPresentationControlScreenState *>();
    }
    void settleLayout()
    {
        m_fixture->registry.settle();
        QQuickTest::qWaitForPolish(m_view.get());
        QVERIFY(waitUntilStill(m_page));
    }
    void clickItem(const QString &name)
    {
        QQuickItem *item = findVisibleItem(m_view->contentItem(), name);
        QVERIFY2(item, qPrintable(name));
        QVERIFY(waitUntilStill(item));
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centre.toPoint());
        m_fixture->registry.settle();
    }
    void shot(const QString &name) { saveScreenshot(m_view->grabWindow(), name + u".png"_s); }

    std::unique_ptr<ControlFixture> m_fixture;
    std::unique_ptr<QQuickView> m_view;
    QQuickItem *m_page = nullptr;
};

QTEST_MAIN(CockpitWorkspaceScreensTest)
#include "test_cockpit_workspace_screens.moc"
