// Drives the real `melodeck` program against the real `melodeck-standin` as a new user
// imports songs: a document, a photo and an archive from the import workspace, and a document
// from the songs tab's add-song dialog. Each file is picked in the program's own file dialog
// (the platform's file-picking port), answered through the automation hook with a path the
// test wrote; each import is followed to its end in the workspace's latest imports.
#include "e2e_standin.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <zip.h>

using namespace Qt::StringLiterals;

using namespace melodeck::e2e;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A zip archive of the entries (name, content), written with libzip.
bool writeArchive(const QString &path, const QList<QPair<QString, QByteArray>> &entries)
{
    int error = 0;
    zip_t *archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto &[name, content] : entries) {
        zip_source_t *source =
            zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, 0) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    // The buffers are read as the archive closes.
    return zip_close(archive) == 0;
}

// A song sheet as a photo: a light page with dark bars for its lines (no fonts without a
// display connection).
bool writePhoto(const QString &path)
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(0xF4, 0xF1, 0xE8));
    QPainter painter(&image);
    for (int line = 0; line < 8; ++line)
        painter.fillRect(40, 60 + line * 44, line % 2 ? 520 : 180, 10, Qt::black);
    painter.end();
    return image.save(path, "PNG");
}

bool ended(const QString &status)
{
    return status == u"Completed"_s || status == u"Completed with errors"_s ||
           status == u"Failed"_s;
}

} // namespace

class ImportEndToEndTest : public QObject
{
    Q_OBJECT

private:
    StandinFixture m_e2e;
    std::unique_ptr<Program> m_program;

    QString path(const QString &name) const { return m_e2e.filePath(name); }

    // The latest imports of the workspace once they have loaded (the account has earlier ones).
    QStringList latestImports()
    {
        QStringList rows;
        QTest::qWaitFor(
            [&] {
                rows = m_program->names(u"recentImportRow-"_s);
                return !rows.isEmpty();
            },
            stepTimeoutMs);
        return rows;
    }

    // The import that the last action added on top of the latest imports, once it has ended.
    QString endedImport(const QStringList &before)
    {
        QString added;
        QTest::qWaitFor(
            [&] {
                const QStringList rows = m_program->names(u"recentImportRow-"_s);
                if (rows.isEmpty() || before.contains(rows.first()))
                    return false;
                added = rows.first();
                return true;
            },
            stepTimeoutMs);
        if (added.isEmpty())
            return {};
        const QString status = m_program->textWithin(
            added, u"importStatusLabel"_s, [](const QString &text) { return ended(text); });
        return ended(status) ? added + u' ' + status : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_e2e.start(), m_e2e.failure());
        QVERIFY(m_e2e.configure());
        QVERIFY(writeFile(path(u"Harbour Light.txt"_s),
                          "Harbour Light\n[C]Lamps along the [G]water\n[F]Bring me [C]home\n"));
        QVERIFY(writePhoto(path(u"sheet.png"_s)));
        QVERIFY(writeArchive(path(u"Evening.zip"_s),
                             {{u"Vespers.cho"_s, "{title: Vespers}\n[D]Evening [G]falls\n"},
                              {u"Compline.txt"_s, "Compline\n[A]Keep us [E]safe\n"},
                              {u"cover.jpg"_s, "not a song"}}));
        QVERIFY(writeFile(path(u"Morning.cho"_s), "{title: Morning}\n[G]Wake and [D]sing\n"));

