#include "updates/portable_update.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace melodeck::host;
using namespace Qt::StringLiterals;

namespace {

// The system as the hand-over sees it, with a real temporary folder and a recorded start.
class FakePortableSystem final : public PortableUpdateSystem
{
public:
    std::optional<QString> temporary;
    quint64 tick = 987;
    quint32 pid = 42;
    std::optional<QString> system = u"C:\\Windows\\system32"_s;
    bool startSucceeds = true;

    struct Start
    {
        QString program;
        QString commandLine;
        QString workingFolder;
        bool stagedFilesThere = false;
    };
    QList<Start> starts;

    std::optional<QString> temporaryFolder() const override { return temporary; }
    quint64 tickCount() const override { return tick; }
    quint32 processId() const override { return pid; }
    std::optional<QString> systemFolder() const override { return system; }
    bool startHidden(const QString &program, const QString &commandLine,
                     const QString &workingFolder) override
    {
        const QDir staging(workingFolder);
        starts.append({program, commandLine, workingFolder,
                       staging.exists(u"update.zip"_s) && staging.exists(u"install.ps1"_s)});
        return startSucceeds;
    }
};

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The arguments a Windows program reads from its command line, by the C runtime's rules that
// CommandLineToArgvW applies too: 2n backslashes before a quote give n and the quote opens
// or closes, 2n + 1 give n and a literal quote, other backslashes stand as they are.
QStringList windowsArguments(const QString &commandLine)
{
    QStringList arguments;
    QString current;
    bool quoted = false;
    bool started = false;
    for (qsizetype i = 0; i < commandLine.size();) {
        const QChar c = commandLine.at(i);
        if (c == u'\\') {
            qsizetype count = 0;
            for (; i < commandLine.size() && commandLine.at(i) == u'\\'; ++i)
                ++count;
            const bool beforeQuote = i < commandLine.size() && commandLine.at(i) == u'"';
            current += QString(beforeQuote ? count / 2 : count, u'\\');
            if (beforeQuote && count % 2 == 1) {
                current += u'"';
                ++i;
            }
            started = true;
            continue;
        }
        ++i;
        if (c == u'"') {
            quoted = !quoted;
            started = true;
        } else if ((c == u' ' || c == u'\t') && !quoted) {
            if (started)
                arguments.append(current);
            current.clear();
            started = false;
        } else {
            current += c;
            started = true;
        }
    }
    if (started)
        arguments.append(current);
    return arguments;
}

} // namespace

