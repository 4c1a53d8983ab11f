/*
 * Tests the path from a chosen import action to the request that leaves the program. Photo
 * preparation is called directly, first with an encoder that answers with scripted sizes, then
 * with the real TurboJPEG encoder. The other tests run whole actions through a container in which
 * fakes stand in for the file and image choosers, and then look at the recorded requests, the
 * toasts and how often a dialog or picker was opened. Where one test starts several imports, it
 * resets the songImportProvider notifier between them, because an import under way makes the next
 * action refuse.
 */
#include "components/image_file_chooser.h"
#include "features/song_import/application/import_image_preparation.h"
#include "features/song_import/application/song_import_actions.h"
#include "features/song_import/application/song_import_notifier.h"
#include "file_chooser/file_chooser.h"
#include "imaging/jpeg_encoder.h"
#include "import_fixture.h"
#include "platform_providers.h"
#include "test_images.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <turbojpeg.h>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Being qint64 matters beyond the range: products such as 12 * mib go into a test column declared
// as qint64, and Qt Test insists on the exact type.
constexpr qint64 mib = 1024 * 1024;

// Records what it was asked to write and answers with bytes of the scripted sizes.
class FakeEncoder final : public JpegEncoder
{
public:
    // The sizes are used up from the front, one per call. Once they run out each call gives a
    // single byte, so a row lists only the answers that matter to it.
    explicit FakeEncoder(QList<qint64> sizes) : m_sizes(std::move(sizes)) {}
    QByteArray encode(const QImage &image, int quality) const override
    {
        // Logged in the form the data rows expect, for example "3000x2000@95" for width, height
        // and quality.
        calls.append(u"%1x%2@%3"_s.arg(image.width()).arg(image.height()).arg(quality));
        const qint64 size = m_sizes.isEmpty() ? 1 : m_sizes.takeFirst();
        return QByteArray(size, 'j');
    }
    // Mutable, like the sizes, because encode() is const in the interface and the fake still has
    // to record and use up its script.
    mutable QStringList calls;

private:
    mutable QList<qint64> m_sizes;
};

// Answers with whatever path holds at the moment of the call, so a test can change it between two
// runs. An empty path plays the user closing the chooser without a choice.
class FakeFileChooser final : public FileChooser
{
public:
    QCoro::Task<std::optional<QString>> chooseFile(FileChoice choice) override
    {
        choices.append(choice);
        co_return std::optional<QString>(path);
    }
    std::optional<QString> path;
    QList<FileChoice> choices;
};

class FakeImageChooser final : public ImageFileChooser
{
public:
    QCoro::Task<std::optional<QString>> chooseImage() override
    {
        // Counted before the throw, so a failing picker still shows that it was asked.
        ++asked;
        // Thrown inside the coroutine, so the error is kept in the task and reaches the action
        // where it awaits the answer, not at the plain call.
        if (fail)
            throw std::runtime_error("no picker");
        co_return std::optional<QString>(path);
    }
    std::optional<QString> path;
    bool fail = false;
    int asked = 0;
};

// Plays the screen that started the action. It answers the text dialog with text at once and
// collects the toasts, so the tests can compare their wording and number.
class FakeView final : public ImportActionView
{
public:
    bool shown() const override { return isShown; }
    QCoro::Task<std::optional<QString>> showImportTextDialog() override
    {
        ++dialogs;
        co_return std::optional<QString>(text);
    }
    void showErrorToast(const QString &message) override { toasts.append(message); }

    // Set to false to play a screen that was left while the action was still under way.
    bool isShown = true;
    std::optional<QString> text;
    int dialogs = 0;
    QStringList toasts;
};

// A real JPEG of that size and colour, made as large as `bytes` by data after its end
// (decoders stop at the end of the picture).
ImportFile paddedPhoto(QSize size, qint64 bytes)
{
    // The picture itself must encode to fewer than the wanted bytes. Otherwise the padding length
    // is zero or negative, nothing is added and the file keeps its own size. One flat colour keeps
    // the picture small.
    QByteArray jpeg = filledImageBytes(size, QColor(0x33, 0x66, 0x99), "JPEG");
    jpeg.append(QByteArray(bytes - jpeg.size(), '\0'));
    return ImportFile::inMemory(jpeg, u"IMG_0001.jpg"_s, u"image/jpeg"_s);
}

