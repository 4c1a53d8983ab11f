/*
 * Tests the media cache against a local fake HTTP server and a hand-driven clock, then the video
 * command source and the in-memory image store on their own. Downloads go into a folder below a
 * temporary directory, and the tests look at both the request count and the files left there. Time
 * limits are reached by advancing the clock, so no test waits for them in real time. The connect
 * limit needs a real port that stays silent, which is made with plain sockets.
 */
#include "await.h"
#include "fake_clock.h"
#include "fake_service.h"
#include "features/lyrics_presentation/media/presentation_media_cache.h"
#include "features/lyrics_presentation/media/presentation_video_source.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A port on 127.0.0.1 that never takes a connection: it listens with room for one waiting
// connection and that room is taken, so the system drops every further connect attempt.
class UnansweringPort
{
public:
    // The steps build on one another: bind to a free port, listen, read the port back, then use up
    // the queue with a connection of its own. If a step fails, port() gives 0, which the test
    // checks before going on.
    UnansweringPort()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and the system picks a free one; getsockname() below reads back
        // which.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // These calls return 0 on success, so the chain stops at the first one that fails and
        // leaves m_port at 0.
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) ||
            ::listen(m_listener, 0) ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length))
            return;
        m_port = ntohs(address.sin_port);
        // This connection is never accepted. It has to stay open as long as the object lives, or
        // the place in the queue would be free again.
        m_filler = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_filler < 0 ||
            ::connect(m_filler, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0)
            m_port = 0;
    }
    ~UnansweringPort()
    {
        // A descriptor of -1 was never opened and must not be closed.
        if (m_filler >= 0)
            ::close(m_filler);
        if (m_listener >= 0)
            ::close(m_listener);
    }
    quint16 port() const { return m_port; }

private:
    int m_listener = -1;
    int m_filler = -1;
    quint16 m_port = 0;
};

} // namespace

class PresentationMediaTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fileNames_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("extension");
        QTest::newRow("plain") << u"https://cdn.example/media/a.png"_s << u".png"_s;
        QTest::newRow("query") << u"https://cdn.example/media/a.png?v=2"_s << u".png"_s;
        // An ending with a colon or an encoded slash is dropped as a whole, and so is one of
        // eleven letters. The name is then the bare UUID.
        QTest::newRow("stream syntax") << u"https://cdn.example/media/x.mp4:alt"_s << QString();
        QTest::newRow("separator") << u"https://cdn.example/media/x.a%2F..%2Fb"_s << QString();
        QTest::newRow("too long") << u"https://cdn.example/a.abcdefghijk"_s << QString();
        QTest::newRow("none") << u"https://cdn.example/media/video"_s << QString();
    }
    void fileNames()
    {
        QFETCH(QString, address);
        QFETCH(QString, extension);
        const QString name = PresentationMediaCache::cachedFileName(address);
        QCOMPARE(name, PresentationMediaCache::cachedFileName(address));
        // A UUID without braces is 32 hex digits and 4 hyphens. With ".png" the name has 40
        // characters, without an extension 36.
        QCOMPARE(name.size(), 36 + extension.size());
        QVERIFY(name.endsWith(extension));
        QVERIFY(!name.contains(u'/') && !name.contains(u':'));
        // Queries name different files.
        QVERIFY(name != PresentationMediaCache::cachedFileName(address + u"&x=1"_s));
        // The UUID v5 of the address in the URL namespace.
        QCOMPARE(PresentationMediaCache::cachedFileName(u"https://example.com"_s).left(36),
                 QUuid::createUuidV5(QUuid(u"6ba7b811-9dad-11d1-80b4-00c04fd430c8"_s),
                                     u"https://example.com"_s)
                     .toString(QUuid::WithoutBraces));
    }

    void oneAddressDownloadsOnce()
    {
        FakeService service;
        // The 50 ms delay keeps the first download under way while the second request for the same
        // address comes in, so both have to share it.
        service.on(u"GET"_s, u"/media/a.png"_s,
                   FakeReply::text(200, QByteArray(4096, 'p'), "image/png").after(50ms));
        QTemporaryDir dir;
        FakeClock clock;
        PresentationMediaCache cache(dir.filePath(u"presentation_media"_s), clock);
        const QString address = service.baseUrl().toString() + u"/media/a.png"_s;
        auto first = cache.imageBytes(address);
        auto second = cache.imageBytes(address);
        QCOMPARE(await(std::move(first)).size(), 4096);
        QCOMPARE(await(std::move(second)).size(), 4096);
        QCOMPARE(service.count(u"GET"_s, u"/media/a.png"_s), 1);
        // Kept on disk under its name: a later request downloads nothing.
        QCOMPARE(await(cache.file(address)),
                 QDir(cache.folder()).filePath(PresentationMediaCache::cachedFileName(address)));
        QCOMPARE(service.count(u"GET"_s, u"/media/a.png"_s), 1);
        // One file also means that no partial download was left beside the finished one.
        QCOMPARE(QDir(cache.folder()).entryList(QDir::Files).size(), 1);
    }

    void failuresLeaveNothing()
    {
        FakeService service;
        service.on(u"GET"_s, u"/media/gone.mp4"_s, FakeReply::text(404, "missing"));
        QTemporaryDir dir;
        FakeClock clock;
        PresentationMediaCache cache(dir.filePath(u"presentation_media"_s), clock);
        QVERIFY_THROWS_EXCEPTION(
            PresentationMediaCacheError,
            await(cache.videoPath(service.baseUrl().toString() + u"/media/gone.mp4"_s)));
        QVERIFY(QDir(cache.folder()).entryList(QDir::Files).isEmpty());
        // Written out with try and catch because the message is checked as well as the type.
        try {
            await(cache.file(u"file:///etc/passwd"_s));
            QFAIL("a local address was fetched");
        } catch (const PresentationMediaCacheError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), u"Expected a public media URL."_s);
        }
        // Failed once, tried again next time.
        service.on(u"GET"_s, u"/media/gone.mp4"_s, FakeReply::text(200, "video"));
        QVERIFY(
            !await(cache.videoPath(service.baseUrl().toString() + u"/media/gone.mp4"_s)).isEmpty());
    }

    // A server that never takes the connection fails the download after 20 s on the clock;
    // one that took the request and is slow to answer is left to the transfer time-out.
    void theConnectLimitIsTwentySeconds()
    {
        UnansweringPort silent;
        QVERIFY(silent.port() != 0);
        QTemporaryDir dir;
        FakeClock clock;
        PresentationMediaCache cache(dir.filePath(u"presentation_media"_s), clock);
        const QString address = u"http://127.0.0.1:%1/media-files/5/file.mp4"_s.arg(silent.port());
        bool failed = false;
        QString message;
        // The address is taken by value because the second call passes a temporary, which would be
        // gone when the coroutine resumes. The references point to locals of the test, which must
        // outlive the run.
        auto body = [](PresentationMediaCache &cache, QString address, bool &failed,
                       QString &message) -> QCoro::Task<> {
            try {
                auto fetching = cache.videoPath(address);
                co_await fetching;
            } catch (const PresentationMediaCacheError &error) {
                message = QString::fromUtf8(error.what());
            }
            // Set when the download has ended in either way; the message tells whether it failed.
            failed = true;
        };
        auto running = body(cache, address, failed, message);
        // The limit must be running before the clock moves, otherwise the advance would pass
        // before there is a timer to fire.
        QTRY_COMPARE(clock.pendingTimers(), 1);
        // 19,999 ms must not fail the download; the last millisecond, at 20,000, must.
        clock.advance(PresentationMediaCache::kConnectTimeout - 1ms);
        QCoreApplication::processEvents();
        QVERIFY(!failed);
        clock.advance(1ms);
        QTRY_VERIFY(failed);
        QCOMPARE(message, u"The media server did not answer within 20 seconds."_s);
        QVERIFY(QDir(cache.folder()).entryList(QDir::Files).isEmpty());

        // Held by pointer so that the server can be destroyed in the middle of the test.
        auto service = std::make_unique<FakeService>();
        service->on(u"GET"_s, u"/media/slow.mp4"_s, FakeReply::noAnswer());
        bool done = false;
        auto slow =
            body(cache, service->baseUrl().toString() + u"/media/slow.mp4"_s, done, message);
        QTRY_COMPARE(service->count(u"GET"_s, u"/media/slow.mp4"_s), 1);
        // The request is out: its connect limit is gone and time moves on harmlessly.
        QTRY_COMPARE(clock.pendingTimers(), 0);
        // Three times the connect limit, so a timer still running would end the download here.
        clock.advance(60s);
        QCoreApplication::processEvents();
        QVERIFY(!done);
        // The server going away ends the download.
        service.reset();
        QTRY_VERIFY(done);
        QVERIFY(QDir(cache.folder()).entryList(QDir::Files).isEmpty());
    }

    // A command is emitted when its number changes while a file is set, or when a new file
    // arrives. Changing the text alone emits nothing, so the text must be set before the number,
    // as is done throughout here.
    void videoCommandsRunOncePerNumber()
    {
        PresentationVideoSource video;
        QSignalSpy commands(&video, &PresentationVideoSource::commandReady);
        video.setCommand(u"play"_s);
        video.setCommandNonce(3);
        QVERIFY(commands.isEmpty()); // no file yet
        // A local path is used as it is, and the first number after a new file runs.
        video.setSource(u"/media/clip.mp4"_s);
        QCOMPARE(video.localFile(), QUrl::fromLocalFile(u"/media/clip.mp4"_s));
        QCOMPARE(commands.size(), 1);
        QCOMPARE(commands.at(0).at(0).toString(), u"play"_s);
        video.setCommand(u"pause"_s); // the same number: nothing new
        QCOMPARE(commands.size(), 1);
        video.setCommandNonce(4);
        QCOMPARE(commands.at(1).at(0).toString(), u"pause"_s);
        video.setCommand(u"set_volume:1.500"_s);
        video.setCommandNonce(5);
        // The second argument carries the value after the colon. A volume of 1.5 is held to 1.0,
        // while the seek position below passes unchanged.
        QCOMPARE(commands.at(2).at(1).toDouble(), 1.0);
        video.setCommand(u"seek_to:2500"_s);
        video.setCommandNonce(6);
        QCOMPARE(commands.at(3).at(1).toDouble(), 2500.0);
        video.setSource(u"/media/other.webm"_s);
        // Numbers 3 to 6 gave four commands. The fifth is the seek, run again for the new file
        // although its number is still 6.
        QCOMPARE(commands.size(), 5);
    }

    void theMemoryKeepsThirtyTwoMegabytes()
    {
        PresentationMediaImageMemory memory;
        const QByteArray twenty(20 * 1024 * 1024, 'a');
        const QByteArray fifteen(15 * 1024 * 1024, 'b');
        // 20 MB and 15 MB make 35, over the budget of 32, so the older image goes and 15 MB
        // remain.
        memory.remember(u"a"_s, twenty);
        memory.remember(u"b"_s, fifteen);
        QVERIFY(!memory.contains(u"a"_s));
        QVERIFY(memory.contains(u"b"_s));
        QCOMPARE(memory.total(), fifteen.size());
        // One image larger than the budget stays on its own.
        memory.remember(u"c"_s, QByteArray(40 * 1024 * 1024, 'c'));
        QVERIFY(memory.contains(u"c"_s) && !memory.contains(u"b"_s));
        // Taking one moves it to the most recent end.
        memory.clear();
        memory.remember(u"x"_s, QByteArray(12 * 1024 * 1024, 'x'));
        memory.remember(u"y"_s, QByteArray(12 * 1024 * 1024, 'y'));
        // take() hands out the bytes and keeps the entry. x is now newer than y, so when z brings
        // the total to 36 MB it is y that goes, leaving 24.
        QCOMPARE(memory.take(u"x"_s).size(), 12 * 1024 * 1024);
        memory.remember(u"z"_s, QByteArray(12 * 1024 * 1024, 'z'));
        QVERIFY(memory.contains(u"x"_s) && !memory.contains(u"y"_s));
    }
};

QTEST_GUILESS_MAIN(PresentationMediaTest)
#include "test_presentation_media_cache.moc"
