/*
 * Exercises InProcessMessenger in both directions: invokeMethod calls the host's handler and
 * yields an awaitable result, while sendToApplication calls the application's handler and reports
 * through a callback. A handler answers through its PendingReply, at once, later or not at all.
 * Each test builds its own messenger, so no handler carries over from one to the next. The tests
 * pin down which calls end as NotImplemented, which of several answers counts, and that values
 * arrive unchanged.
 */
#include "await.h"
#include "log_capture.h"
#include "method_channel/in_process_messenger.h"

#include <QSize>
#include <QTest>

#include <optional>

using namespace melodeck;
using namespace Qt::StringLiterals;

// The answers table holds whole MethodResult values in a column, which Qt Test stores by meta
// type.
Q_DECLARE_METATYPE(MethodResult)

namespace {

const QString kChannel = u"com.example/test"_s;

} // namespace

// The in-process method channel: one handler per named channel, answers that may come later
// or never, and the codec's value kinds.
class MethodChannelTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void unregisteredChannelsAndMethodsAreNotImplemented()
    {
        InProcessMessenger messenger;
        MethodResult result = test::await(invokeMethod(messenger, kChannel, {u"start"_s, {}}));
        QCOMPARE(result.kind, MethodResult::Kind::NotImplemented);

        // From here the channel has a handler, so NotImplemented for another method is the
        // handler's own answer, not the messenger's.
        messenger.setMethodCallHandler(kChannel, [](const MethodCall &call, PendingReply reply) {
            if (call.method == "known"_L1)
                reply.success(u"yes"_s);
            else
                reply.notImplemented();
        });
        result = test::await(invokeMethod(messenger, kChannel, {u"other"_s, {}}));
        QCOMPARE(result.kind, MethodResult::Kind::NotImplemented);
        // The handler would know this method, but it is registered under another channel name.
        result = test::await(invokeMethod(messenger, u"com.example/elsewhere"_s, {u"known"_s, {}}));
        QCOMPARE(result.kind, MethodResult::Kind::NotImplemented);

        // An empty handler takes the channel away again.
        messenger.setMethodCallHandler(kChannel, {});
        result = test::await(invokeMethod(messenger, kChannel, {u"known"_s, {}}));
        QCOMPARE(result.kind, MethodResult::Kind::NotImplemented);
    }

    // Both handlers sit on the same channel name, one for each direction. Setting the second must
    // leave the first in place, and clearing it takes away only the application's side.
    void theApplicationsHandlerNeverReplacesTheHosts()
    {
        InProcessMessenger messenger;
        messenger.setMethodCallHandler(
            kChannel, [](const MethodCall &, PendingReply reply) { reply.success(u"host"_s); });
        messenger.setApplicationCallHandler(kChannel, [](const MethodCall &, PendingReply reply) {
            reply.success(u"application"_s);
        });
        const MethodResult toHost =
            test::await(invokeMethod(messenger, kChannel, {u"start"_s, {}}));
        QCOMPARE(toHost.value.toString(), u"host"_s);
        std::optional<MethodResult> toApplication;
        messenger.sendToApplication(kChannel, {u"installState"_s, {}},
                                    [&](const MethodResult &result) { toApplication = result; });
        // Read without awaiting, so the callback has to have run before sendToApplication returns.
        // If it had not, value_or gives a default result and the comparison fails instead of
        // reading an empty optional.
        QCOMPARE(toApplication.value_or(MethodResult()).value.toString(), u"application"_s);
        messenger.setApplicationCallHandler(kChannel, {});
        messenger.sendToApplication(kChannel, {u"installState"_s, {}},
                                    [&](const MethodResult &result) { toApplication = result; });
        // The optional still holds the earlier success if the callback is not called again, so a
        // missing answer fails here too.
        QCOMPARE(toApplication->kind, MethodResult::Kind::NotImplemented);
    }

    void answersCarryTheirKindAndContent_data()
    {
        QTest::addColumn<MethodResult>("answer");
        QTest::newRow("null success") << MethodResult::success();
        QTest::newRow("text") << MethodResult::success(u"handled"_s);
        // The count, 1 shifted left by 40, needs more than 32 bits, and the list mixes a number
        // with a text; both must survive the trip within a map.
        QTest::newRow("map of every kind")
            << MethodResult::success(QVariantMap{{u"null"_s, QVariant::fromValue(nullptr)},
                                                 {u"flag"_s, true},
                                                 {u"count"_s, qint64(1) << 40},
                                                 {u"ratio"_s, 0.25},
                                                 {u"list"_s, QVariantList{1, u"two"_s}}});
        QTest::newRow("error keeps code, message and details") << MethodResult::error(
            u"busy"_s, u"Updater is already open"_s, QVariantMap{{u"retry"_s, false}});
        QTest::newRow("error without details")
            << MethodResult::error(u"configuration"_s, u"Invalid update signing identity"_s);
    }
    void answersCarryTheirKindAndContent()
    {
        QFETCH(MethodResult, answer);
        InProcessMessenger messenger;
        std::optional<MethodCall> received;
        // Replays the row's answer through the reply, so the result compared below has made the
        // whole way back. Any kind but Error takes the success branch, so a NotImplemented row
        // would not fit this handler.
        messenger.setMethodCallHandler(kChannel, [&](const MethodCall &call, PendingReply reply) {
            received = call;
            if (answer.kind == MethodResult::Kind::Error)
                reply.error(answer.code, answer.message, answer.details);
            else
                reply.success(answer.value);
        });
        // The arguments make the opposite trip and are compared with what the handler received.
        const QVariantMap arguments{{u"build"_s, 73}};
        const MethodResult result =
            test::await(invokeMethod(messenger, kChannel, {u"start"_s, arguments}));
        QCOMPARE(result, answer);
        QVERIFY(received);
        QCOMPARE(received->method, u"start"_s);
        QCOMPARE(received->arguments.toMap(), arguments);
    }

    void aLaterAnswerIsWaitedForAndOnlyTheFirstCounts()
    {
        InProcessMessenger messenger;
        // Holds a copy of the handler's reply beyond the handler's return; answering through the
        // copy completes the call.
        PendingReply kept;
        messenger.setMethodCallHandler(
            kChannel, [&](const MethodCall &, PendingReply reply) { kept = reply; });
        auto call = invokeMethod(messenger, kChannel, {u"start"_s, {}});
        // Gives anything queued a chance to run, so a call that finished too early would show as
        // ready.
        QCoreApplication::processEvents();
        QVERIFY(!call.isReady());
        QVERIFY(!kept.answered());

        kept.success(u"handled"_s);
        // The call is already decided by the success before it, so this error must change nothing,
        // neither kind nor value.
        kept.error(u"late"_s, u"ignored"_s);
        QVERIFY(kept.answered());
        const MethodResult result = test::await(std::move(call));
        QCOMPARE(result, MethodResult::success(u"handled"_s));
    }

    void aReplyDroppedUnansweredNeverCompletesTheCall()
    {
        InProcessMessenger messenger;
        int calls = 0;
        // The reply is neither answered nor kept, so it is gone when the handler returns. That
        // must not count as an answer.
        messenger.setMethodCallHandler(kChannel,
                                       [&](const MethodCall &, PendingReply) { ++calls; });
        auto call = invokeMethod(messenger, kChannel, {u"start"_s, {}});
        // The call is not awaited, as it would never end; a few turns of the event loop stand in
        // for waiting.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(calls, 1);
        QVERIFY(!call.isReady());
    }

    void aCallTheCodecCannotHoldIsNotImplemented()
    {
        InProcessMessenger messenger;
        bool handled = false;
        // Would answer with success, so a call that got through would show in both the flag and
        // the result's kind.
        messenger.setMethodCallHandler(kChannel, [&](const MethodCall &, PendingReply reply) {
            handled = true;
            reply.success();
        });
        // Has to exist before the call, since the message is logged while the call is made.
        test::LogCapture log;
        // The QSize sits inside a list, so the refusal has to come from looking into containers,
        // not just at the outermost value.
        const MethodResult result = test::await(invokeMethod(
            messenger, kChannel, {u"start"_s, QVariantList{QVariant::fromValue(QSize(1, 2))}}));
        QCOMPARE(result.kind, MethodResult::Kind::NotImplemented);
        QVERIFY(!handled);
        QVERIFY(log.anyContains(u"cannot hold"_s));
    }
};

QTEST_GUILESS_MAIN(MethodChannelTest)
#include "method_channel_test.moc"
