// Drives the real `melodeck` program as a user's desktop starts it: its main window's place at
// a scale of 1.5, a second start while the first window is minimised from maximised, a second
// start whose link is refused, the update channel, the end that the updater asks for, and a start
// from another folder.
#include "e2e_standin.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;
using namespace melodeck::e2e;

namespace {

// The updater's shutdown request as its callback posts it to the main window.
constexpr int kShutdownRequestEvent = 1000 + 0x52;

} // namespace

class HostEndToEndTest : public QObject
{
    Q_OBJECT

private:
    StandinFixture m_e2e;

    // False is for the further starts, which run as a bare QProcess and are judged by how they
    // exit, not driven through a Program.
    QProcessEnvironment environment(bool automated = true) const
    {
        return programEnvironment(m_e2e.path(), automated);
    }

    // With an empty state the key is left out and the command just asks for the report. The tests
    // poll with that form after a change instead of relying on the reply to the change itself.
    static QJsonObject window(Program &program, const QString &state = QString())
    {
        QJsonObject command{{u"op"_s, u"window"_s}};
        if (!state.isEmpty())
            command.insert(u"state"_s, state);
        return program.send(command);
    }
    // The states are a list because a window can be minimised and maximised at once. A reply
    // without the list reads as empty, so the answer is then false.
    static bool hasState(const QJsonObject &report, const QString &state)
    {
        return report[u"states"_s].toArray().contains(state);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_e2e.start(), m_e2e.failure());
        QVERIFY(m_e2e.configure());
    }

    // Runs after passing functions too, which moves the log's mark on, so a later failure prints
    // just its own part.
    void cleanup() { m_e2e.reportIfFailed(); }
    void cleanupTestCase() { m_e2e.stop(); }

    void theWindowStandsAtItsPlaceInPhysicalPixels()
    {
        Program program(m_e2e.filePath(u"automation"_s));
        QProcessEnvironment scaled = environment();
        // Qt reads the scale factor as the application starts, so it has to be in the environment
        // beforehand.
        scaled.insert(u"QT_SCALE_FACTOR"_s, u"1.5"_s);
        QVERIFY(program.start(scaled));
        QVERIFY(program.waitFor(u"loginScreen"_s));
        const QJsonObject report = window(program);
        QCOMPARE(report[u"title"_s].toString(), u"Melodeck"_s);
        // At a scale of 1.5, 15 physical pixels are 10 logical ones, and 1920 by 1080 are 1280 by
        // 720.
        QCOMPARE(report[u"x"_s].toInt(), 15);
        QCOMPARE(report[u"y"_s].toInt(), 15);
        QCOMPARE(report[u"width"_s].toInt(), 1920);
        QCOMPARE(report[u"height"_s].toInt(), 1080);
        // A pixel of slack allows for rounding: 640 physical pixels are 426.67 logical ones, and
        // 427 whole ones make 640.5.
        QVERIFY(report[u"minimumWidth"_s].toInt() >= 960);
        QVERIFY(report[u"minimumWidth"_s].toInt() <= 961);
        QVERIFY(report[u"minimumHeight"_s].toInt() >= 640);
        QVERIFY(report[u"minimumHeight"_s].toInt() <= 641);
    }

    void aSecondStartBringsBackTheWindowMaximisedAndLeaves()
    {
        Program program(m_e2e.filePath(u"automation"_s));
        QVERIFY(program.start(environment()));
        QVERIFY(program.waitFor(u"loginScreen"_s));
        window(program, u"maximized"_s);
        // The window manager may apply a state later than it is asked to, so the maximised state
        // is awaited before minimising. Otherwise the window might be minimised from its normal
        // size.
        QVERIFY(QTest::qWaitFor([&] { return hasState(window(program), u"maximized"_s); },
                                stepTimeoutMs));
        window(program, u"minimized"_s);
        QVERIFY(QTest::qWaitFor([&] { return hasState(window(program), u"minimized"_s); },
                                stepTimeoutMs));

        QProcess second;
        second.setProcessEnvironment(environment(false));
        second.start(QStringLiteral(MELODECK_PROGRAM), {});
        // The second process has to end by itself; one that stayed open with a window of its own
        // would time out here.
        QVERIFY(second.waitForFinished(stepTimeoutMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        // Declared outside the lambda so that a timeout can print the last report polled.
        QJsonObject report;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         report = window(program);
                         // Both halves are needed: a window restored to its normal size is not
                         // minimised either, and nor is a reply without states.
                         return hasState(report, u"maximized"_s) &&
                                !hasState(report, u"minimized"_s);
                     },
                     stepTimeoutMs),
                 QJsonDocument(report).toJson().constData());
        QVERIFY(report[u"visible"_s].toBool());
        QCOMPARE(program.process().state(), QProcess::Running);
    }

    // A link too long to hand over is refused: the running window says so, keeps its socket
    // and takes the next start's link.
    void aRefusedLinkIsToldInTheRunningWindow()
    {
        Program program(m_e2e.filePath(u"automation"_s));
        QVERIFY(program.start(environment()));
        QVERIFY(program.waitFor(u"loginScreen"_s));

        QProcess second;
        second.setProcessEnvironment(environment(false));
        // The link has the usual form and is 3024 characters long: 24 up to the equals sign and
        // 3000 of padding.
        second.start(QStringLiteral(MELODECK_PROGRAM),
                     {u"melodeckapp://profile?x="_s + QString(3000, u'a')});
        QVERIFY(second.waitForFinished(stepTimeoutMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        // The refusal is no failure of the second process, which still ends with 0; the message
        // appears in the first window.
        QCOMPARE(second.exitCode(), 0);
        const QString refused = u"A link from another start of Melodeck could not be opened: it "
                                u"is too long or not a link."_s;
        QCOMPARE(program.text(u"toastMessage"_s, refused), refused);
        program.grab(u"host_refused_link.png"_s);

        QProcess third;
        third.setProcessEnvironment(environment(false));
        // Started without arguments, this one shows that a further start still ends normally after
        // the refusal.
        third.start(QStringLiteral(MELODECK_PROGRAM), {});
        QVERIFY(third.waitForFinished(stepTimeoutMs));
        QCOMPARE(third.exitCode(), 0);
        QCOMPARE(program.process().state(), QProcess::Running);
    }

    void theUpdateChannelAnswersFromTheStart()
    {
        Program program(m_e2e.filePath(u"automation"_s));
        // There is no wait for the login screen here, since the channel has to answer as soon as
        // the program has started.
        QVERIFY(program.start(environment()));
        const QString channel = u"com.brightkelp.melodeck/app_updates"_s;
        // This desktop has no feed-driven updater: it cannot be set up.
        QJsonObject answer = program.send(
            {{u"op"_s, u"call"_s}, {u"channel"_s, channel}, {u"method"_s, u"start"_s}});
        QCOMPARE(answer[u"kind"_s].toString(), u"error"_s);
        QCOMPARE(answer[u"code"_s].toString(), u"configuration"_s);
        QCOMPARE(answer[u"message"_s].toString(), u"Invalid update signing identity"_s);
        answer = program.send(
            {{u"op"_s, u"call"_s}, {u"channel"_s, channel}, {u"method"_s, u"installState"_s}});
        // A different kind from the error above: "start" is a known method that fails, while this
        // one has no handler.
        QCOMPARE(answer[u"kind"_s].toString(), u"notImplemented"_s);
    }

    void theOutputWindowsProcessHasNoUpdateChannel()
    {
        Program program(m_e2e.filePath(u"automation"_s));
        // These three arguments make the process an output window, so there is no login screen to
        // wait for.
        QVERIFY(program.start(environment(),
                              {u"multi_window"_s, u"1"_s, uR"({"slide":null,"style":{}})"_s}));
        // A missing "ok" also reads as false, so the hook must first be seen to answer; otherwise
        // the check at the end could pass without any reply.
        QVERIFY(QTest::qWaitFor([&] { return window(program)[u"ok"_s].toBool(); }, stepTimeoutMs));
        const QJsonObject answer =
            program.send({{u"op"_s, u"call"_s},
                          {u"channel"_s, u"com.brightkelp.melodeck/app_updates"_s},
                          {u"method"_s, u"start"_s}});
        QCOMPARE(answer[u"ok"_s].toBool(), false); // no access for the host at all
    }

    void aShutdownRequestEndsTheProgramWithCode0()
    {
        Program program(m_e2e.filePath(u"automation"_s));
        QVERIFY(program.start(environment()));
        QVERIFY(program.waitFor(u"loginScreen"_s));
        // The event's type is 1082, in Qt's range for custom events, which begins at 1000. The
        // reply confirms the posting; the end of the process is awaited separately.
        QVERIFY(program.send({{u"op"_s, u"post"_s}, {u"type"_s, kShutdownRequestEvent}})[u"ok"_s]
                    .toBool());
        QVERIFY(program.process().waitForFinished(stepTimeoutMs));
        // Checked before the code, because an exit code means nothing after a crash.
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
    }

    void aStartFromAnotherFolderFindsItsLibraryAndConfiguration()
    {
        // The program in a folder of its own with its configuration beside it, started from
        // a third folder without MELODECK_CONFIG.
        const QString programFolder = m_e2e.filePath(u"Program Files/Melodeck"_s);
        const QString elsewhere = m_e2e.filePath(u"elsewhere"_s);
        QVERIFY(QDir().mkpath(programFolder));
        QVERIFY(QDir().mkpath(elsewhere));
        const QString copy = programFolder + u"/melodeck"_s;
        // QFile::copy does not overwrite, so an existing file would make it fail. The result is
        // ignored because normally there is nothing to remove.
        QFile::remove(copy);
        QVERIFY(QFile::copy(QStringLiteral(MELODECK_PROGRAM), copy));
        QFile::remove(programFolder + u"/.env"_s);
        QVERIFY(QFile::copy(m_e2e.filePath(u"melodeck.env"_s), programFolder + u"/.env"_s));

        QProcessEnvironment unconfigured = environment();
        unconfigured.remove(u"MELODECK_CONFIG"_s);
        Program program(m_e2e.filePath(u"automation"_s));
        // The working folder was made empty, so a configuration found there cannot explain the
        // login screen appearing.
        QVERIFY(program.start(unconfigured, {}, copy, elsewhere));
        QVERIFY(program.waitFor(u"loginScreen"_s));
    }
};

// The test needs no GUI application of its own, as the windows belong to the processes it starts.
QTEST_GUILESS_MAIN(HostEndToEndTest)
#include "host_e2e_test.moc"