// A 6 MiB landscape JPEG, red on the left and blue on the right under a little noise,
// tagged to be shown turned a quarter clockwise (EXIF orientation 6).
QByteArray rotatedPhoto(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // The fixed seed gives the same noise, and so the same picture, on every run.
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // The noise runs from 0 to 89, so the strong channel stays within 160 to 249 and the
            // weak ones at 89 or less. That leaves room for JPEG loss around the limits of 150 and
            // 120 used when the result is checked.
            const int noise = int(random.bounded(90));
            line[x] = x < size.width() / 2 ? qRgb(160 + noise, noise, noise)
                                           : qRgb(noise, noise, 160 + noise);
        }
    }
    QByteArray jpeg = encodedImage(image, "JPEG");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // APP1 "Exif": a little-endian TIFF header and one IFD entry, orientation = 6.
    const QByteArray exif = QByteArray("Exif\0\0", 6) + QByteArray::fromHex("49492a0008000000") +
                            QByteArray::fromHex("0100"
                                                "1201"
                                                "0300"
                                                "01000000"
                                                "0600"
                                                "0000") +
                            QByteArray::fromHex("00000000");
    QByteArray app1 = QByteArray::fromHex("ffe1");
    // The segment length counts its own two bytes but not the marker: 32 bytes of Exif data give
    // 34, written high byte first as 00 22.
    const int length = int(exif.size()) + 2;
    app1.append(char(length >> 8)).append(char(length & 0xff)).append(exif);
    // Goes in right behind the two-byte marker that opens a JPEG, ahead of the segments the
    // encoder wrote.
    jpeg.insert(2, app1);
    // Past the limit by data after the picture's end, which decoders leave alone.
    jpeg.append(QByteArray(6 * mib - jpeg.size(), '\0'));
    return jpeg;
}

} // namespace

class SongImportActionsTest : public QObject
{
    Q_OBJECT

private slots:
    void photoPreparation_data();
    void photoPreparation();
    void aRealPhotoIsWrittenUprightInFullColour();
    void documents_data();
    void documents();
    void blankTextSendsNothing();
    void textIsTrimmedAndSent();
    void theCameraOnlySaysItCannot();
    void aRunningImportRefusesAnother();
    void galleryPhotosAreShrunkAndSent();
    void aFailingPickerSaysSo();
    void theTargetsLabel();

private:
    // One test's container with its fakes. The fakes are shared with the container, so a test can
    // script and inspect them while actions run. They must stay declared above registry, whose
    // overrides copy these pointers while the members are initialised in order.
    struct Fixture
    {
        std::shared_ptr<FakeFileChooser> files = std::make_shared<FakeFileChooser>();
        std::shared_ptr<FakeImageChooser> images = std::make_shared<FakeImageChooser>();
        std::shared_ptr<FakeView> view = std::make_shared<FakeView>();
        ImportFixture registry{
            {fileChooserProvider.overrideWithValue(std::static_pointer_cast<FileChooser>(files)),
             importImageChooserProvider.overrideWithValue(
                 std::static_pointer_cast<ImageFileChooser>(images))}};

        // Without an organization the import is a personal one. The tests expect true also when
        // nothing was chosen or the action ended in a toast, so the outcome has to be read from
        // the view and the requests.
        bool run(SongImportAction action, std::optional<qint64> organizationId = std::nullopt)
        {
            return ran(runSongImportAction(registry.container(), action,
                                           SongImportTarget{organizationId}, view));
        }
    };
    // Keeps the given name, since the extension decides the upload route. The local QFile closes
    // as the function returns, so the bytes are on disk before anyone uses the path. Writing a
    // name again replaces the old content.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return path;
    }
    // Shared by all tests of the object and removed with its files when the object is destroyed.
    QTemporaryDir m_dir;
};

