#pragma once

// What the end-to-end tests share: the real program as a separate process, driven through
// the automation hook, its environment and its configuration (the stand-in is in
// e2e_standin.h).
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <functional>

namespace melodeck::e2e {

using namespace Qt::StringLiterals;

constexpr int stepTimeoutMs = 20'000;

// Asks `look`, a question to another process, `everyMs` after its last answer until it
// answers true or `timeoutMs` have gone by: each look is a round trip, so it is not asked at
// every turn of the event loop, and a look that compares its answer with the last one sees
// them at least that far apart.
template <typename Look> bool askEvery(int everyMs, Look look, int timeoutMs = stepTimeoutMs)
{
    QElapsedTimer sinceAnswer;
    return QTest::qWaitFor(
        [&] {
            if (sinceAnswer.isValid() && sinceAnswer.elapsed() < everyMs)
                return false;
            const bool answered = look();
            sinceAnswer.start();
            return answered;
        },
        timeoutMs);
}

// Asks the process to end, and ends it when it has not within 5 s.
inline void endProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

class Program
{
public:
    explicit Program(const QString &socketName) : m_socketName(socketName) {}
    ~Program() { stop(); }

    // The program (by default the build's), with its arguments, from a working folder.
    bool start(const QProcessEnvironment &environment, const QStringList &arguments = {},
               const QString &program = QStringLiteral(MELODECK_PROGRAM),
               const QString &workingFolder = QString())
    {
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(m_keepWarnings ? QProcess::ForwardedOutputChannel
                                                       : QProcess::ForwardedChannels);
        if (m_keepWarnings) {
            QObject::connect(&m_process, &QProcess::readyReadStandardError, &m_process, [this] {
                const QByteArray written = m_process.readAllStandardError();
                std::fwrite(written.constData(), 1, size_t(written.size()), stderr);
                m_errorOutput += QString::fromUtf8(written);
            });
        }
        if (!workingFolder.isEmpty())
            m_process.setWorkingDirectory(workingFolder);
        m_process.start(program, arguments);
        if (!m_process.waitForStarted())
            return false;
        return QTest::qWaitFor(
            [&] {
                m_socket.connectToServer(m_socketName);
                return m_socket.waitForConnected(100);
            },
            stepTimeoutMs);
    }

    void stop()
    {
        m_socket.abort();
        endProcess(m_process);
    }

    // Keeps what the program writes to its error output, still passing it on, for
    // `qmlWarnings()`; called before start().
    void keepWarnings() { m_keepWarnings = true; }
    // What the program wrote to its error output so far.
    QString errorOutput() const { return m_errorOutput; }
    // The warnings of the program's screens written so far (a binding loop, an undefined
    // value), one a line.
    QStringList qmlWarnings() const
    {
        static const QRegularExpression screen(u"^qrc:/\\S+: "_s);
        QStringList found;
        for (const QString &line : m_errorOutput.split(u'\n')) {
            if (screen.match(line).hasMatch())
                found.append(line);
        }
        return found;
    }

    // The reply to this command: a busy program may answer late, and a late reply to an
    // earlier command must not pass for this one's.
    QJsonObject send(QJsonObject command)
    {
        const int id = ++m_lastId;
        command.insert(u"id"_s, id);
        m_socket.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
        QJsonObject reply;
        QTest::qWaitFor(
            [&] {
                while (m_socket.canReadLine()) {
                    reply = QJsonDocument::fromJson(m_socket.readLine()).object();
                    if (reply.value(u"id"_s).toInt() == id)
                        return true;
                }
                reply = {};
                return !m_socket.isOpen();
            },
            stepTimeoutMs);
        return reply;
    }

