/*
 * Shows the presentation inspector and its live preview in a real Quick window, over a service
 * whose replies and a clock whose time the tests control. A test builds an InspectorScreenFixture,
 * puts a view over its container, changes something through a notifier, a QML property or the
 * mouse, moves the registry's clock, and then reads items, notifier state or the requests the
 * service counted. A few tests leave the window out and use a state object directly. The view uses
 * the fixture's container, so it has to go first at the end of each test. Screenshots are saved
 * along the way but not compared with anything.
 */
#include "../live/live_fixture.h"
#include "components/app_toast_notifier.h"
#include "components/slider_commit_throttle.h"
#include "fake_displays.h"
#include "features/lyrics_presentation/canvas/lyrics_presentation_canvas_item.h"
#include "features/lyrics_presentation/lyrics_presentation_holders.h"
#include "features/lyrics_presentation/media/presentation_media_cache.h"
#include "features/lyrics_presentation/output/lyrics_presentation_output_window_service.h"
#include "features/lyrics_presentation/output/presentation_output_preferences.h"
#include "features/presentation_cockpit/inspector/output_display_settings_state.h"
#include "features/presentation_cockpit/inspector/presentation_inspector_state.h"
#include "features/presentation_cockpit/inspector/presentation_settings_actions.h"
#include "features/presentation_media/application/presentation_media_controller.h"
#include "features/presentation_media/application/presentation_media_providers.h"
#include "features/presentation_media/presentation_media_overrides.h"
#include "idle_frames.h"
#include "inspector_fixtures.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organization_venues.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "screen_view.h"
#include "test_host_view.h"
#include "test_images.h"
#include "theme/text_style.h"

#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest/quicktest.h>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// kHost writes the same 7 as a literal, and so do the /setlist/7/media replies. Changing the
// constant alone would have the tests drive one set list's notifier while the window shows
// another's.
constexpr qint64 kSetlist = 7;
// Also written out as 3 in kHost and in the /organization/3/... paths, so all of them have to
// change together.
constexpr qint64 kOrganization = 3;

// The organisation's rights, which a test may take away while a dialog is open.
class SwitchablePolicy final : public OrganizationAccessPolicyNotifier
{
public:
    // Passes kOrganization on itself, so an instance stands for organisation 3 whatever provider
    // creates it.
    SwitchablePolicy(Ref &ref, bool owner) : OrganizationAccessPolicyNotifier(ref, kOrganization)
    {
        m_owner = owner;
    }
    void setOwner(bool owner)
    {
        // The field changes together with the state: setState tells whoever watches now, and a
        // later build() reads the field, so a rebuild does not bring the old right back.
        m_owner = owner;
        setState(AsyncValue<OrganizationAccessPolicy>::data(policy()));
    }

protected:
    // Nothing is awaited, so the right is there as soon as the coroutine runs; readers still get
    // it wrapped in an AsyncValue and may have to wait for hasValue().
    QCoro::Task<OrganizationAccessPolicy> build() override { co_return policy(); }

private:
    // Both build() and setOwner() go through this mapping, so the first answer and a later switch
    // cannot disagree about what an owner or a non-owner gets.
    OrganizationAccessPolicy policy() const
    {
        return m_owner ? OrganizationAccessPolicy::owner() : OrganizationAccessPolicy::noAccess();
    }
    bool m_owner = true;
};

// Displays that cannot be listed.
class FailingDisplays final : public Displays
{
public:
    QList<DisplayInfo> displays() const override
    {
        // A throw stands for "could not find out". An empty list would be a different case, an
        // answer that there are no displays, and would not lead to the path that
        // automaticPlacementStaysOffWhenTheDisplaysCannotBeFound checks.
        throw std::runtime_error("the window manager did not answer");
    }
};

Json templateJson(const QUrl &base, const char *id)
{
    // The id serves as name and as file name too: "dawn" gives a public_url ending in
    // /files/dawn.png, which the fixture answers with a picture. A new template id therefore needs
    // a picture reply of the same name. The address is resolved against the service's base because
    // that is known only at run time.
    return Json{{"id", id},
                {"name", id},
                {"public_url", base.resolved(QUrl(u"/files/%1.png"_s.arg(QString::fromLatin1(id))))
                                   .toString()
                                   .toStdString()}};
}

// The inspector and the preview of set list 7 (organisation 3, whose owner is signed in) over a
// navigator, as the cockpit places them.
const QByteArray kHost = R"(
import QtQuick
import QtQuick.Controls
import Melodeck.Components
import Melodeck.PresentationCockpit
StackView {
    id: nav
    property int organizationId: 3
    property bool outputSettingsEnabled: true
    Component.onCompleted: NavigatorKey.navigator = nav
    Component.onDestruction: NavigatorKey.navigator = null
    initialItem: Rectangle {
        color: "#0D0D1A"
        PresentationInspector {
            objectName: "inspectorUnderTest"
            x: 16; y: 16; width: 380; height: 768
            setlistId: 7
            organizationId: nav.organizationId
            outputSettingsEnabled: nav.outputSettingsEnabled
        }
        PresentationLivePreview {
            objectName: "previewUnderTest"
            x: 430; y: 16; width: 620
            setlistId: 7
        }
    }
}
)";

// The media cache's folder of one test, made before the registry that uses it.
struct MediaCacheFolder
{
    // QTemporaryDir deletes the folder with its contents when it is destroyed, so no picture
    // cached by one test can be found by the next.
    QTemporaryDir mediaFolder;
};

// The order of the bases matters. They are constructed left to right, so mediaFolder exists when
// the overrides for LiveFixture read its path, and destroyed in reverse, so the folder outlasts
// the registry that writes to it. Swapping them would read the path of an object not yet made.
struct InspectorScreenFixture : MediaCacheFolder, LiveFixture
{
    // The lambda runs before LiveFixture is constructed. It may use mediaFolder and extra, but not
    // service, slideshow or backgroundImages, which do not exist yet; whatever needs those stays
    // in the constructor's body.
    explicit InspectorScreenFixture(std::vector<Override> extra = {})
        : LiveFixture([&] {
              auto overrides = presentationOverrides();
              overrides.push_back(
                  presentationMediaCacheFolderProvider.overrideWithValue(mediaFolder.path()));
              // A test starts with the owner's rights and takes them away through policy(). That
              // accessor casts to SwitchablePolicy, so this override has to keep creating that
              // type.
              overrides.push_back(
                  organizationAccessPolicyProvider(kOrganization).overrideWith([this](Ref &ref) {
                      return std::make_unique<SwitchablePolicy>(ref, true);
                  }));
              // The caller's overrides follow the fixture's own in the list. They are moved out,
              // which is fine because extra is the constructor's own copy and is not read again.
              for (Override &override : extra)
                  overrides.push_back(std::move(override));
              return overrides;
          }())
    {
        const QUrl base = service.baseUrl();
        // Pictures of one flat colour let a test recognise them from a single pixel.
        // thePreviewKeepsItsPictureThroughItsControls repeats dawn's colour for its probe, so the
        // two have to stay equal.
        for (const auto &[name, colour] : {std::pair{"dawn", QColor(0xE0, 0x8A, 0x5C)},
                                           std::pair{"field", QColor(0x4C, 0x9A, 0x6A)},
                                           std::pair{"41", QColor(0x3A, 0x4C, 0xB0)}})
            service.on(
                u"GET"_s, u"/files/%1.png"_s.arg(QString::fromLatin1(name)),
                FakeReply::text(200, filledImageBytes({96, 96}, colour, "PNG"), "image/png"));
        // Tests pick templates by place: at(0) is dawn and at(1) is field. Reordering this array
        // would change which picture they select, and the tile names and colours they expect would
        // no longer match.
        service.on(u"GET"_s, u"/presentation/background-templates"_s,
                   FakeReply::json(200, envelope(Json::array({templateJson(base, "dawn"),
                                                              templateJson(base, "field")}))));
        // One uploaded image, whose id 41 reappears in the picture's path, the DELETE path and the
        // tile name uploadedTile_41. Tests may replace or edit the list, since the reply below is
        // built from it anew for each request.
        backgroundImages = Json::array({Json{
            {"id", 41},
            {"organization_id", kOrganization},
            {"name", "Stage"},
            {"public_url", base.resolved(QUrl(u"/files/41.png"_s)).toString().toStdString()}}});
        // The member is read when a request comes, not now. A test that assigns backgroundImages
        // changes the next fetch, but what is already on screen stays until the provider is
        // invalidated or fetches for another reason.
        service.on(u"GET"_s, u"/organization/3/background-images"_s,
                   [this](const RecordedRequest &) {
                       return FakeReply::json(200, envelope(backgroundImages));
                   });
        service.on(u"GET"_s, u"/setlist/7/media"_s, [this](const RecordedRequest &) {
            return FakeReply::json(200, envelope(slideshow));
        });
        // The service keeps what is sent, as items of its own.
        service.on(u"PUT"_s, u"/setlist/7/media"_s, [this](const RecordedRequest &request) {
            // A PUT replaces the whole list instead of adding to it, so items absent from the
            // request are gone afterwards.
            slideshow = Json::array();
            int order = 0;
            for (Json item : request.json().at("items")) {
                // Ids are handed out by place: two items sent get ids 100 and 101 with order_index
                // 0 and 1. The id has to be set before order_index, whose line moves the counter
                // on.
                item["id"] = 100 + order;
                item["setlist_id"] = kSetlist;
                item["order_index"] = order++;
                // A fixed time keeps the reply the same from run to run.
                item["created_at"] = "2026-01-01T10:00:00Z";
                slideshow.push_back(item);
            }
            return FakeReply::json(200, envelope(slideshow));
        });
        service.on(u"DELETE"_s, u"/organization/3/background-images/41"_s,
                   [this](const RecordedRequest &) {
                       // Empties the list instead of removing one entry, which is right while 41
                       // is the sole image. The test with several images deletes 42 and registers
                       // a reply of its own for it.
                       backgroundImages = Json::array();
                       return FakeReply::json(200, envelope(nullptr));
                   });
    }
    LyricsPresentationNotifier &presentation()
    {
        // The same notifier the window's items use for set list 7, so a change made here shows on
        // screen. The reference belongs to the container and must not be kept beyond the fixture.
        return container().notifier(lyricsPresentationNotifierProvider(kSetlist));
    }
    SwitchablePolicy &policy()
    {
        // The static_cast holds because the constructor overrides this provider with a
        // SwitchablePolicy. A test that passes its own override for it in extra must not call
        // policy().
        return static_cast<SwitchablePolicy &>(
            container().notifier(organizationAccessPolicyProvider(kOrganization)));
    }