        m_program = std::make_unique<Program>(path(u"automation"_s));
        QVERIFY(m_program->start(programEnvironment(m_e2e.path())));
        QVERIFY(m_program->type(u"emailField"_s, u"mara@melodeck.test"_s));
        QVERIFY(m_program->click(u"sendCodeButton"_s));
        QVERIFY(m_program->type(u"otpHiddenField"_s, u"123456"_s));
        QVERIFY(m_program->click(u"confirmButton"_s));
        QVERIFY(m_program->waitFor(u"mainScreen"_s));
        // Room for the home's whole digest.
        m_program->send({{u"op"_s, u"window"_s},
                         {u"state"_s, u"normal"_s},
                         {u"width"_s, 1560},
                         {u"height"_s, 980}});
    }

    void cleanup() { m_e2e.reportIfFailed(); }
    void cleanupTestCase()
    {
        m_program.reset();
        m_e2e.stop();
    }

    void importsFromTheWorkspace_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("ending");
        // The first import asks for the library; later ones go to the same one. Pasted text
        // (no file) is typed into its dialog. The archive's picture is skipped, its two songs
        // come in; the photo may leave songs to review.
        QTest::newRow("text") << u"importSourceText"_s << QString() << QString();
        QTest::newRow("document") << u"importSourceDocument"_s << u"Harbour Light.txt"_s
                                  << u"Completed"_s;
        QTest::newRow("photo") << u"importSourceGallery"_s << u"sheet.png"_s << QString();
        QTest::newRow("archive") << u"importSourceDocument"_s << u"Evening.zip"_s << u"Completed"_s;
    }
    void importsFromTheWorkspace()
    {
        QFETCH(QString, source);
        QFETCH(QString, file);
        QFETCH(QString, ending);
        const bool first = qstrcmp(QTest::currentDataTag(), "text") == 0;
        if (first) {
            QVERIFY(m_program->click(u"topTabs-4"_s));
            QVERIFY(m_program->waitFor(u"importWorkspaceScreen"_s));
        }
        const QStringList before = latestImports();
        QVERIFY(!before.isEmpty());
        // The display's own clicks, as a hand makes them.
        QVERIFY(m_program->pointerClick(source));
        if (first) {
            QVERIFY(m_program->waitFor(u"songImportTargetPicker"_s));
            QVERIFY(m_program->pointerClick(u"checklistOption"_s));
        }
        if (file.isEmpty()) {
            // The library chosen, that one click on the source opens the text's dialog.
            QVERIFY(m_program->waitFor(u"importTextDialog"_s));
            QVERIFY(m_program->type(u"importTextField"_s,
                                    u"Harbour Bells [C]ring out [G]over the [C]bay"_s));
            m_program->grab(u"e2e_import_paste_text.png"_s);
            QVERIFY(m_program->click(u"dialogPrimaryButton"_s));
        } else {
            QVERIFY(m_program->chooseFile(path(file)));
        }
        const QString done = endedImport(before);
        QVERIFY2(!done.isEmpty() && done.endsWith(ending) && !done.endsWith(u"Failed"_s),
                 qPrintable(done));
        m_program->grab(u"e2e_import_%1.png"_s.arg(QString::fromLatin1(QTest::currentDataTag())));
    }

    // The songs tab's add-song dialog runs the same document import.
    void aDocumentFromTheSongsTab()
    {
        const QStringList before = latestImports();
        QVERIFY(!before.isEmpty());
        QVERIFY(m_program->click(u"topTabs-1"_s));
        QVERIFY(m_program->click(u"addSongButton"_s));
        QVERIFY(m_program->click(u"addSongTarget"_s));
        QVERIFY(m_program->waitFor(u"organizationFilterDialog"_s));
        QVERIFY(m_program->click(u"checklistOption"_s));
        m_program->grab(u"e2e_import_songs_tab.png"_s);
        QVERIFY(m_program->click(u"addSongDocument"_s));
        QVERIFY(m_program->chooseFile(path(u"Morning.cho"_s)));
        QVERIFY(m_program->click(u"topTabs-4"_s));
        const QString done = endedImport(before);
        QVERIFY2(done.endsWith(u"Completed"_s), qPrintable(done));
    }

    // Pasted text from the songs tab's add-song dialog: the library chosen in its own dialog,
    // one click of the display's on the source opens the text's dialog.
    void pastedTextFromTheSongsTab()
    {
        QVERIFY(m_program->click(u"topTabs-1"_s));
        QVERIFY(m_program->click(u"addSongButton"_s));
        QVERIFY(m_program->pointerClick(u"addSongTarget"_s));
        QVERIFY(m_program->waitFor(u"organizationFilterDialog"_s));
        QVERIFY(m_program->pointerClick(u"checklistOption"_s));
        QVERIFY(m_program->pointerClick(u"addSongText"_s));
        QVERIFY(m_program->waitFor(u"importTextDialog"_s));
        m_program->grab(u"e2e_import_songs_tab_paste_text.png"_s);
        QVERIFY(m_program->click(u"dialogCloseButton"_s));
        QTRY_VERIFY_WITH_TIMEOUT(
            !m_program->send({{u"op"_s, u"find"_s}, {u"name"_s, u"importTextDialog"_s}})[u"found"_s]
                 .toBool(),
            stepTimeoutMs);
    }

    // An import's details over the workspace close with Escape, as its back button would.
    void theDetailsCloseWithEscape()
    {
        QVERIFY(m_program->click(u"topTabs-4"_s));
        const QStringList rows = latestImports();
        QVERIFY(!rows.isEmpty());
        QVERIFY(m_program->click(rows.first()));
        QVERIFY(m_program->waitFor(u"importWorkspaceDetail"_s));
        m_program->grab(u"e2e_import_workspace_detail.png"_s);
        m_program->send({{u"op"_s, u"key"_s}, {u"key"_s, u"Escape"_s}});
        QVERIFY(m_program->waitFor(u"importLaunchPanel"_s));
        QVERIFY(
            !m_program
                 ->send({{u"op"_s, u"find"_s}, {u"name"_s, u"importWorkspaceDetail"_s}})[u"found"_s]
                 .toBool());
    }

    // The home's digest shows each import issue of the inbox on the import's own card, and its
    // tap opens that import.
    void theHomeShowsTheImportIssues()
    {
        QVERIFY(m_program->click(u"topTabs-0"_s));
        QVERIFY(m_program->waitFor(u"homeImportIssueCard"_s));
        m_program->send({{u"op"_s, u"scrollTo"_s}, {u"name"_s, u"homeImportIssueCard"_s}});
        m_program->grab(u"e2e_import_home_issue.png"_s);
        QVERIFY(m_program->click(u"homeImportIssueCard"_s));
        QVERIFY(QTest::qWaitFor(
            [&] {
                return m_program
                           ->send({{u"op"_s, u"find"_s},
                                   {u"name"_s, u"importResultsScreen"_s}})[u"usable"_s]
                           .toBool() ||
                       m_program
                           ->send({{u"op"_s, u"find"_s},
                                   {u"name"_s, u"importHistoryScreen"_s}})[u"usable"_s]
                           .toBool();
            },
            stepTimeoutMs));
        m_program->grab(u"e2e_import_home_issue_opened.png"_s);
    }
};

QTEST_GUILESS_MAIN(ImportEndToEndTest)
#include "import_e2e_test.moc"
