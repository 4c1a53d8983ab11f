/*
 * Checks which properties the viewer page is given when a song is opened from a list or a
 * songbook, and when the opening task ends. The workflows run in a container whose navigator is
 * replaced by a recording one, and the tests read the pushed page from there. Deleting that page
 * stands for closing the viewer, and the task is expected to finish after it.
 */
#include "library_fixture.h"

#include "features/library/song_open_workflows.h"
#include "recording_navigator.h"
#include "shell/ports/song_viewer_port.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

SongResponse song(qint64 id)
{
    return SongResponse::fromJson(songJson(id));
}

} // namespace

class TestLibraryOpen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The navigator must exist before the fixture, since the override takes a copy of the pointer.
    // The dismiss override writes into m_dismissed instead of doing the real work.
    void init()
    {
        m_navigator = std::make_shared<RecordingNavigator>();
        m_dismissed.clear();
        m_fixture = std::make_unique<LibraryFixture>(std::vector<Override>{
            shellNavigatorProvider.overrideWithValue(
                std::static_pointer_cast<ShellNavigator>(m_navigator)),
            dismissImportedLabelProvider.overrideWithValue(DismissImportedLabel(
                [this](ProviderContainer &, qint64 id) { m_dismissed.append(id); }))});
    }
    // Drops the container while the navigator and the list used by its overrides are still there.
    void cleanup() { m_fixture.reset(); }

    void importedMarkGoesAtOnce_data()
    {
        QTest::addColumn<bool>("clearImportedLabel");
        QTest::newRow("imported") << true;
        QTest::newRow("not imported") << false;
    }
    void importedMarkGoesAtOnce()
    {
        QFETCH(bool, clearImportedLabel);
        const auto opened = start(openSongFromList(
            m_fixture->container(), {song(5), {song(4), song(5)}, clearImportedLabel, {}}));
        // Checked while the viewer is still open: the mark must go on opening, not on closing.
        QCOMPARE(m_dismissed, clearImportedLabel ? QList<qint64>{5} : QList<qint64>{});
        QVERIFY(!opened->finished);
        // The viewer is closed straight away.
        delete m_navigator->page.data();
        QTRY_VERIFY(opened->finished);
        // Counted again after closing, so a second dismissal would show up here.
        QCOMPARE(m_dismissed.size(), clearImportedLabel ? 1 : 0);
        const QVariantMap page = m_navigator->pushed.first();
        QCOMPARE(m_navigator->screens.first(),
                 m_fixture->container().read(songViewerPortProvider).songScreen);
        QCOMPARE(page.value(u"songId"_s).toLongLong(), 5);
        QCOMPARE(page.value(u"contextSongIds"_s).toList(), (QVariantList{4, 5}));
        QCOMPARE(page.value(u"hostMode"_s).toString(), u"route"_s);
        QVERIFY(page.value(u"setlistSongIds"_s).toList().isEmpty());
    }

    void editedCallbackReachesTheCaller()
    {
        QList<qint64> edited;
        const auto opened = start(
            openSongFromList(m_fixture->container(),
                             {song(5), {song(5)}, false, [&edited](qint64 id) -> QCoro::Task<> {
                                  edited.append(id);
                                  co_return;
                              }}));
        // The C++ callback reaches the page wrapped in a QObject, which is called by method name
        // as the page would do it.
        auto *callback =
            m_navigator->pushed.first().value(u"songEditedHandler"_s).value<QObject *>();
        QVERIFY(callback);
        QVERIFY(QMetaObject::invokeMethod(callback, "call", Q_ARG(qint64, 5)));
        QCOMPARE(edited, QList<qint64>{5});
        // The task waits for the page to go, so without this delete the check below would time
        // out.
        delete m_navigator->page.data();
        QTRY_VERIFY(opened->finished);
    }

    void songbookSongOpensInSongbookOrder()
    {
        const auto opened =
            start(openSongbookSong(m_fixture->container(), {song(2), {song(9), song(2), song(4)}}));
        const QVariantMap page = m_navigator->pushed.first();
        QCOMPARE(page.value(u"songId"_s).toLongLong(), 2);
        // The context keeps the order handed in, 9, 2, 4, and is not sorted by id.
        QCOMPARE(page.value(u"contextSongIds"_s).toList(), (QVariantList{9, 2, 4}));
        QCOMPARE(page.value(u"contextSongs"_s).toList().size(), 3);
        QVERIFY(!page.contains(u"songEditedHandler"_s));
        QVERIFY(m_dismissed.isEmpty());
        delete m_navigator->page.data();
        QTRY_VERIFY(opened->finished);
    }

private:
    std::shared_ptr<RecordingNavigator> m_navigator;
    QList<qint64> m_dismissed;
    std::unique_ptr<LibraryFixture> m_fixture;
};

QTEST_MAIN(TestLibraryOpen)
#include "test_library_open.moc"