// The portable hand-over: the staging folder, its two copies, the exact command line, and
// what is left behind after each failure.
class PortableUpdateTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_temporary; // ends in a separator, as the system gives it
    QString m_program;   // a folder with blanks in its path
    QString m_download;
    FakePortableSystem m_system;

    QString staging() const { return m_temporary + u"melodeck-update-42-987"_s; }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_temporary = m_dir.filePath(u"Temp"_s) + u'/';
        m_program = m_dir.filePath(u"Portable Apps/Melodeck 1.5"_s);
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_temporary));
        QVERIFY(QDir().mkpath(m_program));
        QVERIFY(writeFile(m_program + u"/update_portable.ps1"_s, "param($Archive)\n"));
        m_download = m_dir.filePath(u"Melodeck-1.6.0.zip"_s);
        QVERIFY(writeFile(m_download, "PK release"));
        m_system = FakePortableSystem();
        m_system.temporary = m_temporary;
    }

    void stagesTheArchiveAndStartsTheScriptHidden()
    {
        QCOMPARE(launchPortableUpdate(m_download, m_program, m_system), 1);
        QCOMPARE(m_system.starts.size(), 1);
        const auto &start = m_system.starts.first();
        QCOMPARE(start.program, u"C:\\Windows\\system32/WindowsPowerShell/v1.0/powershell.exe"_s);
        const QString folder = QDir::toNativeSeparators(m_program);
        QCOMPARE(start.commandLine,
                 u"powershell.exe -NoProfile -NonInteractive -ExecutionPolicy Bypass -File \""_s +
                     staging() + u"/install.ps1\" -Archive \""_s + staging() +
                     u"/update.zip\" -Destination \""_s + folder + u"\" -AppProcessId 42"_s);
        QCOMPARE(start.workingFolder, staging());
        QVERIFY(start.stagedFilesThere);
        // The folder is the script's from now on.
        QCOMPARE(readFile(staging() + u"/update.zip"_s), QByteArray("PK release"));
        QCOMPARE(readFile(staging() + u"/install.ps1"_s), QByteArray("param($Archive)\n"));
        QCOMPARE(readFile(m_download), QByteArray("PK release"));
    }

    // Each argument comes back whole by the Windows rules, a drive root included.
    void argumentsAreQuotedByTheWindowsRules_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("a drive root") << u"D:\\"_s << u"\"D:\\\\\""_s;
        QTest::newRow("a folder with blanks")
            << u"C:\\Program Files\\Melodeck"_s << u"\"C:\\Program Files\\Melodeck\""_s;
        QTest::newRow("a folder ending in a backslash")
            << u"C:\\Apps\\Melodeck\\"_s << u"\"C:\\Apps\\Melodeck\\\\\""_s;
        QTest::newRow("backslashes before a quote") << u"a\\\"b"_s << u"\"a\\\\\\\"b\""_s;
        QTest::newRow("empty") << QString() << u"\"\""_s;
    }
    void argumentsAreQuotedByTheWindowsRules()
    {
        QFETCH(QString, argument);
        QFETCH(QString, quoted);
        QCOMPARE(windowsQuotedArgument(argument), quoted);
        QCOMPARE(windowsArguments(u"x "_s + quoted), (QStringList{u"x"_s, argument}));
    }

    void theCommandLineReadsBackWhole_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::newRow("a drive root") << u"D:\\"_s;
        QTest::newRow("a folder with blanks") << u"C:\\Program Files\\Melodeck"_s;
        QTest::newRow("a folder ending in a backslash") << u"C:\\Apps\\Melodeck\\"_s;
    }
    void theCommandLineReadsBackWhole()
    {
        QFETCH(QString, destination);
        const QString staging = u"C:\\Users\\Ada\\AppData\\Local\\Temp\\melodeck-update-42-987"_s;
        const QString script = staging + u"\\install.ps1"_s;
        const QString archive = staging + u"\\update.zip"_s;
        QCOMPARE(
            windowsArguments(portableUpdateCommandLine(script, archive, destination, 42)),
            (QStringList{u"powershell.exe"_s, u"-NoProfile"_s, u"-NonInteractive"_s,
                         u"-ExecutionPolicy"_s, u"Bypass"_s, u"-File"_s, script, u"-Archive"_s,
                         archive, u"-Destination"_s, destination, u"-AppProcessId"_s, u"42"_s}));
    }

    void oneSeparatorJoinsATemporaryFolderWithoutOne()
    {
        m_system.temporary = m_temporary.chopped(1);
        QCOMPARE(launchPortableUpdate(m_download, m_program, m_system), 1);
        QCOMPARE(m_system.starts.first().workingFolder, staging());
        m_system.system = u"C:\\Windows\\system32\\"_s;
        m_system.tick = 988;
        QCOMPARE(launchPortableUpdate(m_download, m_program, m_system), 1);
        QCOMPARE(m_system.starts.last().program,
                 u"C:\\Windows\\system32\\WindowsPowerShell/v1.0/powershell.exe"_s);
    }

    void failuresAfterStagingRemoveTheFolder_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("the script is missing beside the program") << u"script"_s;
        QTest::newRow("the download is gone") << u"download"_s;
        QTest::newRow("no system folder") << u"system"_s;
        QTest::newRow("the shell does not start") << u"start"_s;
    }
    void failuresAfterStagingRemoveTheFolder()
    {
        QFETCH(QString, failure);
        if (failure == "script"_L1)
            QVERIFY(QFile::remove(m_program + u"/update_portable.ps1"_s));
        if (failure == "download"_L1)
            QVERIFY(QFile::remove(m_download));
        if (failure == "system"_L1)
            m_system.system.reset();
        if (failure == "start"_L1)
            m_system.startSucceeds = false;
        QCOMPARE(launchPortableUpdate(m_download, m_program, m_system), -1);
        QVERIFY(!QFileInfo::exists(staging()));
        QCOMPARE(m_system.starts.size(), failure == "start"_L1 ? 1 : 0);
    }

    void aFolderOfTheSameNameIsLeftAlone()
    {
        QVERIFY(QDir().mkpath(staging()));
        QVERIFY(writeFile(staging() + u"/update.zip"_s, "first call's"));
        QCOMPARE(launchPortableUpdate(m_download, m_program, m_system), -1);
        QCOMPARE(readFile(staging() + u"/update.zip"_s), QByteArray("first call's"));
        QVERIFY(!QFileInfo::exists(staging() + u"/install.ps1"_s));
        QVERIFY(m_system.starts.isEmpty());
    }

    void aTemporaryFolderThatCannotServeMakesNothing_data()
    {
        QTest::addColumn<std::optional<QString>>("temporary");
        QTest::newRow("none") << std::optional<QString>();
        QTest::newRow("empty") << std::optional(QString());
        QTest::newRow("260 characters") << std::optional(u"{260}"_s);
    }
    void aTemporaryFolderThatCannotServeMakesNothing()
    {
        QFETCH(std::optional<QString>, temporary);
        if (temporary == u"{260}"_s) {
            // A real folder, so only its length stands in the way.
            QString path = m_dir.filePath(u"t"_s);
            while (path.size() < 259)
                path += u"/t"_s;
            path = path.left(259) + u'/';
            QCOMPARE(path.size(), 260);
            QVERIFY(QDir().mkpath(path));
            temporary = path;
        }
        m_system.temporary = temporary;
        const QStringList before =
            QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QCOMPARE(launchPortableUpdate(m_download, m_program, m_system), -1);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        if (temporary && !temporary->isEmpty())
            QVERIFY(QDir(*temporary).isEmpty());
        QVERIFY(m_system.starts.isEmpty());
    }

    void justUnderTheLimitStillServes()
    {
        QString path = m_dir.filePath(u"u"_s);
        while (path.size() < 258)
            path += u"/u"_s;
        path = path.left(258) + u'/';
        QCOMPARE(path.size(), 259);
        QVERIFY(QDir().mkpath(path));
        m_system.temporary = path;
        QCOMPARE(launchPortableUpdate(m_download, m_program, m_system), 1);
    }

    void discardingAFolderRemovesAllOfIt()
    {
        QVERIFY(QDir().mkpath(staging() + u"/inner"_s));
        QVERIFY(writeFile(staging() + u"/inner/file"_s, "x"));
        QCOMPARE(discardStagingFolder(staging()), -1);
        QVERIFY(!QFileInfo::exists(staging()));
        QCOMPARE(discardStagingFolder(staging()), -1);
    }
};

QTEST_GUILESS_MAIN(PortableUpdateTest)
#include "portable_update_test.moc"
