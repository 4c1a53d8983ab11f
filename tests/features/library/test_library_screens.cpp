/*
 * Scripts the replies of a fake service, lets a save run into version conflicts and answers the
 * resulting dialog with real mouse clicks in an offscreen window. Each test gets a fresh screen
 * from init(), and cleanup() destroys it before checking that no QML warning was collected. Saves
 * are started without waiting for them, because they can finish only after the test has clicked.
 * Items are found by object name in the window's whole scene, so renaming one in QML breaks the
 * lookups here.
 */
#include "idle_frames.h"
#include "library_view_fixture.h"

#include "accessibility_settings.h"
#include "features/library/song_conflict_reviewer.h"
#include "features/library/song_repository.h"
#include "qml_warnings.h"
#include "quick_items.h"
#include "registry/qml_holder.h"
#include "screen_test_case.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

// The tags are fixed to "Hymn" and "Live", so a draft holding only "Hymn" differs from this song
// in its tags as well as its title.
Json songVersion(qint64 version, const char *title)
{
    Json song = songJson(1, QString::fromUtf8(title));
    song["version"] = version;
    song["tags"] = Json::array({"Hymn", "Live"});
    return envelope(song);
}

// Texts come back in visiting order and hidden items are skipped, so callers can compare both the
// content and the sequence of what is on screen.
QStringList visibleTexts(QQuickItem *root, const QString &objectName)
{
    QStringList texts;
    visitItems(root, [&](QQuickItem *item) {
        if (item->objectName() == objectName && item->isVisible())
            texts.append(item->property("text").toString());
    });
    return texts;
}

} // namespace

