// Starts a program and watches the screen: prints the time from the start to the last change
// of the screen's pixels before they stayed still, and the program's resident memory then.
// A change of fewer than 64 pixels (a text caret blinking) does not count.
//
//   startup_probe [--verbose] [--still-ms 2500] [--timeout-ms 30000] -- program arguments...
//
// Output, one line: "<milliseconds> <resident kB>"; exit code 1 when nothing appeared.

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTextStream>
#include <QThread>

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

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QStringList arguments = QGuiApplication::arguments().mid(1);
    qint64 stillMs = 2500;
    qint64 timeoutMs = 30000;
    bool verbose = false;
    while (!arguments.isEmpty() && arguments.first() != QStringLiteral("--")) {
        const QString option = arguments.takeFirst();
        if (option == QStringLiteral("--verbose")) {
            verbose = true;
            continue;
        }
        const qint64 value = arguments.isEmpty() ? 0 : arguments.takeFirst().toLongLong();
        if (option == QStringLiteral("--still-ms"))
            stillMs = value;
        else if (option == QStringLiteral("--timeout-ms"))
            timeoutMs = value;
    }
    if (arguments.size() < 2)
        qFatal("usage: startup_probe [--still-ms N] [--timeout-ms N] -- program arguments...");
    arguments.removeFirst();

    QScreen *screen = QGuiApplication::primaryScreen();
    QImage last = grab(screen);
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    program.start(arguments.takeFirst(), arguments);
    if (!program.waitForStarted())
        qFatal("the program did not start");

    qint64 lastChange = -1;
    qint64 resident = -1;
    while (clock.elapsed() < timeoutMs && program.state() == QProcess::Running) {
        QImage now = grab(screen);
        const qint64 at = clock.elapsed();
        if (changed(last, now)) {
            last = std::move(now);
            lastChange = at;
            if (verbose)
                QTextStream(stderr) << "changed at " << at << " ms\n";
        }
        if (lastChange >= 0 && at - lastChange >= stillMs) {
            resident = residentKilobytes(program.processId());
            break;
        }
        QThread::msleep(4);
    }
    program.terminate();
    if (!program.waitForFinished(5000))
        program.kill();
    program.waitForFinished(5000);
    if (lastChange < 0 || resident < 0)
        return 1;
    QTextStream(stdout) << lastChange << ' ' << resident << '\n';
    return 0;
}
