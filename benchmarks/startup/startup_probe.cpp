// Starts a program and watches the screen: prints the time from the start to the last change
// of the screen's pixels before they stayed still, the program's resident memory at that
// change (its first frame of the still screen) and once the screen has been still for a while
// (with what it does after that frame). A change of fewer than 64 pixels (a text caret
// blinking) does not count. When the program reports its start-up phases (lines
// "melodeck.startup.timing: <phase> <steady clock ns>" on its error output), each phase's end
// follows, in milliseconds after the start.
//
//   startup_probe [--verbose] [--still-ms 2500] [--timeout-ms 30000] [--screenshot file.png]
//                 [--smaps file] -- program arguments...
//
// Output, one line: "<milliseconds> <resident kB at the frame> <resident kB when still>
// [<phase>=<milliseconds>]..."; exit code 1 when nothing appeared. --screenshot saves the
// still screen, --smaps the program's memory map at the last change.

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTextStream>
#include <QThread>

#include <chrono>

namespace {

constexpr qsizetype smallestChange = 64;

QImage grab(QScreen *screen)
{
    return screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

bool changed(const QImage &before, const QImage &after)
{
    if (before.size() != after.size())
        return true;
    qsizetype differing = 0;
    for (int y = 0; y < after.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        for (int x = 0; x < after.width(); ++x) {
            if (a[x] != b[x] && ++differing >= smallestChange)
                return true;
        }
    }
    return false;
}

qint64 residentKilobytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

void copyMemoryMap(qint64 pid, const QString &to)
{
    QFile map(QStringLiteral("/proc/%1/smaps").arg(pid));
    QFile copy(to);
    if (map.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly | QIODevice::Truncate))
        copy.write(map.readAll());
}

qint64 steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The phases the program reported, in the order it reached them; its other lines pass on.
class PhaseReader
{
public:
    explicit PhaseReader(qint64 startNs) : m_startNs(startNs) {}

    void read(QProcess &program)
    {
        // The pipe is read into the process object by the event loop.
        QCoreApplication::processEvents();
        m_pending += program.readAllStandardError();
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(m_pending.left(end));
            m_pending.remove(0, end + 1);
            static const QRegularExpression phase(
                QStringLiteral("melodeck\\.startup\\.timing: (\\S+) (\\d+)$"));
            const auto match = phase.match(line);
            if (!match.hasMatch()) {
                QTextStream(stderr) << line << '\n';
                continue;
            }
            const double ms = double(match.captured(2).toLongLong() - m_startNs) / 1e6;
            m_phases += QStringLiteral(" %1=%2").arg(match.captured(1)).arg(ms, 0, 'f', 1);
        }
    }
    QString phases() const { return m_phases; }

private:
    qint64 m_startNs;
    QByteArray m_pending;
    QString m_phases;
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QStringList arguments = QGuiApplication::arguments().mid(1);
    qint64 stillMs = 2500;
    qint64 timeoutMs = 30000;
    bool verbose = false;
    QString screenshot;
    QString smaps;
    while (!arguments.isEmpty() && arguments.first() != QStringLiteral("--")) {
        const QString option = arguments.takeFirst();
        if (option == QStringLiteral("--verbose")) {
            verbose = true;
            continue;
        }
        const QString value = arguments.isEmpty() ? QString() : arguments.takeFirst();
        if (option == QStringLiteral("--still-ms"))
            stillMs = value.toLongLong();
        else if (option == QStringLiteral("--timeout-ms"))
            timeoutMs = value.toLongLong();
        else if (option == QStringLiteral("--screenshot"))
            screenshot = value;
        else if (option == QStringLiteral("--smaps"))
            smaps = value;
    }
    if (arguments.size() < 2)
        qFatal("usage: startup_probe [--still-ms N] [--timeout-ms N] [--screenshot file] "
               "[--smaps file] -- program arguments...");
    arguments.removeFirst();

    QScreen *screen = QGuiApplication::primaryScreen();
    QImage last = grab(screen);
    QProcess program;
    program.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    PhaseReader phases(steadyNanoseconds());
    program.start(arguments.takeFirst(), arguments);
    if (!program.waitForStarted())
        qFatal("the program did not start");

    qint64 lastChange = -1;
    qint64 residentAtChange = -1;
    qint64 resident = -1;
    while (clock.elapsed() < timeoutMs && program.state() == QProcess::Running) {
        QImage now = grab(screen);
        const qint64 at = clock.elapsed();
        phases.read(program);
        if (changed(last, now)) {
            last = std::move(now);
            lastChange = at;
            residentAtChange = residentKilobytes(program.processId());
            if (!smaps.isEmpty())
                copyMemoryMap(program.processId(), smaps);
            if (verbose)
                QTextStream(stderr) << "changed at " << at << " ms\n";
        }
        if (lastChange >= 0 && at - lastChange >= stillMs) {
            resident = residentKilobytes(program.processId());
            break;
        }
        QThread::msleep(4);
    }
    phases.read(program);
    program.terminate();
    if (!program.waitForFinished(5000))
        program.kill();
    program.waitForFinished(5000);
    if (lastChange < 0 || resident < 0)
        return 1;
    if (!screenshot.isEmpty())
        last.save(screenshot);
    QTextStream(stdout) << lastChange << ' ' << residentAtChange << ' ' << resident
                        << phases.phases() << '\n';
    return 0;
}