    // Begins as an empty array so that a GET before the first PUT answers with a list of no items.
    Json slideshow = Json::array();
    Json backgroundImages;
};

// One slider over 0..1 whose commits the test reads, with its value from outside.
const QByteArray kSliderHost = R"(
import QtQuick
import Melodeck.Components
Rectangle {
    color: "#0D0D1A"
    property var commits: []
    property real shown: 0.5
    PresentationSlider {
        objectName: "slider"
        x: 20; y: 20; width: 400; height: 36
        presentationLook: true
        value: parent.shown
        valueLabel: v => v.toFixed(2)
        changeHandler: v => parent.commits = parent.commits.concat([v])
    }
}
)";

// A slider in a loader, which a test empties as a panel goes.
const QByteArray kLoadedSliderHost = R"(
import QtQuick
import Melodeck.Components
Rectangle {
    color: "#0D0D1A"
    property int commits: 0
    Loader {
        objectName: "sliderLoader"
        x: 20; y: 20; width: 400; height: 36
        sourceComponent: PresentationSlider {
            objectName: "slider"
            presentationLook: true
            changeHandler: v => parent.parent.commits += 1
        }
    }
}
)";

QList<double> commitsOf(QQuickItem *host)
{
    // The host's handler replaces the JavaScript array at each commit, so reading the property
    // gives the whole history in order, oldest first. It fits kSliderHost alone: kLoadedSliderHost
    // keeps a plain count under the same name, which would come out here as an empty list.
    QList<double> values;
    for (const QVariant &value : host->property("commits").toList())
        values.append(value.toDouble());
    return values;
}

int whitePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Strictly above 230, so pure white at 255 counts, while the greyer pixels along the
            // edges of smoothed glyphs do not. An image without pixels gives 0.
            if (qGray(image.pixel(x, y)) > 230)
                ++count;
        }
    }
    return count;
}

} // namespace

// Qt Test calls init(), one test slot and cleanup() for each data row, so a row starts with its
// own fixture and window. Helper methods are not slots, or they would be run as tests.
class CockpitInspectorScreensTest : public QObject
{
    Q_OBJECT

private:
    // Declared before m_view so that members destroyed in reverse order take the view down first,
    // the same order cleanup() uses.
    std::unique_ptr<InspectorScreenFixture> m_fixture;
    // Filled by showHostView, by showScreen or with a ScreenView, depending on the test. It stays
    // null in tests that need no window, where root() and what builds on it must not be called.
    std::unique_ptr<QQuickView> m_view;

