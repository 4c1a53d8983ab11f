/*
 * Tests what happens to a finished export PDF: naming, turning into images, sharing, printing and
 * saving. Real PDFs are built by songPdf and passed to shareSongExport or printSongExport, while
 * recording fakes stand in for the JPEG encoder, the share sheet and the printer. The rasterizer
 * is real where page images matter and fake where a test needs chosen pages or a failure. The
 * desktop share sheet is tested on its own, with fake dialogs and a temporary folder.
 */
#include "../chords/chord_test_catalog.h"
#include "await.h"
#include "export_fixture.h"
#include "fake_export_outputs.h"
#include "fake_save_file_dialog.h"
#include "features/song_export/output/song_export_file_names.h"
#include "features/song_export/output/song_export_output.h"
#include "features/song_export/pdf/song_export_pdf.h"

#include <QTemporaryDir>
#include <QtTest>

#include <turbojpeg.h>

using namespace Qt::StringLiterals;
using namespace melodeck;

namespace {

// The number of lines controls the number of pages: the tests below rely on 3 lines filling one
// page and 40 lines running on to a second.
QString plainLines(int lines)
{
    QStringList text;
    for (int i = 1; i <= lines; ++i)
        text << u"la la line %1"_s.arg(i);
    return text.join(u'\n');
}

// Builds the document with default options and waits for the asynchronous build, so callers get
// plain bytes.
QByteArray songPdf(int lines, const QString &title = u"Base"_s)
{
    auto build = buildSongExportPdf(
        SongExportDocument::single(test::exportSong(title, plainLines(lines)), 0, std::nullopt),
        SongExportOptions(), test::assetParser());
    return test::await(std::move(build));
}

QStringList names(const QList<SharedFile> &files)
{
    QStringList list;
    for (const SharedFile &file : files)
        list << file.displayName + u'|' + file.mimeType;
    return list;
}

// Reads the chroma subsampling from the JPEG header without decoding the picture. The size and
// colour space are needed by the call but not used.
int jpegSubsampling(const QByteArray &jpeg)
{
    tjhandle handle = tjInitDecompress();
    int width = 0, height = 0, subsampling = -1, colourspace = -1;
    tjDecompressHeader3(handle, reinterpret_cast<const unsigned char *>(jpeg.constData()),
                        static_cast<unsigned long>(jpeg.size()), &width, &height, &subsampling,
                        &colourspace);
    tjDestroy(handle);
    return subsampling;
}

} // namespace

class SongExportOutputTest : public QObject
{
    Q_OBJECT

    std::shared_ptr<test::FakePdfRasterizer> m_fakeRasterizer;
    std::shared_ptr<test::RecordingJpegEncoder> m_jpeg;
    std::shared_ptr<test::FakeShareSheet> m_share;
    std::shared_ptr<test::FakePrintService> m_print;

    // Only the rasterizer can be the real one. The fake is kept as a member either way, so a test
    // can check that it was never opened.
    SongExportOutputs outputs(bool realRasterizer)
    {
        std::shared_ptr<PdfRasterizer> rasterizer = m_fakeRasterizer;
        if (realRasterizer)
            rasterizer = std::make_shared<QtPdfRasterizer>();
        return {rasterizer, m_jpeg, m_share, m_print};
    }

    // Waits for the share to end, so an exception thrown inside the task reaches the caller; the
    // tests for refused formats and failed pages depend on that.
    void share(SongExportFormat format, const QByteArray &pdf, bool realRasterizer = true,
               const QString &title = u"Base"_s)
    {
        auto sharing = shareSongExport(outputs(realRasterizer),
                                       {title, {{test::exportSong(title, u"la"_s)}}}, format, pdf);
        test::await(std::move(sharing));
    }

private Q_SLOTS:
    // QtTest calls this before each test and each table row, so the recorded calls start empty.
    void init()
    {
        m_fakeRasterizer = std::make_shared<test::FakePdfRasterizer>();
        m_jpeg = std::make_shared<test::RecordingJpegEncoder>();
        m_share = std::make_shared<test::FakeShareSheet>();
        m_print = std::make_shared<test::FakePrintService>();
    }