    // Waits until the item (inside the item named `within`, when given) is shown and the
    // navigator has settled.
    bool waitFor(const QString &name, const QString &within = {})
    {
        return QTest::qWaitFor(
            [&] { return send(command(u"find"_s, name, within))[u"usable"_s].toBool(); },
            stepTimeoutMs);
    }
    // The item's text once it is shown and reads `expected` (or what it reads at the
    // time-out): texts that come from the service fill in after the item shows.
    QString text(const QString &name, const QString &expected)
    {
        QString text;
        QTest::qWaitFor(
            [&] {
                text = send({{u"op"_s, u"find"_s}, {u"name"_s, name}})[u"text"_s].toString();
                return text == expected;
            },
            stepTimeoutMs);
        return text;
    }
    // The text of the item named `name` inside the item named `within`, once `accept` takes
    // it (or what it reads at the time-out).
    QString textWithin(const QString &within, const QString &name,
                       const std::function<bool(const QString &)> &accept)
    {
        QString text;
        QTest::qWaitFor(
            [&] {
                text =
                    send(
                        {{u"op"_s, u"find"_s}, {u"name"_s, name}, {u"within"_s, within}})[u"text"_s]
                        .toString();
                return accept(text);
            },
            stepTimeoutMs);
        return text;
    }
    // The names of the shown items that start with `prefix`, in the order of the items.
    QStringList names(const QString &prefix)
    {
        QStringList names;
        for (const QJsonValue &name :
             send({{u"op"_s, u"names"_s}, {u"prefix"_s, prefix}})[u"names"_s].toArray())
            names.append(name.toString());
        return names;
    }
    // Picks the file in the program's file dialog once it is open.
    bool chooseFile(const QString &path)
    {
        return QTest::qWaitFor(
            [&] {
                return send({{u"op"_s, u"chooseFile"_s}, {u"path"_s, path}})[u"ok"_s].toBool();
            },
            stepTimeoutMs);
    }
    // Clicks once the item is usable and has stopped moving: a click on an item that a
    // page transition is still carrying would land beside it.
    bool click(const QString &name, const QString &within = {})
    {
        return stillThen(u"click"_s, name, within);
    }
    // A click made by the display server at the item's centre, as a user's mouse makes it:
    // it lands on whatever shows there.
    bool pointerClick(const QString &name, const QString &within = {})
    {
        return stillThen(u"pointerClick"_s, name, within);
    }
    // A long press, once the item is usable and has stopped moving.
    bool hold(const QString &name, const QString &within = {})
    {
        return stillThen(u"hold"_s, name, within);
    }
    // Clicks the item of that name whose properties hold the values of `where`.
    bool clickWhere(const QString &name, const QJsonObject &where)
    {
        return stillThen(u"click"_s, name, {}, where);
    }
    bool stillThen(const QString &op, const QString &name, const QString &within,
                   const QJsonObject &where = {})
    {
        QPointF last(-1e9, -1e9);
        const bool still = askEvery(100, [&] {
            const QJsonObject found = send(command(u"find"_s, name, within, where));
            const QPointF at(found[u"x"_s].toDouble(), found[u"y"_s].toDouble());
            const bool settled = found[u"usable"_s].toBool() && at == last;
            last = at;
            return settled;
        });
        return still && send(command(op, name, within, where))[u"ok"_s].toBool();
    }
    // Types once the field can take keys (the window is active and the field focused).
    bool type(const QString &name, const QString &text, const QString &within = {})
    {
        QJsonObject typing = command(u"type"_s, name, within);
        typing.insert(u"text"_s, text);
        return QTest::qWaitFor(
            [&] { return waitFor(name, within) && send(typing)[u"ok"_s].toBool(); }, stepTimeoutMs);
    }
    // Presses the key ("Return", "Escape", "Right", "Left") in the item once it holds the focus.
    bool key(const QString &name, const QString &key, const QString &within = {})
    {
        QJsonObject pressing = command(u"key"_s, name, within);
        pressing.insert(u"key"_s, key);
        return QTest::qWaitFor([&] { return send(pressing)[u"ok"_s].toBool(); }, stepTimeoutMs);
    }
    // Whether the item is enabled, once it reads `expected` (or what it reads at the time-out).
    bool enabled(const QString &name, bool expected)
    {
        bool enabled = !expected;
        QTest::qWaitFor(
            [&] {
                enabled = send({{u"op"_s, u"find"_s}, {u"name"_s, name}})[u"enabled"_s].toBool();
                return enabled == expected;
            },
            stepTimeoutMs);
        return enabled;
    }
    // Waits until a window of that title is shown (or, with `shown` false, until none is).
    bool window(const QString &title, bool shown = true)
    {
        return QTest::qWaitFor(
            [&] {
                const QJsonArray titles = send({{u"op"_s, u"windows"_s}})[u"titles"_s].toArray();
                return titles.contains(title) == shown;
            },
            stepTimeoutMs);
    }
    // The digest of the window's picture once two grabs in a row agree (a transition has ended);
    // empty when it never settles. `unlike` waits for a picture other than that one.
    QString stillPicture(const QString &window, const QString &unlike = {})
    {
        QString last;
        QString settled;
        askEvery(100, [&] {
            const QString digest =
                send({{u"op"_s, u"grab"_s}, {u"window"_s, window}})[u"digest"_s].toString();
            if (!digest.isEmpty() && digest == last && digest != unlike)
                settled = digest;
            last = digest;
            return !settled.isEmpty();
        });
        return settled;
    }
    // Waits until the main window's picture (or that window's) stays the same for half a
    // second: a page that shows in stages has drawn its last one, so a click at an item's
    // place meets that item and not what stood there a stage before.
    bool settled(const QString &window = {})
    {
        QString last;
        return askEvery(500, [&] {
            const QString digest =
                send({{u"op"_s, u"grab"_s}, {u"window"_s, window}})[u"digest"_s].toString();
            const bool same = !digest.isEmpty() && digest == last;
            last = digest;
            return same;
        });
    }
    // Saves the picture of the main window (or of the window of that title), once the program
    // says that no transition, finite animation or one-shot timer runs in it and it has drawn
    // no frame for a moment (at once when the caller waited for the screen to settle).
    void grab(const QString &fileName, const QString &window = {}, bool settle = true)
    {
        const QString directory = qEnvironmentVariable("MELODECK_SCREENSHOT_DIR");
        if (directory.isEmpty())
            return;
        QDir().mkpath(directory);
        if (settle)
            send({{u"op"_s, u"settle"_s}, {u"window"_s, window}});
        QJsonObject command{{u"op"_s, u"grab"_s}, {u"path"_s, QDir(directory).filePath(fileName)}};
        if (!window.isEmpty())
            command.insert(u"window"_s, window);
        send(command);
    }

