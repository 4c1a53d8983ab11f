/*
 * Runs the generator as a separate process on the shipped catalogue, into a temporary directory,
 * and compares its output byte for byte with the checked-in files.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A file that can't be opened reads as empty, so callers must check for that themselves.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The shipped voicing files are exactly what the generator writes from the shipped
// catalogue, and the generator writes the same bytes every time.
class GuitarVoicingDataTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void checkedInFilesEqualAFreshRun()
    {
        const QString assets = QStringLiteral(MELODECK_SOURCE_DIR "/assets/chords");
        QByteArray previous;
        for (int run = 0; run < 2; ++run) {
            // Each run gets its own directory, deleted at the end of the iteration, so no output
            // can be left over from the run before.
            QTemporaryDir out;
            QProcess tool;
            tool.start(QStringLiteral(GUITAR_VOICINGS_TOOL),
                       {assets + u"/catalog.json"_s, out.path()});
            // Also false when the tool can't be started or takes longer than a minute.
            QVERIFY(tool.waitForFinished(60000));
            QCOMPARE(tool.exitCode(), 0);
            for (const QString name : {u"guitar_voicings.json"_s, u"guitar_generated.json"_s}) {
                const QByteArray written = contents(QDir(out.path()).filePath(name));
                // Two unreadable files would both be empty and compare equal.
                QVERIFY(!written.isEmpty());
                QVERIFY2(written == contents(assets + u'/' + name),
                         qPrintable(name + u" differs from a fresh run: build the target "
                                           u"guitar_voicings_data to regenerate it"_s));
            }
            const QByteArray generated =
                contents(QDir(out.path()).filePath(u"guitar_generated.json"_s));
            // The first run has nothing to compare with yet.
            if (run == 1)
                QVERIFY(generated == previous);
            previous = generated;
        }
    }
};

QTEST_GUILESS_MAIN(GuitarVoicingDataTest)
#include "test_guitar_voicing_data.moc"
