/*
 * Runs several window endpoints in one process against a shared hub. Each test gives the hub a
 * starter that makes plain windows, then acts through ProcessMultiWindow objects that are each
 * bound to a window id, with 0 for the main one. A call goes from one endpoint through the hub to
 * the handler set on the target, and failures come back to the caller as WindowMethodError.
 */
#include "await.h"
#include "multi_window/process_multi_window.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

class PlainWindow final : public HostedWindow
{
public:
    PlainWindow() : m_window(std::make_unique<QWindow>()) {}
    QWindow *window() const override { return m_window.get(); }

private:
    // window() only lends the pointer: destroying the hosted object destroys the window.
    std::unique_ptr<QWindow> m_window;
};

} // namespace

class MultiWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void callsCarryTheCallersIdAsTheHubKnowsIt()
    {
        MultiWindowHub hub;
        QStringList started;
        hub.setStarter([&](qint64 id, const QString &argument) {
            started.append(u"%1:%2"_s.arg(id).arg(argument.size()));
            return std::make_unique<PlainWindow>();
        });
        ProcessMultiWindow main(0, hub);
        // Arguments stay in memory, far beyond what a command line carries.
        const QString large(200 * 1024, u'x');
        const qint64 id = await(main.create(large));
        QCOMPARE(id, 1);
        // The starter got the whole text, 200 * 1024 = 204800 characters, along with the first id,
        // 1.
        QCOMPARE(started, QStringList{u"1:204800"_s});
        ProcessMultiWindow output(id, hub);
        QList<qint64> senders;
        main.setMethodHandler([&](WindowMethodCall call) -> QCoro::Task<QVariant> {
            senders.append(call.fromWindowId);
            co_return call.argument.toInt() + 1;
        });
        QCOMPARE(await(output.invoke(0, u"ping"_s, 41)).toInt(), 42);
        // The sender is the id that output was constructed with; invoke itself names only the
        // target.
        QCOMPARE(senders, QList<qint64>{1});
        // No handler: null; an unknown window or a failing handler: an error.
        QVERIFY(!await(main.invoke(id, u"ping"_s, 1)).isValid());
        QVERIFY_THROWS_EXCEPTION(WindowMethodError, await(main.invoke(9, u"ping"_s, 1)));
        output.setMethodHandler([](WindowMethodCall) -> QCoro::Task<QVariant> {
            throw std::runtime_error("broken");
            // Never reached, but it makes the lambda a coroutine, so the exception travels in the
            // task instead of leaving the handler call directly.
            co_return QVariant();
        });
        QVERIFY_THROWS_EXCEPTION(WindowMethodError, await(main.invoke(id, u"ping"_s, 1)));
    }

    void framesAndCloseReachTheStartedWindow()
    {
        MultiWindowHub hub;
        // Becomes null when the window is destroyed, so the test can watch for the deletion
        // without owning the window.
        QPointer<QWindow> window;
        hub.setStarter([&](qint64, const QString &) {
            auto hosted = std::make_unique<PlainWindow>();
            window = hosted->window();
            return hosted;
        });
        ProcessMultiWindow main(0, hub);
        const qint64 id = await(main.create(u"{}"_s));
        main.setTitle(id, u"Output"_s);
        main.setFrame(id, QRectF(80, 80, 1066.7, 800));
        QCOMPARE(window->title(), u"Output"_s);
        // The width of 1066.7 is rounded to 1067, not cut to 1066.
        QCOMPARE(window->geometry().size(), QSize(1067, 800));
        await(main.close(id));
        QVERIFY(!hub.contains(id));
        // The id is gone once close returns, but the window may be deleted in a later turn of the
        // event loop, so this check polls.
        QTRY_VERIFY(window.isNull());
        QVERIFY_THROWS_EXCEPTION(WindowMethodError, await(main.close(id)));
        // show is not awaited, so its error has to come from the call itself.
        QVERIFY_THROWS_EXCEPTION(WindowMethodError, main.show(id));
    }
};

QTEST_MAIN(MultiWindowTest)
#include "multi_window_test.moc"