    // Saves the picture of the main window's whole screen as the display shows it, the
    // program's windows in their order.
    void grabScreen(const QString &fileName)
    {
        const QString directory = qEnvironmentVariable("MELODECK_SCREENSHOT_DIR");
        if (directory.isEmpty())
            return;
        QDir().mkpath(directory);
        send({{u"op"_s, u"grabScreen"_s}, {u"path"_s, QDir(directory).filePath(fileName)}});
    }

    // What the main window drew and the process spent over `idleMs` in which the test touches
    // nothing: the frames swapped, the CPU seconds and the pixels repainted (negative when the
    // hook did not answer).
    struct Drawing
    {
        qint64 frames = -1;
        double cpuSeconds = -1;
        // The area repainted, in pixels.
        qint64 pixels = -1;
    };
    Drawing drawingOver(int idleMs)
    {
        const QJsonObject before = send({{u"op"_s, u"drawing"_s}});
        QTest::qWait(idleMs); // the idle window the frames and the CPU time are counted over
        const QJsonObject after = send({{u"op"_s, u"drawing"_s}});
        if (!before[u"ok"_s].toBool() || !after[u"ok"_s].toBool())
            return {};
        return {
            qint64(after[u"frames"_s].toDouble() - before[u"frames"_s].toDouble()),
            after[u"cpuSeconds"_s].toDouble() - before[u"cpuSeconds"_s].toDouble(),
            qint64(after[u"flushedPixels"_s].toDouble() - before[u"flushedPixels"_s].toDouble())};
    }

