/*
 * Loads the media actions into a window through QML and drives them from C++ by invoking their
 * methods, clicking dialog buttons and closing the file dialog. A fresh fixture and view are built
 * for each test, with a local slide that clashes with the service's slideshow. QML signals are
 * gathered into properties that the tests poll, since results arrive through the event loop. After
 * each test the view goes before the fixture, and the collected QML warnings must be empty.
 */
#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_test_case.h"
#include "test_host_view.h"
#include "upload_fixture.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

// The handlers store what the signals report, so C++ can read it later. The list is extended with
// concat and assigned anew because changing a var property's array in place would not signal a
// change.
const QByteArray kActionsHost = navigatorHostQml("import Melodeck.PresentationMedia",
                                                 R"(PresentationMediaActions {
           id: mediaActions
           objectName: "mediaActions"
           organizationId: 3
           setlistId: 5
           property var results: []
           property int cancelled: 0
           onSaved: ok => results = results.concat([ok])
           onPickCancelled: cancelled += 1
       }
       Holder {
           id: slideUploads
           objectName: "slideUploads"
           provider: "presentationMediaUploadProvider"
           key: ({organizationId: 3, setlistId: 5})
       })");

} // namespace

// The media actions as a panel uses them: the overwrite question in the shared confirmation
// dialog (saved to build/screenshots/) and the file dialog offering the media types.
class PresentationMediaActionsViewTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the view, which uses its container, so the view is destroyed first even
    // without the explicit resets.
    std::unique_ptr<SlidesFixture> m_fixture;
    std::unique_ptr<QQuickView> m_view;

    // Looked up on each call because the view, and the object with it, is rebuilt for each test.
    QObject *actions() { return m_view->rootObject()->findChild<QObject *>(u"mediaActions"_s); }
    QVariantList results() { return actions()->property("results").toList(); }
    bool click(const QString &name)
    {
        // A missing or hidden item gives false, so the caller's check fails there instead of the
        // click passing a null item on.
        QQuickItem *item = findVisibleItem(m_view->contentItem(), name);
        if (!item)
            return false;
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(item));
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        setUpScreenTests();
        // Registered once, before the first view loads QML that names a provider.
        registerPresentationMediaQmlHolders();
    }
    void init()
    {
        // Warnings left from before this test must not count against it.
        qmlWarnings().clear();
        m_fixture = std::make_unique<SlidesFixture>();
        // A local countdown while the service's slideshow gained another one.
        m_fixture->presentation().addCountdownCustomSlide();
        m_fixture->service.on(
            u"GET"_s, u"/setlist/5/media"_s,
            FakeReply::json(200,
                            envelope(Json::array({PresentationFixture::slideshowItemJson(
                                9, 0, std::nullopt, Json{{"countdown_duration_seconds", 60}})}))));
        m_view = showHostView(m_fixture->container(), kActionsHost, u"media actions"_s);
        QVERIFY(m_view);
    }
    void cleanup()
    {
        m_view.reset();
        m_fixture.reset();
        // Compared after both resets, so warnings raised while the view is torn down are caught
        // too.
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    void theOverwriteQuestionDecidesTheSave_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("saved");
        QTest::newRow("cancel") << u"dialogCloseButton"_s << false;
        QTest::newRow("overwrite") << u"dialogPrimaryButton"_s << true;
    }

    void theOverwriteQuestionDecidesTheSave()
    {
        QFETCH(QString, button);
        QFETCH(bool, saved);
        // The parameter of a QML function without declared types is passed as a QVariant. The call
        // returns while the save is still waiting for its answer, hence the polling below.
        QVERIFY(QMetaObject::invokeMethod(actions(), "save", Q_ARG(QVariant, 0)));
        QTRY_VERIFY(findVisibleItem(m_view->contentItem(), u"dialogPrimaryButton"_s));
        QQuickItem *primary = findVisibleItem(m_view->contentItem(), u"dialogPrimaryButton"_s);
        QCOMPARE(primary->property("label").toString(), u"Overwrite"_s);
        // The button must have stopped moving, or the click could miss it and the screenshot would
        // catch it halfway.
        QVERIFY(waitUntilStill(primary));
        if (saved)
            saveScreenshot(m_view->grabWindow(), u"presentation_media_overwrite_question.png"_s);
        QVERIFY(click(button));
        // Waits for the saved signal, which comes after the dialog's answer and, when confirmed,
        // the PUT. Reading the counts earlier would race with them.
        QTRY_COMPARE(results().size(), 1);
        QCOMPARE(results().first().toBool(), saved);
        QCOMPARE(m_fixture->service.count(u"PUT"_s, u"/setlist/5/media"_s), saved ? 1 : 0);
        QCOMPARE(m_fixture->slideshow().hasRemoteConflict(), !saved);
    }

    void aSetListsHoldersTakeTheirKeyFromQml()
    {
        QObject *holder = m_view->rootObject()->findChild<QObject *>(u"slideUploads"_s);
        QVERIFY(holder);
        // Comparing addresses shows that the key written in QML reaches the fixture's own
        // controller and not a second one made for an unequal key.
        QCOMPARE(holder->property("object").value<QObject *>(), &m_fixture->uploads());
    }

    void theFileDialogOffersTheImageTypes()
    {
        QVERIFY(QMetaObject::invokeMethod(actions(), "pick", Q_ARG(QVariant, true)));
        QObject *request = nullptr;
        QTRY_VERIFY((request = actions()->property("fileRequest").value<QObject *>()));
        QObject *dialog = nullptr;
        // The dialog is recognised by having a nameFilters property; for a child without one,
        // property returns an invalid QVariant.
        for (QObject *child : actions()->children()) {
            if (child->property("nameFilters").isValid())
                dialog = child;
        }
        QVERIFY(dialog);
        // The extensions are expected as one filter with patterns separated by spaces, not as four
        // filters.
        QCOMPARE(dialog->property("nameFilters").toStringList(),
                 QStringList{u"*.jpg *.jpeg *.png *.webp"_s});
        // The operator closes the dialog (offscreen has no platform dialog to show).
        QVERIFY(QMetaObject::invokeMethod(dialog, "rejected"));
        QTRY_COMPARE(actions()->property("cancelled").toInt(), 1);
    }
};

// Unlike a guiless main, this creates the GUI application that a QQuickView needs.
QTEST_MAIN(PresentationMediaActionsViewTest)
#include "test_presentation_media_actions_view.moc"