// The library's dialogs on the gallery page, offscreen, driven by mouse clicks.
class TestLibraryScreens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpScreenTests(); }
    void cleanupTestCase() { uninstallQmlWarningCollector(); }

    void init()
    {
        // Cleared before the screen is built, so that warnings raised while the QML loads count
        // against this test.
        qmlWarnings().clear();
        m_screen = std::make_unique<LibraryViewFixture>();
        QVERIFY(m_screen->show());
        // Both raw pointers borrow from m_screen and dangle once cleanup() resets it.
        m_fixture = m_screen->fixture.get();
        m_view = m_screen->view.get();
    }
    void cleanup()
    {
        // The screen goes first so that warnings raised during its destruction are also in the
        // comparison below.
        m_screen.reset();
        QCOMPARE(qmlWarnings().join(u'\n'), QString());
    }

    // Two conflicts in a row: the dialog comes twice, the second time with the newer values,
    // and the save writes on the newest version.
    void conflictDialogShowsEachNewerVersion()
    {
        m_fixture->service.onSequence(
            u"PUT"_s, u"/song/1"_s,
            {FakeReply::json(409, Json{{"code", "SONG_VERSION_CONFLICT"}}),
             FakeReply::json(409, Json{{"code", "SONG_VERSION_CONFLICT"}}),
             FakeReply::json(200, songVersion(8, "Mine"))});
        // Each conflict is followed by one read: version 5 after the first, version 6 after the
        // second.
        m_fixture->service.onSequence(u"GET"_s, u"/song/1"_s,
                                      {FakeReply::json(200, songVersion(5, "Theirs")),
                                       FakeReply::json(200, songVersion(6, "Theirs again"))});
        auto repository = m_fixture->container().read(songRepositoryProvider);
        const auto outcome = start(saveSongWithConflictReview(
            *reviewer(), [repository]() { return repository->getSong(1); }, 3,
            {{u"title"_s, u"Mine"_s}, {u"tags"_s, QStringList{u"Hymn"_s}}},
            [repository](qint64 base) {
                return repository->updateSong(
                    1,
                    {.baseSongVersion = base, .title = u"Mine"_s, .tags = QStringList{u"Hymn"_s}});
            }));
        for (const QString &theirs : {u"Theirs"_s, u"Theirs again"_s}) {
            QTRY_VERIFY(findVisibleItem(scene(), u"conflictReplaceButton"_s));
            // Title first, then tags, each as the service's value followed by the draft's. On the
            // second pass the button of the first dialog may still be visible, so waiting for the
            // new title is what shows that the second dialog has arrived.
            QTRY_COMPARE(visibleTexts(scene(), u"conflictValueText"_s),
                         (QStringList{theirs, u"Mine"_s, u"Hymn, Live"_s, u"Hymn"_s}));
            if (theirs == u"Theirs"_s) {
                QVERIFY(waitUntilSettled(*m_view));
                saveScreenshot(m_view->grabWindow(), u"library_conflict_side_by_side.png"_s);
            }
            // Clicked once the dialog has finished coming in.
            QVERIFY(waitUntilSettled(*m_view));
            // The button is looked up again here, because its position counts only after the
            // animation has ended.
            QTest::mouseClick(m_view, Qt::LeftButton, {},
                              centreOf(findVisibleItem(scene(), u"conflictReplaceButton"_s)));
        }
        QTRY_VERIFY_WITH_TIMEOUT(outcome->finished, 15000);
        QVERIFY(outcome->value && outcome->value->has_value());
        // The first write uses base 3 and is refused, the next follows the read of version 5 and
        // is refused too, and the last must carry 6. A body without the field yields 0 and fails
        // the comparison.
        QCOMPARE(int(m_fixture->service.requests(u"PUT"_s, u"/song/1"_s)
                         .last()
                         .json()
                         .value("base_song_version", 0)),
                 6);
    }

    // Both ways of leaving the dialog without replacing must end the save unwritten.
    void conflictDialogAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("written");
        QTest::newRow("keep editing") << u"conflictContinueButton"_s << false;
        QTest::newRow("close button") << u"dialogCloseButton"_s << false;
        QTest::newRow("replace") << u"conflictReplaceButton"_s << true;
    }
    void conflictDialogAnswers()
    {
        QFETCH(QString, button);
        QFETCH(bool, written);
        // The second reply is used up only by the "replace" row, since the other rows stop after
        // the refused write.
        m_fixture->service.onSequence(
            u"PUT"_s, u"/song/1"_s,
            {FakeReply::json(409, Json{{"code", "SONG_VERSION_CONFLICT"}}),
             FakeReply::json(200, songVersion(8, "Song"))});
        // The service's title equals the draft's, so the version conflict comes with no differing
        // field and the dialog shows its "no differences" item.
        m_fixture->service.on(u"GET"_s, u"/song/1"_s, FakeReply::json(200, songVersion(5, "Song")));
        auto repository = m_fixture->container().read(songRepositoryProvider);
        const auto outcome = start(saveSongWithConflictReview(
            *reviewer(), [repository]() { return repository->getSong(1); }, 3,
            {{u"title"_s, u"Song"_s}},
            [repository](qint64 base) {
                return repository->updateSong(1, {.baseSongVersion = base, .title = u"Song"_s});
            }));
        QTRY_VERIFY(findVisibleItem(scene(), button));
        QVERIFY(findVisibleItem(scene(), u"conflictNoDifferences"_s));
        QVERIFY(waitUntilSettled(*m_view));
        QTest::mouseClick(m_view, Qt::LeftButton, {}, centreOf(findVisibleItem(scene(), button)));
        QTRY_VERIFY_WITH_TIMEOUT(outcome->finished, 15000);
        QCOMPARE(outcome->value && outcome->value->has_value(), written);
        // One write means the save stopped at the conflict, two mean it was sent again after the
        // click.
        QCOMPARE(m_fixture->service.requests(u"PUT"_s, u"/song/1"_s).size(), written ? 2 : 1);
    }

    // Either cause alone is enough to stack the columns: 560 pixels at normal text size, or 1000
    // pixels with text at 1.4.
    void conflictDialogStacksWhenNarrowOrLargeText_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("textScale");
        QTest::addColumn<bool>("sideBySide");
        QTest::addColumn<QString>("screenshot");
        QTest::newRow("wide") << 1000 << 1.0 << true << QString();
        QTest::newRow("narrow") << 560 << 1.0 << false << u"library_conflict_stacked.png"_s;
        QTest::newRow("large text") << 1000 << 1.4 << false << QString();
    }
    void conflictDialogStacksWhenNarrowOrLargeText()
    {
        QFETCH(int, width);
        QFETCH(double, textScale);
        QFETCH(bool, sideBySide);
        QFETCH(QString, screenshot);
        // Text scale and width are set before the dialog opens, so it appears under the conditions
        // being tested.
        m_fixture->registry.desktopAccessibility->set({false, textScale});
        m_view->resize(width, 760);
        // A QML function without type annotations takes and returns QVariant, and invokeMethod
        // fails if the argument types given here do not match.
        QVERIFY(QMetaObject::invokeMethod(root(), "openConflictDialog",
                                          Q_RETURN_ARG(QVariant, m_ignored),
                                          Q_ARG(QVariant, root()->property("sampleConflicts"))));
        QTRY_VERIFY(findVisibleItem(scene(), u"conflictCurrent"_s));
        const QQuickItem *current = findVisibleItem(scene(), u"conflictCurrent"_s);
        const QQuickItem *draft = findVisibleItem(scene(), u"conflictDraft"_s);
        // Equal y means side by side, different y means stacked. The coordinates are relative to
        // each item's parent, so the two must keep a common one.
        QCOMPARE(qFuzzyCompare(current->y(), draft->y()), sideBySide);
        if (!screenshot.isEmpty()) {
            QVERIFY(waitUntilSettled(*m_view));
            saveScreenshot(m_view->grabWindow(), screenshot);
        }
    }

private:
    QQuickItem *root() { return m_view->rootObject(); }
    // The content item is the top of the window's scene, so a search from here also reaches items
    // outside the root object, such as those in an overlay.
    QQuickItem *scene() { return m_view->contentItem(); }
    SongConflictReviewer *reviewer()
    {
        // The cast gives null if the page has no such property or it holds another type, and the
        // tests dereference the result directly.
        return qvariant_cast<SongConflictReviewer *>(root()->property("conflictReview"));
    }

    std::unique_ptr<LibraryViewFixture> m_screen;
    LibraryFixture *m_fixture = nullptr;
    QQuickView *m_view = nullptr;
    // Only gives invokeMethod a place for the return value; nothing reads it.
    QVariant m_ignored;
};

// These tests open a window and therefore need a GUI application. The moc file is included because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestLibraryScreens)
#include "test_library_screens.moc"