    // The texts and controls the main window shows (the hook's shown_texts.h).
    QJsonObject shownTexts() { return send({{u"op"_s, u"texts"_s}}); }
    // Switches the interface language at once, as the settings do once the service agreed.
    bool switchLanguage(const QString &tag)
    {
        return send({{u"op"_s, u"language"_s}, {u"tag"_s, tag}})[u"ok"_s].toBool();
    }
    // Gives the main window that size.
    bool resize(int width, int height)
    {
        return QTest::qWaitFor(
            [&] {
                const QJsonObject placed = send({{u"op"_s, u"window"_s},
                                                 {u"state"_s, u"normal"_s},
                                                 {u"width"_s, width},
                                                 {u"height"_s, height}});
                return placed[u"width"_s].toInt() == width && placed[u"height"_s].toInt() == height;
            },
            stepTimeoutMs);
    }

    QProcess &process() { return m_process; }

private:
    static QJsonObject command(const QString &op, const QString &name, const QString &within,
                               const QJsonObject &where = {})
    {
        QJsonObject command{{u"op"_s, op}, {u"name"_s, name}};
        if (!within.isEmpty())
            command.insert(u"within"_s, within);
        if (!where.isEmpty())
            command.insert(u"where"_s, where);
        return command;
    }

    QString m_socketName;
    QProcess m_process;
    QLocalSocket m_socket;
    int m_lastId = 0;
    bool m_keepWarnings = false;
    QString m_errorOutput;
};

// Ends the program and the processes it runs under (a keyring session, a display server) from
// the last started up, so none outlives the test.
inline void stopProcessTree(Program &program)
{
    const qint64 root = program.process().processId();
    QList<qint64> tree{root};
    for (int round = 0; round < 4; ++round) {
        const QStringList entries = QDir(u"/proc"_s).entryList(QDir::Dirs);
        for (const QString &entry : entries) {
            QFile stat(u"/proc/%1/stat"_s.arg(entry));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QString line = QString::fromUtf8(stat.readAll());
            const QStringList fields = line.mid(line.lastIndexOf(u')') + 2).split(u' ');
            const qint64 pid = entry.toLongLong();
            if (fields.size() > 1 && tree.contains(fields.at(1).toLongLong()) &&
                !tree.contains(pid)) {
                tree.append(pid);
            }
        }
    }
    for (qsizetype i = tree.size() - 1; i > 0; --i)
        ::kill(pid_t(tree.at(i)), SIGTERM);
    program.stop();
}

// The program's environment: the configuration in `folder`, the automation hook preloaded
// (unless `automated` is false) and the virtual display's X server with software drawing.
inline QProcessEnvironment programEnvironment(const QString &folder, bool automated = true)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"MELODECK_CONFIG"_s, QDir(folder).filePath(u"melodeck.env"_s));
    if (automated) {
        environment.insert(u"MELODECK_AUTOMATION_SOCKET"_s, QDir(folder).filePath(u"automation"_s));
        environment.insert(u"LD_PRELOAD"_s, QStringLiteral(MELODECK_AUTOMATION_HOOK));
    }
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"QT_QUICK_BACKEND"_s, u"software"_s);
    return environment;
}

// The example configuration with the stand-in's address.
inline bool writeConfiguration(const QString &path, const QString &baseUrl)
{
    QFile example(QStringLiteral(MELODECK_SOURCE_DIR "/config/melodeck.env.example"));
    if (!example.open(QIODevice::ReadOnly))
        return false;
    QString configuration = QString::fromUtf8(example.readAll());
    configuration.replace(
        QRegularExpression(u"^API_BASE_URL=.*$"_s, QRegularExpression::MultilineOption),
        u"API_BASE_URL="_s + baseUrl);
    QFile config(path);
    return config.open(QIODevice::WriteOnly) && config.write(configuration.toUtf8()) > 0;
}

} // namespace melodeck::e2e