    // The slide is selected before the QML is loaded, so the inspector comes up on the wanted kind
    // with no change of slide in between. Tests that must alter a reply before the window's first
    // fetch take these three steps themselves.
    bool show(const QString &kind, std::vector<Override> extra = {})
    {
        m_fixture = std::make_unique<InspectorScreenFixture>(std::move(extra));
        selectInspectorSlide(m_fixture->presentation(), kind);
        m_view = showHostView(m_fixture->container(), kHost, u"InspectorHost.qml"_s);
        return m_view != nullptr;
    }
    QQuickItem *root() { return m_view->rootObject(); }
    QQuickItem *inspectorItem() { return findItem(root(), u"inspectorUnderTest"_s); }
    // Reaches the state object behind the QML item through its "inspector" property. It needs
    // kHost to be the shown page, since inspectorUnderTest exists nowhere else.
    PresentationInspectorState *inspector()
    {
        return qobject_cast<PresentationInspectorState *>(
            inspectorItem()->property("inspector").value<QObject *>());
    }
    // Searches below the page's root item. Dialogs live in the window's overlay, outside that
    // tree, so tests look for their buttons from m_view->contentItem() instead.
    QQuickItem *visible(const QString &name) { return findVisibleItem(root(), name); }
    QQuickItem *inPanel(const QString &panel, const QString &name)
    {
        // Narrows the search to one panel, so a control of the same name in another panel cannot
        // be taken for it. The result is null when the panel itself is not visible, as well as
        // when the control is missing in it.
        QQuickItem *container = visible(panel);
        return container ? findVisibleItem(container, name) : nullptr;
    }
    void click(QQuickItem *item)
    {
        // A null item fails here, which lets callers pass the result of a search straight in.
        QVERIFY(item);
        // The click goes to a point worked out once from the item's place. An item still sliding
        // or resizing would have moved away from it by the time the press arrives.
        QVERIFY(waitUntilStill(item));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(item));
    }
    void doubleClick(QQuickItem *item)
    {
        QVERIFY(item);
        // Waits for the same reason as click(): both presses land on one point, which has to
        // belong to the item throughout.
        QVERIFY(waitUntilStill(item));
        QTest::mouseDClick(m_view.get(), Qt::LeftButton, {}, centreOf(item));
    }
    // The tab's panel once the old one has faded out.
    void selectTab(const QString &tab)
    {
        // Asks the state object and not the tab bar, so it also reaches pages that are no tabs,
        // such as "general" and "output", and still works while a dialog covers the window.
        inspector()->selectTab(tab);
        QTRY_COMPARE(inspector()->selectedTab(), tab);
        // Longer than the panels' cross-fade, which aNewTabsPanelFadesInOverTheOldOne finds half
        // done at 110 ms. Without this the leaving panel would still be in the tree, and a search
        // by name could find its controls.
        m_fixture->registry.clock.advance(250ms);
        // Item positions are settled in the polish step, so a test that measures or clicks right
        // after selectTab() gets final places.
        QQuickTest::qWaitForPolish(m_view.get());
    }
    // The picture once the canvas's cross-fade (on the registry's clock) and the controls'
    // own short transitions are over; nothing is checked against it.
    void shot(const QString &name)
    {
        // Taking a picture moves the registry's clock 400 ms on. Tests that count time have to
        // place the call where that does no harm, or allow for it.
        m_fixture->registry.clock.advance(400ms);
        QVERIFY(waitUntilSettled(*m_view));
        QQuickTest::qWaitForPolish(m_view.get());
        // The name becomes the file's name. Data-driven tests put their kind or row tag into it,
        // so their rows do not write to one and the same picture.
        saveScreenshot(m_view->grabWindow(), name + u".png"_s);
    }
    const LyricsPresentationStyle style()
    {
        // Returns a copy of the style as it is now. Inside QTRY_COMPARE the call is repeated at
        // each attempt, which is what makes waiting for a change work; a copy kept in a variable
        // would stay old.
        return m_fixture->presentation().state().activeRenderableStyle();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Once for the whole run and ahead of the tests, since the QML they load needs these
        // registrations.
        setUpScreenTests();
        registerLyricsPresentationQmlHolders();
        registerPresentationMediaQmlHolders();
    }
    void init()
    {
        // Warnings gather in one shared list. Emptying it here makes the comparison in cleanup()
        // speak about this test alone.
        qmlWarnings().clear();
        // Pictures shown by an earlier test would skip this one's downloads.
        PresentationMediaImageMemory::shared().clear();
    }
    void cleanup()
    {
        // The items in the window still use the fixture's container, so the window goes first.
        m_view.reset();
        m_fixture.reset();
        // Compared after both are gone, so a warning raised while the items are being destroyed
        // fails the test too. Joining the list puts the warnings' text into the failure message.
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void everyTabOfEachSlideKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("song") << u"song"_s;
        QTest::newRow("countdown") << u"countdown"_s;
        QTest::newRow("document") << u"document"_s;
        QTest::newRow("video") << u"video"_s;
    }
    void everyTabOfEachSlideKind()
    {
        QFETCH(QString, kind);
        QVERIFY(show(kind));
        // The tabs are read from the inspector instead of being listed here, so a tab added to a
        // slide kind is visited without a change to the loop.
        QStringList offered;
        for (const QVariant &tab : inspector()->tabs())
            offered.append(tab.toMap().value(u"value"_s).toString());
        // An empty list would let the loop below pass without having looked at anything.
        QVERIFY(!offered.isEmpty());
        for (const QString &tab : std::as_const(offered)) {
            selectTab(tab);
            shot(u"cockpit_inspector_%1_%2"_s.arg(kind, tab));
        }
        if (kind == u"song"_s) {
            QCOMPARE(offered, (QStringList{u"text"_s, u"background"_s, u"layout"_s}));
            // Neither page is among a song's three tabs, compared just above, yet selectTab()
            // opens both. They are visited for one kind, so the picture names carry no kind.
            for (const QString &page : {u"general"_s, u"output"_s}) {
                selectTab(page);
                shot(u"cockpit_inspector_%1"_s.arg(page));
            }
        }
    }

    void aNewTabsPanelFadesInOverTheOldOne_data()
    {
        QTest::addColumn<bool>("reduced");
        QTest::newRow("motion") << false;
        QTest::newRow("reduced motion") << true;
    }
    void aNewTabsPanelFadesInOverTheOldOne()
    {
        QFETCH(bool, reduced);
        QVERIFY(show(u"song"_s));
        // Reduced motion is switched on with the window already open, so the inspector has to take
        // the change while it is running. settle() lets it arrive before the tab changes.
        if (reduced) {
            m_fixture->registry.desktopAccessibility->set({true, 1.0});
            m_fixture->registry.settle();
        }
        QTRY_VERIFY(visible(u"textControlsPanel"_s));
        inspector()->selectTab(u"background"_s);
        QQuickItem *incoming = nullptr;
        // The panel is created some time after the tab changed, so the search is repeated until it
        // succeeds. The extra parentheses mark the assignment inside the condition as meant.
        QTRY_VERIFY((incoming = findItem(root(), u"backgroundControlsPanel"_s)));
        // Opacity and enabled state sit on the panel's parent, one slot for each panel, and not on
        // the panel itself.
        QQuickItem *slot = incoming->parentItem();
        if (reduced) {
            // The clock is not moved in this row: the old panel has to go and the new one be fully
            // opaque without any time passing on it.
            QTRY_VERIFY(!findItem(root(), u"textControlsPanel"_s));
            QCOMPARE(slot->opacity(), 1.0);
            return;
        }
        QQuickItem *leaving = findItem(root(), u"textControlsPanel"_s);
        QVERIFY(leaving);
        // The old panel stays drawn while it fades but must not take input meant for the new one.
        QVERIFY(!leaving->parentItem()->isEnabled());
        // The registry's clock has not moved since the tab changed, so the fade stands exactly at
        // its start.
        QCOMPARE(slot->opacity(), 0.0);
        m_fixture->registry.clock.advance(110ms);
        // Half way: ease-out cubic in, ease-in cubic out.
        QVERIFY2(slot->opacity() > 0.8 && slot->opacity() < 0.95,
                 qPrintable(QString::number(slot->opacity())));
        // Half of the time left gives 0.5 cubed, 0.125, for the leaving panel, and 1 - 0.125 =
        // 0.875 for the new one. Both ranges are drawn around these numbers; a linear fade would
        // give 0.5 twice and fail.
        QVERIFY2(leaving->parentItem()->opacity() > 0.05 && leaving->parentItem()->opacity() < 0.2,
                 qPrintable(QString::number(leaving->parentItem()->opacity())));
        shot(u"cockpit_panel_cross_fade"_s);
        m_fixture->registry.clock.advance(120ms);
        QTRY_VERIFY(!findItem(root(), u"textControlsPanel"_s));
        QCOMPARE(slot->opacity(), 1.0);
        QVERIFY(slot->isEnabled());
    }

    void aNewTabsPanelStartsAtItsTop()
    {
        QVERIFY(show(u"song"_s));
        // A low inspector makes the panel taller than its view, so there is something to scroll.
        // At the full 768 px the panel might fit.
        inspectorItem()->setHeight(420);
        QQuickItem *scroller = findItem(root(), u"inspectorPanelScroller"_s);
        QVERIFY(scroller);
        // More than 60 px of travel are needed before contentY is set to 60, or that position
        // would lie beyond the end of the content.
        QTRY_VERIFY(scroller->property("contentHeight").toDouble() > scroller->height() + 60);
        scroller->setProperty("contentY", 60.0);
        selectTab(u"layout"_s);
        QTRY_VERIFY(visible(u"layoutControlsPanel"_s));
        QCOMPARE(scroller->property("contentY").toDouble(), 0.0);
    }

    void theCountdownsTextPanelHasNoLineHeightOrCapitals()
    {
        QVERIFY(show(u"countdown"_s));
        selectTab(u"text"_s);
        // Comes before the two negative checks: with the panel not yet shown, its missing rows
        // would prove nothing.
        QVERIFY(visible(u"textControlsPanel"_s));
        QVERIFY(!visible(u"lineHeightRow"_s));
        QVERIFY(!visible(u"uppercaseSwitch"_s));
        QVERIFY(visible(u"horizontalAlignmentRow"_s));
        QVERIFY(visible(u"verticalAlignmentRow"_s));
    }

    void aDoubleTapOnTheSizeLabelResetsTo100Percent()
    {
        QVERIFY(show(u"song"_s));
        // Starts away from the value the double tap resets to, so the later 1.0 can only come from
        // the reset.
        m_fixture->presentation().setFontScale(1.4);
        QQuickItem *slider = visible(u"fontSizeSlider"_s);
        QVERIFY(slider);
        QQuickItem *label = findVisibleItem(slider, u"presentationSliderLabel"_s);
        QTRY_COMPARE(label->property("text").toString(), u"140%"_s);
        // The tap goes to the label and not to the track, where it would set a value.
        doubleClick(label);
        QTRY_COMPARE(style().fontScale(), 1.0);
        QTRY_COMPARE(label->property("text").toString(), u"100%"_s);
    }

    void aWeightOffTheListShowsTheFirstPositionAndResetsTo700()
    {
        QVERIFY(show(u"song"_s));
        // DemiBold is 600, a weight the slider has no position for. It then shows its first
        // position, value 0 labelled 100, while the reset goes to 700 and not to that first
        // position.
        m_fixture->presentation().setFontWeight(QFont::DemiBold);
        QQuickItem *slider = visible(u"weightSlider"_s);
        QVERIFY(slider);
        QQuickItem *label = findVisibleItem(slider, u"presentationSliderLabel"_s);
        QTRY_COMPARE(label->property("text").toString(), u"100"_s);
        QCOMPARE(slider->property("shownValue").toDouble(), 0.0);
        doubleClick(label);
        QTRY_COMPARE(int(style().fontWeight()), 700);
    }

    void whiteMarksTheSwatchAndAStartAlignmentTheFirstSegment()
    {
        QVERIFY(show(u"song"_s));
        // Opaque white counts as the neutral swatch and not as a hue. The swatch and the hue thumb
        // are checked as a pair in both directions, so at either step exactly one of them carries
        // the mark.
        m_fixture->presentation().setTextColor(0xFFFFFFFF);
        QQuickItem *control = visible(u"textColorControl"_s);
        QVERIFY(control);
        QTRY_COMPARE(findItem(control, u"neutralSwatch"_s)->property("selected").toBool(), true);
        QCOMPARE(findItem(control, u"hueThumb"_s)->property("marked").toBool(), false);
        m_fixture->presentation().setTextColorHue(120);
        QTRY_COMPARE(findItem(control, u"hueThumb"_s)->property("marked").toBool(), true);
        QCOMPARE(findItem(control, u"neutralSwatch"_s)->property("selected").toBool(), false);

        selectTab(u"layout"_s);
        // "start" has no segment of its own name to rely on: the control has to show it as the
        // first one, index 0.
        m_fixture->presentation().setTextAlign(PresentationTextAlign::start);
        QQuickItem *alignment = visible(u"alignmentControl"_s);
        QVERIFY(alignment);
        QTRY_COMPARE(
            findItem(alignment, u"segmentedTextRowControl"_s)->property("selectedIndex").toInt(),
            0);
    }

    void turningTwoColumnsOnHidesTheLineCountAndTheNoteOffItsPositions()
    {
        QVERIFY(show(u"song"_s));
        selectTab(u"layout"_s);
        m_fixture->presentation().setNoteEnabled(true);
        // The reveals run on the registry's clock. Without this step the progress would stay where
        // the change left it, however long QTRY_VERIFY waits in real time.
        m_fixture->registry.clock.advance(300ms);
        QTRY_VERIFY(findItem(root(), u"notePositionReveal"_s)->property("progress").toDouble() >
                    0.99);
        click(visible(u"twoColumnSwitch"_s));
        // The switch has to reach the state first. Moving the clock before that would let the time
        // pass before the reveal it is meant for has begun.
        QTRY_VERIFY(m_fixture->presentation().state().splitSongsIntoColumns());
        m_fixture->registry.clock.advance(300ms);
        QTRY_COMPARE(findItem(root(), u"maxLinesReveal"_s)->property("progress").toDouble(), 0.0);
        m_fixture->presentation().setNoteEnabled(false);
        m_fixture->registry.clock.advance(300ms);
        QTRY_COMPARE(findItem(root(), u"notePositionReveal"_s)->property("progress").toDouble(),
                     0.0);
    }

    void theFollowSwitchesAreDimmedBackstage()
    {
        QVERIFY(show(u"song"_s));
        // Following is switched on before edit mode, so there is a value for the dimmed switch to
        // lose: the click further down would turn it off if it were taken.
        m_fixture->presentation().setFollowLiveSong(true);
        m_fixture->presentation().toggleEditMode();
        selectTab(u"general"_s);
        QQuickItem *follow = visible(u"followLiveSwitch"_s);
        QVERIFY(follow);
        QTRY_COMPARE(follow->property("interactive").toBool(), false);
        QCOMPARE(visible(u"autoFollowSwitch"_s)->property("interactive").toBool(), false);
        // The mouse is really sent to the dimmed switch. Reading "interactive" alone would not
        // show that a click changes nothing.
        click(follow);
        QVERIFY(m_fixture->presentation().state().followLiveSong());
        shot(u"cockpit_inspector_general_backstage"_s);
    }

    // The slider's commits run on the registry's clock.

    void aDragCommitsTheLatestValueAtMostEvery33msAndOnRelease()
    {
        m_fixture = std::make_unique<InspectorScreenFixture>();
        m_view = std::make_unique<ScreenView>();
        // kSliderHost puts the slider at x 20 to 420 and y 20 to 56, so the y of 38 used for the
        // mouse is its middle line.
        QVERIFY(showScreenQml(*m_view, m_fixture->container(), kSliderHost, u"SliderHost.qml"_s,
                              {480, 100}));
        QQuickItem *slider = findItem(root(), u"slider"_s);
        QVERIFY(slider);
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, QPoint(80, 38));
        // Pressing alone commits nothing; the first commit waits for its interval on the clock.
        QCOMPARE(commitsOf(root()).size(), 0);
        // A move every 11 ms for 99 ms: three intervals, three commits, each the latest value.
        for (int step = 1; step <= 9; ++step) {
            QTest::mouseMove(m_view.get(), QPoint(80 + 30 * step, 38));
            // Read before the clock moves. At every third step the commit has to carry exactly
            // this value, the newest one, and not the value with which the interval began.
            const double moved = slider->property("shownValue").toDouble();
            m_fixture->registry.clock.advance(11ms);
            // Integer division counts the full 33 ms intervals: steps 1 and 2 give 0, step 3 gives
            // 1, step 8 gives 2 and step 9 gives 3.
            QCOMPARE(commitsOf(root()).size(), step / 3);
            if (step % 3 == 0)
                QCOMPARE(commitsOf(root()).last(), moved);
        }
        // The ninth move ended at x = 80 + 9 * 30 = 350, where the button is released, so letting
        // go changes no value.
        const double released = slider->property("shownValue").toDouble();
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, QPoint(350, 38));
        const QList<double> commits = commitsOf(root());
        // Three commits from the intervals and one from the release. The release commits even
        // though its value equals the one committed before it.
        QCOMPARE(commits.size(), 4);
        QCOMPARE(commits.last(), released);
        // Nothing came back from the application: the slider shows its input again.
        QCOMPARE(slider->property("shownValue").toDouble(), 0.5);
    }

    void aSliderGoneWithACommitWaitingLeavesNothingOnTheClock()
    {
        m_fixture = std::make_unique<InspectorScreenFixture>();
        m_view = std::make_unique<ScreenView>();
        QVERIFY(showScreenQml(*m_view, m_fixture->container(), kLoadedSliderHost,
                              u"LoadedSliderHost.qml"_s, {480, 100}));
        // A QPointer turns null when the item is destroyed, which is what the wait below looks
        // for. A plain pointer could not tell.
        QPointer<QQuickItem> slider = findItem(root(), u"slider"_s);
        QVERIFY(slider);
        // The commit is pushed into the throttle directly, which leaves exactly one waiting
        // without any mouse events.
        auto *throttle = slider->findChild<SliderCommitThrottle *>();
        QVERIFY(throttle);
        auto &clock = m_fixture->registry.clock;
        // Other parts may have timers of their own on this clock, so the count is compared with
        // what it was before and not with zero.
        const int before = clock.pendingTimers();
        throttle->push(0.8);
        QCOMPARE(clock.pendingTimers(), before + 1);
        // The loader lets go of the slider's engine before the slider itself goes.
        findItem(root(), u"sliderLoader"_s)->setProperty("active", false);
        // The loader may destroy its item later than the property change, so the test waits for
        // the slider to be really gone before it counts timers again.
        QTRY_VERIFY(!slider);
        QCOMPARE(clock.pendingTimers(), before);
        // Several commit intervals of 33 ms. A timer left behind would fire here and raise the
        // host's count.
        clock.advance(100ms);
        QCOMPARE(root()->property("commits").toInt(), 0);
    }

    void aTapCommitsOnceAndOutsideValuesShowAtTheEnds()
    {
        m_fixture = std::make_unique<InspectorScreenFixture>();
        m_view = std::make_unique<ScreenView>();
        QVERIFY(showScreenQml(*m_view, m_fixture->container(), kSliderHost, u"SliderHost.qml"_s,
                              {480, 100}));
        QQuickItem *slider = findItem(root(), u"slider"_s);
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(120, 38));
        // Far more than one interval, so a delayed second commit of the same tap would have
        // arrived before the count.
        m_fixture->registry.clock.advance(100ms);
        QCOMPARE(commitsOf(root()).size(), 1);
        // The slider runs over 0..1: 2.5 shows at the upper end and -1 at the lower. These values
        // come from outside, and the count further down is still 1, so showing them commits
        // nothing.
        root()->setProperty("shown", 2.5);
        QTRY_COMPARE(slider->property("shownValue").toDouble(), 1.0);
        root()->setProperty("shown", -1.0);
        QTRY_COMPARE(slider->property("shownValue").toDouble(), 0.0);
        // Without a reset the label's double tap does nothing.
        QQuickItem *label = findVisibleItem(slider, u"presentationSliderLabel"_s);
        QVERIFY(label);
        QTest::mouseDClick(m_view.get(), Qt::LeftButton, {}, centreOf(label));
        m_fixture->registry.clock.advance(100ms);
        QCOMPARE(commitsOf(root()).size(), 1);
        QCOMPARE(slider->property("shownValue").toDouble(), 0.0);
    }

    // Preview and transport.

    void aCountdownShownFirstDrawsItsTimeInThePreview()
    {
        // The preview's canvas gets its first snapshot before it is in the window.
        QVERIFY(show(u"countdown"_s));
        // Looks inside the preview, so a canvas elsewhere on the page could not be picked instead.
        QQuickItem *canvas =
            findItem(findItem(root(), u"previewUnderTest"_s), u"lyricsPresentationCanvas"_s);
        QVERIFY(canvas);
        m_fixture->registry.clock.advance(400ms);
        // The canvas's scene rectangle is used directly to cut the grabbed picture, which matches
        // as long as one scene unit is one pixel.
        const QRect area = canvas->mapRectToScene(canvas->boundingRect()).toRect();
        // The time is white on the black solid background.
        QTRY_VERIFY(whitePixels(m_view->grabWindow().copy(area)) > 500);
    }

    // The preview keeps its picture through the controls that change how it is drawn: a
    // page's fit, a countdown's background image fit, and the move from a song slide to a
    // countdown on the same background image.
    void thePreviewKeepsItsPictureThroughItsControls_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("page fit") << u"page fit"_s;
        QTest::newRow("countdown image fit") << u"image fit"_s;
        QTest::newRow("song slide to countdown") << u"countdown"_s;
    }
    void thePreviewKeepsItsPictureThroughItsControls()
    {
        QFETCH(QString, change);
        // The last row is about leaving a song slide, so it starts on one; the other two start on
        // a countdown.
        QVERIFY(show(change == u"countdown"_s ? u"song"_s : u"countdown"_s));
        LyricsPresentationNotifier &presentation = m_fixture->presentation();
        if (change == u"page fit"_s) {
            presentation.addDocumentImageCustomSlide(
                u"notices.png"_s,
                QString::fromLatin1(
                    filledImageBytes({800, 600}, QColor(0xF4, 0xF1, 0xE8), "PNG").toBase64()),
                u"image/png"_s);
            // The countdown from show() is custom slide 0, so the page just added is number 1. Its
            // fit is read from at(1) below.
            presentation.showCustomSlide(1);
            selectTab(u"document"_s);
        } else {
            // value() is used in the next statement, so the template list has to have arrived from
            // the service.
            QTRY_VERIFY(
                m_fixture->container().read(presentationBackgroundTemplatesProvider).hasValue());
            presentation.selectTemplateBackgroundImage(
                m_fixture->container().read(presentationBackgroundTemplatesProvider).value().at(0));
            selectTab(u"background"_s);
        }
        auto *canvas = qobject_cast<LyricsPresentationCanvasItem *>(
            findItem(findItem(root(), u"previewUnderTest"_s), u"lyricsPresentationCanvas"_s));
        QVERIFY(canvas);
        // The page in the middle; the background at the left edge, clear of the text.
        const QRectF area = canvas->mapRectToScene(canvas->contentRect());
        // Three hundredths of the width in from the left edge: on a canvas 600 px wide that is 18
        // px.
        const QPoint probe =
            change == u"page fit"_s
                ? area.center().toPoint()
                : QPointF(area.left() + area.width() * 0.03, area.center().y()).toPoint();
        // The page's own fill colour, or that of the fixture's dawn picture. Each has to match the
        // picture it is compared with.
        const QColor picture =
            change == u"page fit"_s ? QColor(0xF4, 0xF1, 0xE8) : QColor(0xE0, 0x8A, 0x5C);
        // Grabs the window anew at each call, so it can be used in a waiting check. Each channel
        // may be off by up to 19, which leaves room for scaling and rounding.
        const auto showsPicture = [&] {
            const QColor drawn = m_view->grabWindow().pixelColor(probe);
            return qAbs(drawn.red() - picture.red()) < 20 &&
                   qAbs(drawn.green() - picture.green()) < 20 &&
                   qAbs(drawn.blue() - picture.blue()) < 20;
        };
        // The picture comes over the network, in real time. Its fade must have begun before the
        // clock is moved, or the 1200 ms would pass with nothing to fade.
        if (change != u"page fit"_s)
            QTRY_VERIFY(canvas->backgroundImageOpacity().has_value());
        m_fixture->registry.clock.advance(1200ms);
        QTRY_VERIFY(showsPicture());

        if (change == u"countdown"_s) {
            // The same template as before, so both slides share one background and the canvas has
            // no reason to load or blank it. The song row had no custom slide, so the new one is
            // number 0.
            presentation.addCountdownCustomSlide(
                m_fixture->container().read(presentationBackgroundTemplatesProvider).value().at(0));
            presentation.showCustomSlide(0);
        } else {
            QQuickItem *fit =
                visible(change == u"page fit"_s ? u"mediaFitControl"_s : u"countdownImageFit"_s);
            QVERIFY(fit);
            // The middle segment: fit to the width.
            click(findItem(fit, u"segmentedTextRowControl"_s));
            // Waits until the fit has reached the state, the page's own fit or the countdown
            // style's, so the picture is judged after the change and not before it.
            QTRY_COMPARE(change == u"page fit"_s
                             ? presentation.state().draftCustomSlides().at(1).documentFit()
                             : style().backgroundImageFit(),
                         LyricsPresentationDocumentFit::fitWidth);
        }
        m_fixture->registry.clock.advance(1200ms);
        // Zero means that no background transition is under way, so the probe below does not read
        // a half-mixed colour.
        QTRY_COMPARE(canvas->backgroundTransitionMs(), 0);
        // Checked once and not waited for, unlike the check before the change: a picture that went
        // and came back later would fail.
        QVERIFY2(showsPicture(), qPrintable(m_view->grabWindow().pixelColor(probe).name()));
        // The row's tag becomes part of the file name, with its spaces replaced: "page fit" gives
        // page_fit.
        shot(u"cockpit_preview_picture_kept_%1"_s.arg(
            QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
    }

    // The footer naming the selected slide sits at the top, 12 px above the tab bar; the status
    // bar ends the column.
    void theFooterSitsAboveTheTabs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("song slide") << u"song"_s << u"01 Amazing Grace"_s;
        QTest::newRow("countdown") << u"countdown"_s << u"Countdown"_s;
    }
    void theFooterSitsAboveTheTabs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QVERIFY(show(kind));
        QQuickItem *footer = visible(u"selectedSlideFooter"_s);
        QQuickItem *tabs = visible(u"presentationInspectorTabs"_s);
        QQuickItem *status = findVisibleItem(inspectorItem(), u"settingsStatusBar"_s);
        QVERIFY(footer && tabs && status);
        QCOMPARE(findItem(footer, u"selectedSlideTitle"_s)->property("text").toString(), title);
        // The positions below are compared exactly, so the column must have come to rest.
        QVERIFY(waitUntilStill(footer));
        // Everything is measured in the inspector's own coordinates, so the 16 px at which kHost
        // places it do not enter the numbers.
        const QRectF box = footer->mapRectToItem(inspectorItem(), footer->boundingRect());
        QCOMPARE(box.top(), 0.0);
        QCOMPARE(tabs->mapToItem(inspectorItem(), QPointF(0, 0)).y(), box.bottom() + 12);
        QCOMPARE(status->mapToItem(inspectorItem(), QPointF(0, status->height())).y(),
                 inspectorItem()->height());
    }

    // A cleared selection (the shown custom slide removed) leaves only the empty state below
    // the preview: no footer, no tabs, no panel and no status bar. The settings page still
    // opens over it, and its way back leads to the empty state again.
    void aClearedSelectionShowsOnlyTheEmptyState()
    {
        QVERIFY(show(u"countdown"_s));
        // Leaves the "text" tab first, so finding "text" selected at the end is a result and not
        // simply the tab it started on.
        selectTab(u"background"_s);
        QVERIFY(visible(u"presentationInspectorTabs"_s));
        m_fixture->presentation().removeCustomSlide(0);
        QTRY_VERIFY(visible(u"noSlideSelected"_s));
        QVERIFY(m_fixture->presentation().state().isDraftSelectionCleared());
        // Searched below the inspector, since the preview beside it stays and is checked on its
        // own afterwards.
        for (const QString &name : {u"presentationInspectorTabs"_s, u"selectedSlideFooter"_s,
                                    u"settingsStatusBar"_s, u"inspectorPanelSwitcher"_s})
            QVERIFY2(!findVisibleItem(inspectorItem(), name), qPrintable(name));
        QVERIFY(visible(u"previewUnderTest"_s));
        QStringList texts;
        // Collects the text property of every item in the empty state. Items without one add an
        // empty string, which does no harm to the contains() checks.
        visitItems(visible(u"noSlideSelected"_s),
                   [&](QQuickItem *item) { texts.append(item->property("text").toString()); });
        QVERIFY(texts.contains(u"No slide selected"_s));
        QVERIFY(texts.contains(u"Choose a slide or a song to edit how it looks."_s));
        shot(u"cockpit_inspector_no_slide_selected"_s);
        inspector()->selectTab(u"general"_s);
        QTRY_VERIFY(visible(u"presentationSettingsPage"_s));
        QVERIFY(!visible(u"noSlideSelected"_s));
        click(visible(u"presentationBackToSlide"_s));
        QTRY_VERIFY(visible(u"noSlideSelected"_s));
        QCOMPARE(inspector()->selectedTab(), u"text"_s);
    }

    void aZeroLengthCountdownCannotPlayOrSeekButResets()
    {
        QVERIFY(show(u"countdown"_s));
        // With a length of zero there is no time to run and no range to seek in. Reset needs
        // neither, so it stays enabled.
        m_fixture->presentation().setCountdownCustomSlideDuration(0, Milliseconds(0));
        QQuickItem *play = visible(u"countdownPlayPause"_s);
        QVERIFY(play);
        QTRY_COMPARE(play->property("enabled").toBool(), false);
        QCOMPARE(visible(u"countdownSeekBar"_s)->property("enabled").toBool(), false);
        QCOMPARE(visible(u"countdownReset"_s)->property("enabled").toBool(), true);
        shot(u"cockpit_preview_countdown_zero"_s);
    }

    void theCountdownBarGlidesToEachSecondOnTheClock_data()
    {
        QTest::addColumn<bool>("reduced");
        QTest::newRow("motion") << false;
        QTest::newRow("reduced motion") << true;
    }
    void theCountdownBarGlidesToEachSecondOnTheClock()
    {
        QFETCH(bool, reduced);
        QVERIFY(show(u"countdown"_s));
        if (reduced) {
            m_fixture->registry.desktopAccessibility->set({true, 1.0});
            m_fixture->registry.settle();
        }
        // Ten seconds make one second a tenth of the bar, which gives the round numbers below.
        m_fixture->presentation().setCountdownCustomSlideDuration(0, Milliseconds(10000));
        QQuickItem *bar = visible(u"countdownSeekBar"_s);
        QVERIFY(bar);
        m_fixture->presentation().startCountdownCustomSlide(0);
        // The glide is 50 ms shorter than the second it belongs to, so the bar has arrived before
        // the next step starts. Reduced motion leaves this number as it is and changes what the
        // bar does with it.
        QTRY_COMPARE(bar->property("glideMs").toInt(), 950);
        QCOMPARE(bar->property("value").toDouble(), 0.0);
        // The notifier's step to 9 s left moves the bar towards a tenth.
        m_fixture->registry.clock.advance(1000ms);
        QCOMPARE(m_fixture->presentation()
                     .state()
                     .draftCustomSlides()
                     .at(0)
                     .countdownRemainingDuration(),
                 Milliseconds(9000));
        // 9 of 10 seconds are left, so the bar belongs at (10 - 9) / 10 = 0.1. With reduced motion
        // it is there at once, with no further time on the clock.
        if (reduced) {
            QCOMPARE(bar->property("value").toDouble(), 0.1);
            return;
        }
        // The step has just happened and no time has passed since, so the glide is still at its
        // start.
        QVERIFY(bar->property("value").toDouble() < 0.01);
        // Half of the 950 ms glide: about 0.05 on the way from 0 to 0.1, with some room on both
        // sides.
        m_fixture->registry.clock.advance(475ms);
        const double halfway = bar->property("value").toDouble();
        QVERIFY2(halfway > 0.03 && halfway < 0.07, qPrintable(QString::number(halfway)));
        // 475 + 500 = 975 ms since the step: the glide of 950 ms is over, while the next step at
        // 1000 ms has not come. A longer advance would start the second glide and spoil the 0.1.
        m_fixture->registry.clock.advance(500ms);
        QCOMPARE(bar->property("value").toDouble(), 0.1);
    }

    void anotherAspectRatioResizesThePreviewOnTheClock()
    {
        QVERIFY(show(u"song"_s));
        QQuickItem *box = findItem(findItem(root(), u"previewUnderTest"_s), u"previewBox"_s);
        QVERIFY(box);
        m_fixture->presentation().setAspectRatio(LyricsPresentationAspectRatio::wide);
        // Brings the box to rest in the wide shape first, so the measured change has a known start
        // of 620 * 9 / 16 = 348.75 px. The 620 is the width kHost gives the preview.
        m_fixture->registry.clock.advance(250ms);
        QTRY_COMPARE(box->height(), 620 * 9 / 16.0);
        m_fixture->presentation().setAspectRatio(LyricsPresentationAspectRatio::classic);
        // Read right after the change without moving the clock: the box must not jump to its new
        // height.
        QCOMPARE(box->height(), 620 * 9 / 16.0);
        m_fixture->registry.clock.advance(110ms);
        // Half way in time is most of the way on ease-out cubic.
        const double from = 620 * 9 / 16.0;
        // The target is 465 px, 116.25 more than the start. Ease-out cubic is at 0.875 after half
        // the time, about 450.5 px; the check asks for more than 441.75 and less than 465.
        const double to = 620 * 3 / 4.0;
        QVERIFY2(box->height() > from + 0.8 * (to - from) && box->height() < to,
                 qPrintable(QString::number(box->height())));
        // 110 + 120 = 230 ms, past the end of the resize, so the height is compared exactly.
        m_fixture->registry.clock.advance(120ms);
        QCOMPARE(box->height(), to);
    }

    void thePreviewShowsTheSlideItIsGiven()
    {
        QVERIFY(show(u"countdown"_s));
        QQuickItem *preview = findItem(root(), u"previewUnderTest"_s);
        auto *state = qobject_cast<PresentationInspectorState *>(
            preview->property("inspector").value<QObject *>());
        QVERIFY(state);
        const LyricsPresentationState &presentation = m_fixture->presentation().state();
        const LyricsPresentationSlide given = presentation.draftSlides().at(1);
        // Makes sure that the slide handed in differs from the one selected; otherwise the preview
        // would show the right slide without having taken it.
        QVERIFY(presentation.draftSnapshot().slide != given);
        preview->setProperty("slide", QVariant::fromValue(given));
        auto shown = state->previewSnapshot().value<LyricsPresentationOutputSnapshot>();
        QCOMPARE(shown.slide, std::optional(given));
        // In the draft's style, and the countdown's transport stays.
        QCOMPARE(shown.style, presentation.draftSnapshot().style);
        QVERIFY(visible(u"countdownPreviewControls"_s));
        QQuickItem *canvas = findItem(preview, u"lyricsPresentationCanvas"_s);
        QCOMPARE(canvas->property("snapshot").value<LyricsPresentationOutputSnapshot>().slide,
                 std::optional(given));
        // An empty QVariant takes the given slide away again, and the preview goes back to the
        // draft's own snapshot, equal in every part.
        preview->setProperty("slide", QVariant());
        shown = state->previewSnapshot().value<LyricsPresentationOutputSnapshot>();
        QCOMPARE(shown, presentation.draftSnapshot());
    }

    void aSeekReleasedAtTheRightEndLeavesNothingAndStops()
    {
        QVERIFY(show(u"countdown"_s));
        // The countdown has to be running, or "stops" at the end would be true from the start.
        m_fixture->presentation().startCountdownCustomSlide(0);
        QVERIFY(m_fixture->presentation().state().draftCustomSlides().at(0).isCountdownRunning());
        QQuickItem *bar = visible(u"countdownSeekBar"_s);
        QVERIFY(bar);
        QVERIFY(waitUntilStill(bar));
        // One pixel inside the bar's right end. The drag then goes 40 px beyond it, so the seek
        // also has to hold a position outside the bar to its end.
        const QPoint right =
            bar->mapToScene(QPointF(bar->width() - 1, bar->height() / 2)).toPoint();
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, centreOf(bar));
        QTest::mouseMove(m_view.get(), right + QPoint(40, 0));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, right + QPoint(40, 0));
        const auto &slide = m_fixture->presentation().state().draftCustomSlides().at(0);
        QTRY_COMPARE(slide.countdownRemainingDuration(), Milliseconds(0));
        QVERIFY(!m_fixture->presentation().state().draftCustomSlides().at(0).isCountdownRunning());
        shot(u"cockpit_preview_countdown"_s);
    }

    void aVolumeDragSendsOneCommandPerMoveAndOneOnRelease()
    {
        QVERIFY(show(u"video"_s));
        QStringList commands;
        QObject::connect(&m_fixture->presentation(), &NotifierBase::stateChanged, this, [&] {
            const auto &slide = m_fixture->presentation().state().draftCustomSlides().at(0);
            // State changes come for other reasons too. A command is taken only when its nonce is
            // above the number already collected: nonce 1 with an empty list is added, and a
            // second change with nonce still 1 is not. This counts on nonces that start at 1 and
            // rise by one.
            if (slide.videoCommandNonce() > commands.size())
                commands.append(slide.videoCommand().value_or(QString()));
        });
        QQuickItem *button = visible(u"videoVolumeButton"_s);
        QVERIFY(button);
        QVERIFY(waitUntilStill(button));
        // Hovering opens the button to 118 px and brings up the slider, so the pointer is moved
        // there without a press first.
        QTest::mouseMove(m_view.get(), centreOf(button));
        QTRY_COMPARE(button->height(), 118.0);
        QQuickItem *slider = visible(u"videoVolumeSlider"_s);
        QVERIFY(slider);
        // Waits for the slider to be fully shown before the drag starts on it.
        QTRY_COMPARE(slider->opacity(), 1.0);
        const QPointF top = slider->mapToScene(QPointF(slider->width() / 2, 10));
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, top.toPoint());
        QTest::mouseMove(m_view.get(), (top + QPointF(0, 20)).toPoint());
        QTest::mouseMove(m_view.get(), (top + QPointF(0, 40)).toPoint());
        // Released where the last move ended, so the final command has to repeat the value of the
        // one before it. That is what the last comparison checks.
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, (top + QPointF(0, 40)).toPoint());
        // Two moves and the release make three. More are allowed, so the order and form of the
        // commands are checked instead of an exact count.
        QTRY_VERIFY(commands.size() >= 3);
        for (const QString &command : std::as_const(commands))
            QVERIFY2(QRegularExpression(u"^set_volume:[01]\\.\\d{3}$"_s).match(command).hasMatch(),
                     qPrintable(command));
        // The release repeats the last value.
        QCOMPARE(commands.last(), commands.at(commands.size() - 2));
        shot(u"cockpit_preview_video"_s);
    }

    // Output panel.

    void theOutputSwitchIsDimmedWhileTheOutputIsOpen()
    {
        QVERIFY(show(u"song"_s));
        // Set on the page's root, from which the inspector's own property is bound, so the switch
        // changes while the page is already open.
        root()->setProperty("outputSettingsEnabled", false);
        selectTab(u"output"_s);
        QQuickItem *automatic = visible(u"automaticOutputSwitch"_s);
        QVERIFY(automatic);
        QTRY_COMPARE(automatic->property("interactive").toBool(), false);
        click(automatic);
        // Automatic placement is off to begin with, so a click that got through would show here as
        // true.
        QVERIFY(!m_fixture->container().read(presentationOutputPreferencesProvider).automatic);
    }

    void automaticPlacementStaysOffWhenTheDisplaysCannotBeFound()
    {
        // The provider holds a shared_ptr to the base class Displays, hence the cast when the
        // override is made.
        auto displays = std::make_shared<FailingDisplays>();
        QVERIFY(show(u"song"_s, {displaysProvider.overrideWithValue(
                                    std::static_pointer_cast<Displays>(displays))}));
        selectTab(u"output"_s);
        click(visible(u"automaticOutputSwitch"_s));
        QTRY_COMPARE(m_fixture->container().notifier(appToastProvider).message(),
                     u"The displays could not be found. The output opens in a window."_s);
        // The click asked for automatic placement, and the failure must not leave it switched on
        // behind the message.
        QVERIFY(!m_fixture->container().read(presentationOutputPreferencesProvider).automatic);
    }

    void withOneDisplayThePickerSaysSoAndOffersNothing()
    {
        auto displays = std::make_shared<FakeDisplays>(
            QList<DisplayInfo>{{u"main"_s, QRect(0, 0, 1920, 1080), 1.0, true, u"Built-in"_s}});
        // No window is needed: the settings state is used directly on the container. The control
        // window's bounds are given by hand, since no window exists that could supply them.
        m_fixture = std::make_unique<InspectorScreenFixture>(std::vector<Override>{
            displaysProvider.overrideWithValue(std::static_pointer_cast<Displays>(displays)),
            presentationControlWindowBoundsProvider.overrideWithValue(
                std::function<PresentationControlWindowBounds()>([] {
                    return PresentationControlWindowBounds{QRectF(10, 10, 800, 600), 1.0};
                }))});
        // A window shows the toasts.
        m_fixture->container().notifier(appToastProvider).attachHost();
        OutputDisplaySettingsState settings;
        settings.attach(m_fixture->container());
        // Connected before anything is chosen, so that an offer made during the call is not
        // missed.
        QSignalSpy offered(&settings, &OutputDisplaySettingsState::displaysOffered);
        settings.setAutomatic(true);
        QVERIFY(settings.automatic());
        settings.chooseDisplay();
        QCOMPARE(m_fixture->container().notifier(appToastProvider).message(),
                 u"No second display is connected. The output opens in a window."_s);
        // With a single display there is nothing to choose between, so the toast takes the place
        // of the picker and the signal does not come at all.
        QCOMPARE(offered.size(), 0);
        // The state must be free for another attempt; a busy flag left set after this early end
        // would block it.
        QVERIFY(!settings.busy());
    }

    // A display goes by its model, else by its place among all displays.
    void thePickerNamesEachDisplayAsItsUserKnowsIt()
    {
        // Builds displays of 1920 px standing side by side, so that the left edge alone tells them
        // apart: 0, 1920 and 3840.
        const auto shown = [](const char *id, int left, std::optional<QString> name) {
            const QRect area(left, 0, 1920, 1080);
            return DisplayInfo{QString::fromLatin1(id), area, 1.0, left == 0,
                               std::move(name),         area};
        };
        auto displays = std::make_shared<FakeDisplays>(QList<DisplayInfo>{
            shown("eDP-1", 0, u"Built-in"_s), shown("HDMI-1", 1920, u"DELL U2415"_s),
            shown("DP-2", 3840, std::nullopt)});
        // The control window at (10, 10) lies on the first display, which is why that one is
        // missing from the labels expected below.
        m_fixture = std::make_unique<InspectorScreenFixture>(std::vector<Override>{
            displaysProvider.overrideWithValue(std::static_pointer_cast<Displays>(displays)),
            presentationControlWindowBoundsProvider.overrideWithValue(
                std::function<PresentationControlWindowBounds()>([] {
                    return PresentationControlWindowBounds{QRectF(10, 10, 800, 600), 1.0};
                }))});
        OutputDisplaySettingsState settings;
        settings.attach(m_fixture->container());
        QSignalSpy offered(&settings, &OutputDisplaySettingsState::displaysOffered);
        settings.setAutomatic(true);
        settings.chooseDisplay();
        // Compared without waiting: the offer is made within chooseDisplay().
        QCOMPARE(offered.size(), 1);
        QStringList labels;
        // The signal's first argument is a list of maps, one for each display offered; the label
        // is the part the user reads.
        for (const QVariant &option : offered.first().first().toList())
            labels.append(option.toMap().value(u"label"_s).toString());
        // The display without a name is called by its place among all three, so it is Display 3.
        // Counted among the two offered it would be Display 2. The named one shows its model and
        // no number.
        QCOMPARE(labels, (QStringList{u"DELL U2415"_s, u"Display 3"_s}));
    }

    void theOutputRowsNameTheSelection()
    {
        QVERIFY(show(u"song"_s));
        // Six lines to a slide turn the 42 lines of the verse into 7 slides. Index 2 is the third
        // of them, hence "3/7": the row counts from 1 and the notifier from 0.
        m_fixture->presentation().setMaxLinesPerSlide(6);
        m_fixture->presentation().configure(u"Sunday"_s,
                                            {entry(1, 10, u"Amazing Grace"_s, verse(42))});
        m_fixture->presentation().showSlide(2);
        selectTab(u"output"_s);
        QQuickItem *slide = visible(u"currentSlideRow"_s);
        QVERIFY(slide);
        QTRY_COMPARE(findItem(slide, u"infoRowValue"_s)->property("text").toString(), u"3/7"_s);
        shot(u"cockpit_inspector_output_song"_s);
    }

    // Background panel.

    void theGeneratedSegmentOnlyOpensItsEditor()
    {
        QVERIFY(show(u"song"_s));
        selectTab(u"background"_s);
        QQuickItem *modes = visible(u"backgroundModeControl"_s);
        QVERIFY(modes);
        QQuickItem *segments = findItem(modes, u"segmentedTextRowControl"_s);
        QVERIFY(waitUntilStill(segments));
        // The middle of the whole control falls into its middle segment, the generated one.
        const QPoint middle =
            segments->mapToScene(QPointF(segments->width() / 2, segments->height() / 2)).toPoint();
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, middle);
        QTRY_VERIFY(visible(u"generated-background-panel"_s));
        // The editor is open while the style still says solid. Only the pill inside the editor,
        // clicked below, makes the generated background the slide's own.
        QCOMPARE(style().backgroundMode(), LyricsPresentationBackgroundMode::solid);
        shot(u"cockpit_background_generated"_s);
        click(visible(u"generatedBackgroundPill"_s));
        QTRY_COMPARE(style().backgroundMode(), LyricsPresentationBackgroundMode::generated);
    }

    void aVideoSlideOffersOnlyTheSolidDim()
    {
        QVERIFY(show(u"video"_s));
        selectTab(u"background"_s);
        QVERIFY(visible(u"mediaBackgroundPanel"_s));
        // The panel for media takes the place of the usual one, so there is no choice of
        // background mode.
        QVERIFY(!visible(u"backgroundModeControl"_s));
        // Looked up inside the media panel, to be sure that the slider found is the one belonging
        // to it.
        QQuickItem *dim = inPanel(u"mediaBackgroundPanel"_s, u"backgroundDimSlider"_s);
        QVERIFY(dim);
        // The slider has to start from the dim level for solid backgrounds, the one that applies
        // to a video slide.
        QCOMPARE(dim->property("value").toDouble(), double(m_fixture->presentation()
                                                               .state()
                                                               .activeRenderableStyle()
                                                               .solidBackgroundDimLevel()));
    }

    void theImageFitIsOfferedOnlyForACountdownOnAnImage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("offered");
        QTest::newRow("countdown") << u"countdown"_s << true;
        QTest::newRow("song") << u"song"_s << false;
    }
    void theImageFitIsOfferedOnlyForACountdownOnAnImage()
    {
        QFETCH(QString, kind);
        QFETCH(bool, offered);
        QVERIFY(show(kind));
        selectTab(u"background"_s);
        QQuickItem *panel = findItem(root(), u"backgroundControlsPanel"_s);
        QVERIFY(panel);
        // Makes sure that the panel starts on a solid background, so that the image panel further
        // down appears because of the selection.
        QTRY_COMPARE(panel->property("style").toMap().value(u"backgroundMode"_s).toString(),
                     u"solid"_s);
        // Two templates in a wide panel fit: centring clamps to the start.
        QTRY_VERIFY(
            m_fixture->container().read(presentationBackgroundTemplatesProvider).hasValue());
        // The second template, so that the strip has to try to centre a tile away from its start.
        // With the first one, a contentX of 0 would say nothing.
        m_fixture->presentation().selectTemplateBackgroundImage(
            m_fixture->container().read(presentationBackgroundTemplatesProvider).value().at(1));
        QTRY_VERIFY(visible(u"image-background-panel"_s));
        QTRY_VERIFY(visible(u"templateStrip"_s));
        QCOMPARE(visible(u"templateStrip"_s)->property("contentX").toDouble(), 0.0);
        // The pointer is turned into a yes or no, so one line checks both that the control is
        // there for a countdown and that it is missing for a song.
        QCOMPARE(visible(u"countdownImageFit"_s) != nullptr, offered);
        shot(u"cockpit_background_image_templates_%1"_s.arg(kind));
    }

    void deletingTheUploadedImageInUseKeepsTheImagePanel()
    {
        QVERIFY(show(u"song"_s));
        selectTab(u"background"_s);
        auto *panel = findItem(root(), u"backgroundControlsPanel"_s);
        QVERIFY(panel);
        QObject *state = panel->property("library").value<QObject *>();
        // Index 0 in the next call refers to the loaded list, so the images have to be there
        // first.
        QTRY_COMPARE(state->property("imagesPhase").toString(), u"ready"_s);
        QMetaObject::invokeMethod(state, "selectImage", Q_ARG(int, 0));
        QTRY_VERIFY(visible(u"uploaded-background-grid"_s));
        QTRY_VERIFY(visible(u"uploadedTile_41"_s));
        shot(u"cockpit_background_image_uploaded"_s);
        // Deleting goes by the image's id, while selecting above goes by its place in the list.
        QMetaObject::invokeMethod(state, "deleteImage", Q_ARG(qint64, 41));
        // The style cannot keep an image that no longer exists and falls back to generated. The
        // panel nevertheless stays on images, so the user is not moved away from the list being
        // worked on.
        QTRY_COMPARE(style().backgroundMode(), LyricsPresentationBackgroundMode::generated);
        QVERIFY(visible(u"image-background-panel"_s));
        // Appears once the list has been fetched again: the fixture's DELETE reply has emptied it.
        QTRY_VERIFY(visible(u"uploadedBackgroundEmpty"_s));
        shot(u"cockpit_background_image_uploaded_empty"_s);
    }

    void theTemplateTilesShowTheCachedMediaImage()
    {
        QVERIFY(show(u"song"_s));
        QTRY_VERIFY(
            m_fixture->container().read(presentationBackgroundTemplatesProvider).hasValue());
        // Selected before the panel opens, so the preview's canvas and the tile both want the same
        // picture.
        m_fixture->presentation().selectTemplateBackgroundImage(
            m_fixture->container().read(presentationBackgroundTemplatesProvider).value().at(0));
        selectTab(u"background"_s);
        QQuickItem *tile = visible(u"templateTile_dawn"_s);
        QVERIFY(tile);
        QQuickItem *picture = findItem(tile, u"mediaImagePicture"_s);
        QVERIFY(picture);
        QTRY_COMPARE(picture->property("status").toString(), u"ready"_s);
        QTRY_VERIFY(picture->property("hasImage").toBool());
        // One download for the tile and the preview's canvas, kept in the shared folder.
        const QString address =
            m_fixture->service.baseUrl().resolved(QUrl(u"/files/dawn.png"_s)).toString();
        // Counts the requests that reached the service. init() empties the pictures kept in
        // memory, so the one download belongs to this test.
        QCOMPARE(m_fixture->service.count(u"GET"_s, u"/files/dawn.png"_s), 1);
        QVERIFY(QDir(m_fixture->mediaFolder.path())
                    .exists(PresentationMediaCache::cachedFileName(address)));
        // Shown again, the tile takes the picture from memory without a loading phase.
        selectTab(u"text"_s);
        selectTab(u"background"_s);
        // Looked up again, because leaving the tab destroyed the panel together with the tile
        // found before.
        tile = visible(u"templateTile_dawn"_s);
        QVERIFY(tile);
        picture = findItem(tile, u"mediaImagePicture"_s);
        // Compared at once, without waiting: a tile that went through loading first would fail
        // here.
        QCOMPARE(picture->property("status").toString(), u"ready"_s);
        QTRY_VERIFY(picture->property("hasImage").toBool());
        QCOMPARE(m_fixture->service.count(u"GET"_s, u"/files/dawn.png"_s), 1);
    }

    void anUploadedTileWhosePictureFailsShowsThePlaceholder()
    {
        // Done by hand instead of through show(), because the image's address and its failing
        // reply have to be in place before the window asks for them.
        m_fixture = std::make_unique<InspectorScreenFixture>();
        m_fixture->backgroundImages[0]["public_url"] = m_fixture->service.baseUrl()
                                                           .resolved(QUrl(u"/files/gone.png"_s))
                                                           .toString()
                                                           .toStdString();
        m_fixture->service.on(u"GET"_s, u"/files/gone.png"_s, FakeReply::text(404, "missing"));
        selectInspectorSlide(m_fixture->presentation(), u"song"_s);
        m_view = showHostView(m_fixture->container(), kHost, u"InspectorHost.qml"_s);
        QVERIFY(m_view);
        selectTab(u"background"_s);
        QObject *library =
            findItem(root(), u"backgroundControlsPanel"_s)->property("library").value<QObject *>();
        QTRY_COMPARE(library->property("imagesPhase").toString(), u"ready"_s);
        QMetaObject::invokeMethod(library, "selectImage", Q_ARG(int, 0));
        QTRY_VERIFY(visible(u"uploadedTile_41"_s));
        QQuickItem *picture = findItem(visible(u"uploadedTile_41"_s), u"mediaImagePicture"_s);
        // The failure comes with the reply, so it is waited for; the placeholder is looked for
        // only after it.
        QTRY_COMPARE(picture->property("status").toString(), u"failed"_s);
        QVERIFY(findVisibleItem(visible(u"uploadedTile_41"_s), u"mediaImageFallback"_s));
        // Nothing of it stays in the cache folder, not even half written.
        const QDir folder(m_fixture->mediaFolder.path());
        const QString address =
            m_fixture->service.baseUrl().resolved(QUrl(u"/files/gone.png"_s)).toString();
        QVERIFY(!folder.exists(PresentationMediaCache::cachedFileName(address)));
        // Downloads in progress carry the ending .part. Together with the check above, neither a
        // finished nor an unfinished file may be left of the failed picture.
        QCOMPARE(folder.entryList({u"*.part"_s}, QDir::Files), QStringList());
    }

    void aTileClosedWhileItsPictureDownloadsIsLeftAlone()
    {
        m_fixture = std::make_unique<InspectorScreenFixture>();
        // The same picture as the fixture's, but 300 ms late, which leaves time to close the panel
        // before it arrives. Registered before the window exists, so the first request already
        // meets it.
        m_fixture->service.on(
            u"GET"_s, u"/files/field.png"_s,
            FakeReply::text(200, filledImageBytes({96, 96}, QColor(0x4C, 0x9A, 0x6A), "PNG"),
                            "image/png")
                .after(300ms));
        selectInspectorSlide(m_fixture->presentation(), u"song"_s);
        m_view = showHostView(m_fixture->container(), kHost, u"InspectorHost.qml"_s);
        QVERIFY(m_view);
        QTRY_VERIFY(
            m_fixture->container().read(presentationBackgroundTemplatesProvider).hasValue());
        m_fixture->presentation().selectTemplateBackgroundImage(
            m_fixture->container().read(presentationBackgroundTemplatesProvider).value().at(1));
        selectTab(u"background"_s);
        QQuickItem *tile = visible(u"templateTile_field"_s);
        QVERIFY(tile);
        // Confirms that the download is still on its way. Were it already done, closing the panel
        // would test nothing.
        QCOMPARE(findItem(tile, u"mediaImagePicture"_s)->property("status").toString(),
                 u"loading"_s);
        // The panel goes while the picture is on its way; the download still lands in the
        // folder, and the tile that asked for it is not touched.
        selectTab(u"text"_s);
        // The tile has to be really gone before the picture lands, so the rest of the test runs
        // without it.
        QTRY_VERIFY(!findItem(root(), u"templateTile_field"_s));
        const QString address =
            m_fixture->service.baseUrl().resolved(QUrl(u"/files/field.png"_s)).toString();
        QTRY_VERIFY(QDir(m_fixture->mediaFolder.path())
                        .exists(PresentationMediaCache::cachedFileName(address)));
        // The picture reaches the shared memory as well, so the next tile that wants it finds it
        // there even though the one that asked is gone.
        QTRY_VERIFY(PresentationMediaImageMemory::shared().contains(address));
        // Lets whatever is still pending run before the test ends, so that a late call to the
        // closed tile happens here and not in a later test.
        m_fixture->settle();
    }

    void aDeleteConfirmedAfterTheListChangedDeletesTheImageAskedAbout()
    {
        QVERIFY(show(u"song"_s));
        const QUrl base = m_fixture->service.baseUrl();
        // All images share one picture file: only ids and order matter here.
        auto image = [&](int id, const char *name) {
            return Json{
                {"id", id},
                {"organization_id", kOrganization},
                {"name", name},
                {"public_url", base.resolved(QUrl(u"/files/41.png"_s)).toString().toStdString()}};
        };
        m_fixture->backgroundImages = Json::array({image(41, "Stage"), image(42, "Hall")});
        m_fixture->service.on(u"DELETE"_s, u"/organization/3/background-images/42"_s,
                              FakeReply::json(200, envelope(nullptr)));
        selectTab(u"background"_s);
        QObject *library =
            findItem(root(), u"backgroundControlsPanel"_s)->property("library").value<QObject *>();
        QTRY_COMPARE(library->property("images").toList().size(), 2);
        // Place 1 is image 42 at this moment. The place is what the change of the list below
        // shifts.
        QMetaObject::invokeMethod(library, "selectImage", Q_ARG(int, 1));
        QTRY_VERIFY(visible(u"uploadedTile_42"_s));
        m_fixture->registry.clock.advance(250ms);
        click(findVisibleItem(visible(u"uploadedTile_42"_s), u"deleteBackgroundButton"_s));
        QQuickItem *confirm = nullptr;
        // The question opens in the window's overlay, which is why the search starts at the
        // window's content item.
        QTRY_VERIFY((confirm = findVisibleItem(m_view->contentItem(), u"dialogPrimaryButton"_s)));
        // Another operator's change puts a new image first while the question is open.
        m_fixture->backgroundImages =
            Json::array({image(43, "Porch"), image(41, "Stage"), image(42, "Hall")});
        // Changing the fixture's list alone does not reach the window; invalidating the provider
        // makes it fetch again.
        m_fixture->container().invalidate(organizationBackgroundImagesProvider(kOrganization));
        QTRY_COMPARE(library->property("images").toList().size(), 3);
        // Place 1 now holds image 41. A dialog that had remembered the place would delete that
        // one, while the id asked about is 42. The two counts below tell these cases apart.
        click(confirm);
        QTRY_COMPARE(
            m_fixture->service.count(u"DELETE"_s, u"/organization/3/background-images/42"_s), 1);
        QCOMPARE(m_fixture->service.count(u"DELETE"_s, u"/organization/3/background-images/41"_s),
                 0);
    }

    void aDurationPickedAfterItsPanelWentChangesNothing()
    {
        QVERIFY(show(u"countdown"_s));
        selectTab(u"countdown"_s);
        click(visible(u"countdownDurationPicker"_s));
        QQuickItem *accept = nullptr;
        QTRY_VERIFY((accept = findVisibleItem(m_view->contentItem(), u"dialogPrimaryButton"_s)));
        // Taken while the dialog is open and before the slide changes, to compare with at the end.
        const Milliseconds before =
            m_fixture->presentation().state().draftCustomSlides().at(0).countdownDuration();
        // The output steps to a song slide meanwhile: the tab follows, the panel goes.
        m_fixture->presentation().showSlide(0);
        QTRY_COMPARE(inspector()->selectedTab(), u"text"_s);
        m_fixture->registry.clock.advance(250ms);
        QTRY_VERIFY(!findItem(root(), u"countdownControlsPanel"_s));
        // The dialog lies in the window's overlay and so outlives the panel that opened it. Its
        // answer then has no panel to go to and must not change the countdown.
        click(accept);
        m_fixture->registry.clock.advance(500ms);
        QTRY_VERIFY(!findVisibleItem(m_view->contentItem(), u"countdownDurationDialog"_s));
        // Gives a late change the chance to happen before the duration is compared.
        m_fixture->settle();
        QCOMPARE(m_fixture->presentation().state().draftCustomSlides().at(0).countdownDuration(),
                 before);
    }

    void aDeleteConfirmedAfterTheGridWentDeletesNothing()
    {
        QVERIFY(show(u"song"_s));
        selectTab(u"background"_s);
        QObject *library =
            findItem(root(), u"backgroundControlsPanel"_s)->property("library").value<QObject *>();
        QTRY_COMPARE(library->property("imagesPhase").toString(), u"ready"_s);
        QMetaObject::invokeMethod(library, "selectImage", Q_ARG(int, 0));
        QTRY_VERIFY(visible(u"uploadedTile_41"_s));
        m_fixture->registry.clock.advance(250ms);
        click(findVisibleItem(visible(u"uploadedTile_41"_s), u"deleteBackgroundButton"_s));
        QQuickItem *confirm = nullptr;
        QTRY_VERIFY((confirm = findVisibleItem(m_view->contentItem(), u"dialogPrimaryButton"_s)));
        // The tab changes through the state object, since the open dialog lies over the tab bar.
        selectTab(u"text"_s);
        QTRY_VERIFY(!findItem(root(), u"backgroundControlsPanel"_s));
        click(confirm);
        m_fixture->registry.clock.advance(500ms);
        QTRY_VERIFY(!findVisibleItem(m_view->contentItem(), u"dialogPrimaryButton"_s));
        // The count of zero below means something only after pending work has run: a request sent
        // late would otherwise be missed.
        m_fixture->settle();
        QCOMPARE(m_fixture->service.count(u"DELETE"_s, u"/organization/3/background-images/41"_s),
                 0);
    }

    void solidBackground()
    {
        QVERIFY(show(u"song"_s));
        selectTab(u"background"_s);
        QTRY_VERIFY(visible(u"solid-background-panel"_s));
        shot(u"cockpit_background_solid"_s);
    }

    // Countdown field and its dialog.

    void theCountdownFieldWhileTypingAndItsDialog()
    {
        QVERIFY(show(u"countdown"_s));
        selectTab(u"countdown"_s);
        QTRY_VERIFY(visible(u"countdownControlsPanel"_s));
        QQuickItem *field = visible(u"countdownDurationField"_s);
        QVERIFY(field);
        // The field exposes its text input and its editor as properties, so the test can click the
        // one and watch the other.
        QQuickItem *input = field->property("input").value<QQuickItem *>();
        click(input);
        // Keys pressed before the field has entered its editing mode would be lost or go
        // elsewhere.
        QTRY_VERIFY(
            field->property("editor").value<QObject *>()->property("inlineEditing").toBool());
        QTest::keyClick(m_view.get(), Qt::Key_0);
        QTest::keyClick(m_view.get(), Qt::Key_1);
        QTest::keyClick(m_view.get(), Qt::Key_4);
        // The keys 0 and 1 make the hour and the single 4 reads as four minutes, with the seconds
        // still at zero.
        QTRY_COMPARE(input->property("text").toString(), u"01:04:00"_s);
        QVERIFY(visible(u"countdownDurationAccept"_s));
        shot(u"cockpit_countdown_field_typing"_s);
        click(visible(u"countdownDurationAccept"_s));
        // One hour and four minutes: 3600 + 240 = 3840 seconds, or 3,840,000 ms.
        QTRY_COMPARE(
            m_fixture->presentation().state().draftCustomSlides().at(0).countdownDuration(),
            Milliseconds((3600 + 4 * 60) * 1000));
        click(visible(u"countdownDurationPicker"_s));
        // Dialogs open over the navigator, in the window's overlay.
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"countdownDurationDialog"_s));
        shot(u"cockpit_countdown_dialog"_s);
    }

    // Status lines and the saved settings.

    void withoutTheRightTheSlideshowIsReadOnly()
    {
        QVERIFY(show(u"countdown"_s));
        // The right goes while the page is open, so the status line has to follow the policy and
        // not just read it once.
        m_fixture->policy().setOwner(false);
        QQuickItem *status = nullptr;
        QTRY_VERIFY((status = visible(u"mediaStatusText"_s)));
        QTRY_COMPARE(status->property("text").toString(),
                     u"You can view this media but not change it."_s);
        // The message alone would not be enough: the button that saves has to be gone as well.
        QVERIFY(!visible(u"mediaSaveLayoutButton"_s));
        shot(u"cockpit_status_read_only"_s);
    }

    void aSaveShowsSavedInGreenForTwoSeconds()
    {
        QVERIFY(show(u"countdown"_s));
        // The controller is keyed by organisation and set list together, so this is the one the
        // page's status line watches.
        auto &slideshow = m_fixture->container().notifier(
            presentationMediaControllerProvider({kOrganization, kSetlist}));
        QQuickItem *status = nullptr;
        QTRY_VERIFY((status = visible(u"mediaStatusText"_s)));
        // Nothing has been loaded at this point, as the test starts the load itself further down.
        // That gives it a steady loading state to look at.
        QTRY_COMPARE(status->property("text").toString(), u"Loading settings…"_s);
        shot(u"cockpit_status_loading"_s);
        auto loading = slideshow.load();
        QTRY_VERIFY(slideshow.isLoaded());
        // The countdown added here is not saved yet.
        selectInspectorSlide(m_fixture->presentation(), u"countdown"_s);
        QTRY_COMPARE(status->property("text").toString(), u"Unsaved slideshow changes"_s);
        shot(u"cockpit_status_unsaved"_s);
        auto saving = slideshow.save();
        QTRY_COMPARE(status->property("text").toString(), u"Slideshow saved"_s);
        QCOMPARE(status->property("textStyle").value<TextStyle>().color, QColor(0xFF4ADE80));
        shot(u"cockpit_status_saved"_s);
        // The picture taken just before has already moved the clock by 400 ms, so 2.4 s have
        // passed since the save. Only the colour goes back to grey; the words stay.
        m_fixture->registry.clock.advance(2s);
        QTRY_COMPARE(status->property("textStyle").value<TextStyle>().color, QColor(0xFF8585A5));
        QCOMPARE(status->property("text").toString(), u"Slideshow saved"_s);
    }

    void aPersonalSetListNeverOffersToSaveDefaults()
    {
        QVERIFY(show(u"song"_s));
        // 0 stands for a set list that belongs to no organisation.
        root()->setProperty("organizationId", 0);
        // Gets no organisation id, so it judges the personal case by its own default, next to the
        // page that was given 0.
        auto *controls = new PresentationSettingsActions(this);
        controls->attach(m_fixture->container());
        controls->setSetlistId(kSetlist);
        QVERIFY(!controls->showsSave());
        QVERIFY(!controls->canSave());
        QCOMPARE(controls->restoreLabelKey(), u"presentation.restore_defaults"_s);
        QTRY_VERIFY(visible(u"settingsStatusBar"_s));
        QVERIFY(!visible(u"mediaStatusText"_s));
        // Deleted here because it is attached to the fixture's container, which cleanup()
        // destroys, while its parent, the test object, lives on.
        delete controls;
    }

    void theSavedSettingsSection_data()
    {
        QTest::addColumn<int>("organization");
        QTest::addColumn<bool>("saveShown");
        QTest::newRow("organisation") << int(kOrganization) << true;
        QTest::newRow("personal") << 0 << false;
    }
    void theSavedSettingsSection()
    {
        QFETCH(int, organization);
        QFETCH(bool, saveShown);
        m_fixture = std::make_unique<InspectorScreenFixture>();
        selectInspectorSlide(m_fixture->presentation(), u"song"_s);
        // Loads the settings section as a page of its own, without inspector or navigator. The ids
        // are passed along with the page, so it has no moment without them.
        m_view = showScreen(
            m_fixture->container(),
            QUrl(u"qrc:/Melodeck/PresentationCockpit/PresentationSettingsControls.qml"_s),
            {420, 260}, {{u"setlistId"_s, kSetlist}, {u"organizationId"_s, organization}});
        QVERIFY(m_view);
        QTRY_COMPARE(findVisibleItem(root(), u"settingsScopeText"_s)->property("text").toString(),
                     u"These settings are saved with this set list."_s);
        // One comparison covers both rows: the button has to be there for the organisation and
        // missing for the personal set list.
        QCOMPARE(findVisibleItem(root(), u"saveOrgDefaultsButton"_s) != nullptr, saveShown);
        // Before the first settings reply the save is not offered as a live action.
        if (saveShown)
            QVERIFY(!findVisibleItem(root(), u"saveOrgDefaultsButton"_s)->isEnabled());
        shot(u"cockpit_saved_settings_%1"_s.arg(QString::fromLatin1(QTest::currentDataTag())));
    }

    void aRightLostWhileConfirmingSavesNothing()
    {
        QVERIFY(show(u"song"_s));
        // A local object, so it is gone before cleanup() destroys the container it is attached to.
        PresentationSettingsActions actions;
        actions.attach(m_fixture->container());
        actions.setSetlistId(kSetlist);
        actions.setOrganizationId(kOrganization);
        // The owner's right has to have arrived before it is taken away; otherwise the test would
        // cover a right not yet known instead of one that was lost.
        QTRY_VERIFY(m_fixture->container()
                        .read(organizationAccessPolicyProvider(kOrganization))
                        .hasValue());
        m_fixture->policy().setOwner(false);
        // Called directly, as a confirmation would do after the right has gone. The method itself
        // has to look at the right again, since no dimmed button stands in between.
        actions.saveOrganizationDefaults();
        m_fixture->settle();
        QCOMPARE(m_fixture->service.count(u"PUT"_s, u"/organization/3/presentation-settings"_s), 0);
    }
};

// QTEST_MAIN supplies main() with an application object and runs the slots. As the class is
// declared in a .cpp file, its meta-object code is included below it; without that line the
// program would not link.
QTEST_MAIN(CockpitInspectorScreensTest)
#include "test_cockpit_inspector_screens.moc"