    void baseFileNames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("base");
        QTest::newRow("symbols and spaces")
            << u"  Amazing Song (Live)! "_s << u"amazing_song_live"_s;
        // Spaces become underscores and the hyphen stays, which gives the run _-_ in the middle.
        QTest::newRow("hyphen kept") << u"Hello - World"_s << u"hello_-_world"_s;
        // Nothing of the title is left once characters outside the plain Latin set are dropped, so
        // the fixed name steps in, as it does for a blank title.
        QTest::newRow("cyrillic") << u"Катюша"_s << u"melodeck_export"_s;
        QTest::newRow("empty") << u"   "_s << u"melodeck_export"_s;
        // Trimming comes before symbols are dropped: the space behind the note is not at the edge
        // at that time, so it survives as a leading underscore.
        QTest::newRow("symbol first") << u"♪ Intro"_s << u"_intro"_s;
        // Accented letters are dropped, not replaced by their base letter: Café loses its last
        // character and becomes caf.
        QTest::newRow("accents removed") << u"Café Olé"_s << u"caf_ol"_s;
    }
    void baseFileNames()
    {
        QFETCH(QString, title);
        QFETCH(QString, base);
        QCOMPARE(songExportBaseFileName(title), base);
    }

    // The index counts from 0 and the name from 1. The first page has no suffix, so an export of
    // one page gets a plain name.
    void pageFileNames()
    {
        QCOMPARE(pageFileName(u"my_song"_s, 0, u"png"_s), u"my_song.png"_s);
        QCOMPARE(pageFileName(u"my_song"_s, 1, u"png"_s), u"my_song_page_2.png"_s);
        QCOMPARE(pageFileName(u"my_song"_s, 2, u"jpg"_s), u"my_song_page_3.jpg"_s);
    }

    void aPdfGoesOutAsItIs()
    {
        const QByteArray pdf = songPdf(3);
        // Uses the fake rasterizer so that its empty list of openings proves the PDF was passed on
        // without being rendered.
        share(SongExportFormat::pdf, pdf, false, u"Amazing Song (Live)!"_s);
        QCOMPARE(m_share->shares.size(), 1);
        const auto &shared = m_share->shares.first();
        QCOMPARE(names(shared.files), QStringList{u"amazing_song_live.pdf|application/pdf"_s});
        QCOMPARE(shared.files.first().bytes, pdf);
        QCOMPARE(shared.title, u"Amazing Song (Live)!"_s);
        QCOMPARE(shared.subject, u"Amazing Song (Live)!"_s);
        QVERIFY(m_fakeRasterizer->opened.isEmpty());
    }

    void pngPagesAreNamedPerPageAt180Dpi()
    {
        share(SongExportFormat::png, songPdf(3));
        QCOMPARE(names(m_share->shares.first().files), QStringList{u"base.png|image/png"_s});

        // Emptied so that first() below means the second share.
        m_share->shares.clear();
        share(SongExportFormat::png, songPdf(40));
        const QList<SharedFile> files = m_share->shares.first().files;
        QCOMPARE(names(files),
                 (QStringList{u"base.png|image/png"_s, u"base_page_2.png|image/png"_s}));
        for (const SharedFile &file : files) {
            const QImage page = QImage::fromData(file.bytes, "PNG");
            // A4 is about 595.28 by 841.89 points. Times 180 / 72 that is 1488.19 by 2104.72,
            // rounded to 1488 by 2105.
            QCOMPARE(page.size(), QSize(1488, 2105));
            // The page is painted on white; a transparent background would fail here.
            QCOMPARE(page.pixelColor(5, 5), QColor(Qt::white));
        }
    }

    void jpegPagesAreFullChromaAtQuality92()
    {
        share(SongExportFormat::jpeg, songPdf(40));
        const QList<SharedFile> files = m_share->shares.first().files;
        QCOMPARE(names(files),
                 (QStringList{u"base.jpg|image/jpeg"_s, u"base_page_2.jpg|image/jpeg"_s}));
        // One entry per page, so both pages went through the encoder with the same quality.
        QCOMPARE(m_jpeg->qualities, (QList<int>{92, 92}));
        // Read from the bytes themselves, because the recorded quality says nothing about chroma.
        QCOMPARE(jpegSubsampling(files.first().bytes), int(TJSAMP_444));
        QCOMPARE(QImage::fromData(files.first().bytes, "JPEG").size(), QSize(1488, 2105));
    }

    // A page image that cannot be decoded is passed on unchanged instead of failing the share. The
    // type then says PNG, as the rasterizer delivers, while the file name keeps its jpg ending.
    void anUndecodablePageGoesOutAsPng()
    {
        m_fakeRasterizer->pages = {"not a png"};
        share(SongExportFormat::jpeg, QByteArray("%PDF"), false);
        QCOMPARE(names(m_share->shares.first().files), QStringList{u"base.jpg|image/png"_s});
        QCOMPARE(m_share->shares.first().files.first().bytes, QByteArray("not a png"));
        QCOMPARE(m_fakeRasterizer->opened, QList<int>{180});
        QVERIFY(m_jpeg->qualities.isEmpty());
    }

    // The format is refused before any work starts: the PDF is not opened and nothing reaches the
    // share sheet.
    void printIsNoShareFormat()
    {
        m_fakeRasterizer->pages = {"page"};
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 share(SongExportFormat::print, QByteArray("%PDF"), false));
        QVERIFY(m_fakeRasterizer->opened.isEmpty());
        QVERIFY(m_share->shares.isEmpty());
    }

    void aFailedPageStopsTheRasterAndTheShare()
    {
        m_fakeRasterizer->pages = {"one", "two", "three"};
        // Counted from 0, so the second of three pages fails. Pages 0 and 1 are attempted, page 2
        // is not, and the finished first page is not shared alone.
        m_fakeRasterizer->failAtPage = 1;
        QVERIFY_THROWS_EXCEPTION(PdfRasterError,
                                 share(SongExportFormat::png, QByteArray("%PDF"), false));
        QCOMPARE(m_fakeRasterizer->rendered, (QList<int>{0, 1}));
        QVERIFY(m_share->shares.isEmpty());
    }

    void printJobsCarryTheOptionsPageFormat()
    {
        SongExportOptions options;
        options.orientation = SongExportOrientation::landscape;
        const QByteArray pdf = songPdf(3);
        auto printing = printSongExport(outputs(false),
                                        {u"Hello - World"_s, {{test::exportSong(u"H"_s, u"la"_s)}}},
                                        options, pdf);
        QVERIFY(test::await(std::move(printing)));
        QCOMPARE(m_print->jobs.size(), 1);
        const PrintJob &job = m_print->jobs.first();
        QCOMPARE(job.name, u"hello_-_world.pdf"_s);
        // Landscape swaps the sides, so the long A4 side is the width. Sizes are in points, and
        // QCOMPARE allows for rounding in doubles.
        QCOMPARE(job.format.width, 841.8897637795275);
        QCOMPARE(job.format.height, 595.275590551181);
        QCOMPARE(job.format.marginLeft, 56.69291338582677);
        // Whatever format the printer asks for, it gets the document unchanged.
        QCOMPARE(m_print->printed, QList<QByteArray>{pdf});
    }

    void theDesktopShareSheetSavesThroughItsDialogs()
    {
        QTemporaryDir dir;
        auto save = std::make_shared<test::FakeSaveFileDialog>();
        auto folder = std::make_shared<test::FakeFolderDialog>();
        SaveDialogShareSheet sheet(save, folder);

        // One file: the save dialog, offered under its display name.
        save->answer = dir.filePath(u"chosen.pdf"_s);
        // A list with a single file goes to the save dialog; the folder dialog is used for
        // several.
        auto one =
            sheet.share({{"pdf bytes", u"application/pdf"_s, u"song.pdf"_s}}, u"Song"_s, u"Song"_s);
        test::await(std::move(one));
        // The opening is recorded as the suggested name and its extension.
        QCOMPARE(save->openings, QStringList{u"song.pdf|pdf"_s});
        QFile chosen(dir.filePath(u"chosen.pdf"_s));
        QVERIFY(chosen.open(QIODevice::ReadOnly));
        QCOMPARE(chosen.readAll(), QByteArray("pdf bytes"));

        // A cancelled dialog writes nothing and is no failure.
        save->answer.reset();
        auto cancelled =
            sheet.share({{"other", u"application/pdf"_s, u"other.pdf"_s}}, u"Song"_s, u"Song"_s);
        test::await(std::move(cancelled));
        // The file from the first save is still the only one, so the cancelled share left nothing
        // behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"chosen.pdf"_s});

        // Several: one folder, each under its name; a name already there is kept.
        QFile existing(dir.filePath(u"song.png"_s));
        // Puts a file in the way of the first name to be saved.
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("older");
        existing.close();
        folder->answer = dir.path();
        auto several = sheet.share(
            {{"1", u"image/png"_s, u"song.png"_s}, {"2", u"image/png"_s, u"song_page_2.png"_s}},
            u"Song"_s, u"Song"_s);
        test::await(std::move(several));
        // The folder is asked for once, not per file, with the share's title on the dialog.
        QCOMPARE(folder->titles, QStringList{u"Song"_s});
        // The clashing file is saved as song (2).png, while song_page_2.png keeps its name.
        // Sorting by name makes the comparison independent of the order on disk.
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::Files, QDir::Name),
            (QStringList{u"chosen.pdf"_s, u"song (2).png"_s, u"song.png"_s, u"song_page_2.png"_s}));
        QFile older(dir.filePath(u"song.png"_s));
        QVERIFY(older.open(QIODevice::ReadOnly));
        // The old content shows that the earlier file was not overwritten.
        QCOMPARE(older.readAll(), QByteArray("older"));
    }
};

QTEST_MAIN(SongExportOutputTest)
#include "test_song_export_output.moc"
