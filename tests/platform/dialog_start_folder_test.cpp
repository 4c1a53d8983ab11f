// The save and folder dialogs start in a folder that exists, so the path they offer first can
// be written to.
#include "file_chooser/dialog_start_folder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace melodeck;

class DialogStartFolderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWhereAFileCanBeWritten_data()
    {
        QTest::addColumn<bool>("hasDocuments");
        // The start folder under the home folder; empty for the home folder itself.
        QTest::addColumn<QString>("expected");

        QTest::newRow("documents folder") << true << u"Documents"_s;
        // A fresh account on Linux has no documents folder yet.
        QTest::newRow("no documents folder") << false << QString();
    }

    void startsWhereAFileCanBeWritten()
    {
        QFETCH(bool, hasDocuments);
        QFETCH(QString, expected);

        QTemporaryDir home;
        QVERIFY(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + u"/.config"_s).toLocal8Bit());
        if (hasDocuments)
            QVERIFY(QDir(home.path()).mkdir(u"Documents"_s));

        const QString folder = dialogStartFolder();
        QCOMPARE(folder, expected.isEmpty() ? home.path() : QDir(home.path()).filePath(expected));
        QVERIFY(QDir(folder).exists());
    }
};

QTEST_GUILESS_MAIN(DialogStartFolderTest)
#include "dialog_start_folder_test.moc"