// Each row scripts the sizes the encoder answers with and lists the attempts that must follow from
// them. The attempts go down in size and quality until an answer fits or the steps are used up.
void SongImportActionsTest::photoPreparation_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QList<qint64>>("encodedSizes");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("prepared");
    // One byte too many, the smallest answer that must lead to a further attempt. The limit itself
    // still fits.
    const qint64 over = importPhotoByteLimit + 1;
    QTest::newRow("4 MiB: unchanged")
        << QSize(4000, 3000) << 4 * mib << QList<qint64>{} << QStringList{} << true;
    // The longer side is brought to 3000, which halves both sides. That answer is too large, so
    // the next attempt takes 2600: 4000 * 2600 / 6000 gives 1733. Its answer is exactly the limit
    // and is accepted.
    QTest::newRow("12 MiB 6000 x 4000")
        << QSize(6000, 4000) << 12 * mib << QList<qint64>{over, importPhotoByteLimit}
        << QStringList{u"3000x2000@95"_s, u"2600x1733@92"_s} << true;
    // A photo is not enlarged: its longer side of 2000 is below the first bounds, so only the
    // quality falls for four attempts. Then the side shrinks to 1800 and 1600, which gives heights
    // of 1350 and 1200. After the sixth oversized answer there is no result.
    QTest::newRow("7 MiB 2000 x 1500")
        << QSize(2000, 1500) << 7 * mib << QList<qint64>{over, over, over, over, over, over}
        << QStringList{u"2000x1500@95"_s, u"2000x1500@92"_s, u"2000x1500@90"_s,
                       u"2000x1500@88"_s, u"1800x1350@84"_s, u"1600x1200@80"_s}
        << false;
    // The bound applies to the longer side, here the height: 4000 becomes 3000 and the width 3000
    // * 3000 / 4000 = 2250.
    QTest::newRow("portrait 3000 x 4000") << QSize(3000, 4000) << 6 * mib << QList<qint64>{1000}
                                          << QStringList{u"2250x3000@95"_s} << true;
}

void SongImportActionsTest::photoPreparation()
{
    QFETCH(QSize, size);
    QFETCH(qint64, bytes);
    QFETCH(QList<qint64>, encodedSizes);
    QFETCH(QStringList, calls);
    QFETCH(bool, prepared);
    const ImportFile photo = paddedPhoto(size, bytes);
    const FakeEncoder encoder(encodedSizes);
    // The number passed last comes back in the name of the newly written file, which is why the
    // test can compare the whole name.
    const auto result = prepareImageForImport(photo, encoder, 1700000000123456);
    QCOMPARE(encoder.calls, calls);
    QCOMPARE(result.has_value(), prepared);
    // A refused photo has no file to look at, so the checks below must not be reached.
    if (!result)
        return;
    // No encoder call means the photo was small enough, and it must come back with its own name
    // and the same bytes.
    if (calls.isEmpty()) {
        QCOMPARE(result->name(), u"IMG_0001.jpg"_s);
        QCOMPARE(result->read(), photo.read());
    } else {
        QCOMPARE(result->name(), u"song-import-1700000000123456.jpg"_s);
        QCOMPARE(result->contentType(), u"image/jpeg"_s);
        // The accepted answer is the one to the last call. In the 12 MiB row two calls were made,
        // so this is the size at index 1, the limit.
        QCOMPARE(result->length(), encodedSizes.at(calls.size() - 1));
        QVERIFY(!result->path());
    }
}

void SongImportActionsTest::aRealPhotoIsWrittenUprightInFullColour()
{
    const QByteArray original = rotatedPhoto(QSize(2400, 1800));
    // Guards the test itself: a photo within the limit would be handed back unchanged and nothing
    // below would test the encoder. The size is printed on failure.
    QVERIFY2(original.size() > importPhotoByteLimit, qPrintable(QString::number(original.size())));
    const auto result = prepareImageForImport(ImportFile::onDisk(file(u"tilted.jpg"_s, original)),
                                              TurboJpegEncoder(), 42);
    QVERIFY(result);
    const QByteArray jpeg = result->read();
    QVERIFY(jpeg.size() <= importPhotoByteLimit);
    // The turn is now in the pixels. An orientation tag left in the file would make viewers turn
    // the picture a second time.
    QVERIFY(!jpeg.contains("Exif"));

    // QImage does not tell how the colour channels were stored, so the header is read with
    // TurboJPEG. TJSAMP_444 means colour is kept at full resolution.
    tjhandle handle = tjInitDecompress();
    int width = 0, height = 0, subsampling = -1, colourspace = -1;
    QCOMPARE(tjDecompressHeader3(handle, reinterpret_cast<const unsigned char *>(jpeg.constData()),
                                 static_cast<unsigned long>(jpeg.size()), &width, &height,
                                 &subsampling, &colourspace),
             0);
    tjDestroy(handle);
    QCOMPARE(subsampling, int(TJSAMP_444));
    // Turned upright: the landscape's left (red) is now the top.
    QCOMPARE(QSize(width, height), QSize(1800, 2400));
    const QImage upright = QImage::fromData(jpeg, "JPEG");
    // Both points lie on the middle column of the 1800 wide picture, at 300 well inside the upper
    // half and at 2100 well inside the lower, far from the edge between the colours at 1200.
    QVERIFY(qRed(upright.pixel(900, 300)) > 150 && qBlue(upright.pixel(900, 300)) < 120);
    QVERIFY(qBlue(upright.pixel(900, 2100)) > 150 && qRed(upright.pixel(900, 2100)) < 120);
}

// The extension alone picks the route, whatever its case. A name without one goes the way of a
// plain file.
void SongImportActionsTest::documents_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("route");
    QTest::newRow("ZIP in capitals") << u"SONGS.ZIP"_s << u"/song-imports/zip"_s;
    QTest::newRow("txt") << u"song.txt"_s << u"/song-imports/file"_s;
    QTest::newRow("no extension") << u"README"_s << u"/song-imports/file"_s;
}

void SongImportActionsTest::documents()
{
    QFETCH(QString, name);
    QFETCH(QString, route);
    Fixture f;
    f.files->path = file(name, "[C]La");
    // The import answers as number 4 and its detail stays at "processing", so it does not finish
    // by itself during the test.
    f.registry.service.on(u"POST"_s, route, FakeReply::json(201, envelope(importJson(4))));
    f.registry.service.on(u"GET"_s, u"/song-imports/4"_s,
                          FakeReply::json(200, envelope(detailJson(4, "processing", {}))));
    QVERIFY(f.run(SongImportAction::Document, 9));
    QCOMPARE(f.registry.service.count(u"POST"_s, route), 1);
    // In a multipart body an empty line ends a part's headers, so this finds the field's value, 9,
    // directly behind its name.
    QVERIFY(f.registry.service.requests(u"POST"_s, route)
                .at(0)
                .body.contains("name=\"organization_id\"\r\n\r\n9"));
    QCOMPARE(f.files->choices.at(0).extensions, songImportDocumentExtensions());
    QCOMPARE(f.files->choices.at(0).extensions.first(), u"cho"_s);
    QCOMPARE(f.files->choices.at(0).extensions.last(), u"zip"_s);
    QVERIFY(f.view->toasts.isEmpty());
    // Drops the import that is still processing, so that the next run can start one.
    f.registry.container().notifier(songImportProvider).reset();

    // The same file chosen again is sent again.
    QVERIFY(f.run(SongImportAction::Document, 9));
    // The count covers the whole test, so 2 means one upload for each run.
    QCOMPARE(f.registry.service.count(u"POST"_s, route), 2);
    QVERIFY(f.registry.service.requests(u"POST"_s, route).at(1).body.contains("[C]La"));
    QVERIFY(f.view->toasts.isEmpty());
    f.registry.container().notifier(songImportProvider).reset();

    // Nothing chosen: nothing sent.
    f.files->path.reset();
    // Closing the chooser is no failure: the action ends normally and the count below stays at 2.
    QVERIFY(f.run(SongImportAction::Document));
    QCOMPARE(f.registry.service.count(u"POST"_s, route), 2);
}

// Covers both ways to enter nothing: a text of white space only, and a dialog closed without an
// answer. Neither may send a request or show a toast.
void SongImportActionsTest::blankTextSendsNothing()
{
    Fixture f;
    f.view->text = u"  \n\t \n"_s;
    QVERIFY(f.run(SongImportAction::Text));
    QCOMPARE(f.view->dialogs, 1);
    QVERIFY(f.view->toasts.isEmpty());
    QCOMPARE(f.registry.service.requests().size(), 0);
    f.view->text.reset();
    QVERIFY(f.run(SongImportAction::Text));
    QCOMPARE(f.registry.service.requests().size(), 0);
}

void SongImportActionsTest::textIsTrimmedAndSent()
{
    Fixture f;
    f.view->text = u"\n  [C]La la  \n"_s;
    f.registry.service.on(u"POST"_s, u"/song-imports/text"_s,
                          FakeReply::json(201, envelope(importJson(4))));
    f.registry.service.on(u"GET"_s, u"/song-imports/4"_s,
                          FakeReply::json(200, envelope(detailJson(4, "processing", {}))));
    QVERIFY(f.run(SongImportAction::Text));
    // Only the white space around the text is removed; the space inside stays and is written as
    // %20. A personal import adds no organization field, so the text is the whole body.
    QCOMPARE(f.registry.service.requests(u"POST"_s, u"/song-imports/text"_s).at(0).body,
             "text=%5BC%5DLa%20la");
    f.registry.container().notifier(songImportProvider).reset();
}

void SongImportActionsTest::theCameraOnlySaysItCannot()
{
    Fixture f;
    QVERIFY(f.run(SongImportAction::Camera));
    QCOMPARE(f.view->toasts, QStringList{u"This device can't take photos."_s});
    // The photo picker must not be opened as a substitute for the camera.
    QCOMPARE(f.images->asked, 0);
    QCOMPARE(f.registry.service.requests().size(), 0);
}

void SongImportActionsTest::aRunningImportRefusesAnother()
{
    Fixture f;
    // The upload never gets its answer, which keeps the import running for as long as the test
    // needs it.
    f.registry.service.on(u"POST"_s, u"/song-imports/text"_s, FakeReply::noAnswer());
    auto running = start(
        f.registry.container().notifier(songImportProvider).createTextImport(u"x"_s, std::nullopt));
    // The actions below are meaningful only once the first import is really under way.
    QVERIFY(f.registry.service.waitForRequests(1));
    f.view->text = u"[C]La"_s;
    QVERIFY(f.run(SongImportAction::Text));
    QVERIFY(f.run(SongImportAction::Gallery));
    QCOMPARE(f.view->toasts,
             QStringList({u"An import is already running. Wait until it has finished."_s,
                          u"An import is already running. Wait until it has finished."_s}));
    // The refusal has to come before the user is asked for anything; nobody should type a text or
    // pick a photo that is then turned down.
    QCOMPARE(f.view->dialogs, 0);
    QCOMPARE(f.images->asked, 0);
    f.registry.container().notifier(songImportProvider).reset();
}

void SongImportActionsTest::galleryPhotosAreShrunkAndSent()
{
    Fixture f;
    f.images->path = file(u"big.jpg"_s, rotatedPhoto(QSize(2400, 1800)));
    f.registry.service.on(u"POST"_s, u"/song-imports"_s,
                          FakeReply::json(201, envelope(importJson(4, "pending", "image_batch"))));
    f.registry.service.on(u"GET"_s, u"/song-imports/4"_s,
                          FakeReply::json(200, envelope(detailJson(4, "processing", {}))));
    QVERIFY(f.run(SongImportAction::Gallery));
    QVERIFY(f.view->toasts.isEmpty());
    const QByteArray body = f.registry.service.requests(u"POST"_s, u"/song-imports"_s).at(0).body;
    // Only the start of the name is compared, because the action supplies the number behind it and
    // the test does not know it.
    QVERIFY(body.contains("name=\"images\"; filename=\"song-import-"));
    QVERIFY(body.contains("Content-Type: image/jpeg"));
    // The 4096 bytes allow for the boundaries and part headers around the photo. The original of 6
    // MiB would not fit.
    QVERIFY(body.size() < importPhotoByteLimit + 4096);
    f.registry.container().notifier(songImportProvider).reset();

    // A photo that cannot be read is refused before anything is sent.
    f.images->path = file(u"broken.jpg"_s, QByteArray("\xff\xd8\xff") + QByteArray(6 * mib, 'x'));
    // The file starts like a JPEG but holds no picture, and it is too large to be passed on
    // unread. The failed decoding ends in the same message as a photo that stays too large.
    QVERIFY(f.run(SongImportAction::Gallery));
    QCOMPARE(f.view->toasts,
             QStringList{u"This photo is too large to import, even after shrinking it."_s});
    QCOMPARE(f.registry.service.count(u"POST"_s, u"/song-imports"_s), 1);
}

void SongImportActionsTest::aFailingPickerSaysSo()
{
    Fixture f;
    f.images->fail = true;
    // The picker's exception must not escape from the action: it ends normally and the user gets a
    // toast.
    QVERIFY(f.run(SongImportAction::Gallery));
    QCOMPARE(f.view->toasts, QStringList{u"The import could not be started. Please try again."_s});
    // A screen that went away meanwhile hears nothing.
    f.view->toasts.clear();
    f.view->isShown = false;
    QVERIFY(f.run(SongImportAction::Gallery));
    QVERIFY(f.view->toasts.isEmpty());
}

// No organization id reads as personal. An id with its organization gives that name, and an id
// whose organization is not known asks the user to select.
void SongImportActionsTest::theTargetsLabel()
{
    const OrganizationResponse band({.id = 3, .name = u"The Band"_s});
    QCOMPARE((SongImportTargetSelection{{}, std::nullopt}).label(), u"Personal"_s);
    QCOMPARE((SongImportTargetSelection{{3}, band}).label(), u"The Band"_s);
    QCOMPARE((SongImportTargetSelection{{3}, std::nullopt}).label(), u"Select"_s);
}

// These tests open no window, so a core application is enough; QImage works without a GUI one.
QTEST_GUILESS_MAIN(SongImportActionsTest)
#include "test_song_import_actions.moc"
