/*
 * Checks the path of a picked image from file bytes to a named JPEG crop, and the frame arithmetic
 * behind the crop view. The lower tests call the byte sniffing, decoding, cropping and naming
 * functions directly; the flow tests go through Flow, which joins a fake chooser, a fake cropper,
 * a fixed clock and an error list to pickAndCropImage. A test sets the fakes' fields before run,
 * then reads the result, the collected messages and what the fakes recorded. Those records show
 * how far the flow got before it stopped.
 */
#include "components/app_toast_notifier.h"
#include "components/crop_geometry.h"
#include "components/image_crop_processing.h"
#include "components/image_pick_flow.h"
#include "components/presentation_image_format.h"
#include "components/supported_entity_image.h"
#include "fake_clock.h"
#include "localization/translator.h"
#include "test_images.h"
#include "test_registry.h"

#include <QTemporaryDir>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0x30, 0x3C, 0xFB));
    return image;
}

class PathChooser : public ImageFileChooser
{
public:
    // The call is counted before the throw, so asked also covers a failing pick. As this is a
    // coroutine, the exception is kept in the task and reaches the flow when it awaits the result.
    // With path left unset the answer is an empty optional, which stands for a cancelled pick.
    QCoro::Task<std::optional<QString>> chooseImage() override
    {
        ++asked;
        if (fails)
            throw std::runtime_error("picker unavailable");
        co_return std::optional<QString>(path); // a copy: co_return of a member moves out of it
    }
    std::optional<QString> path;
    bool fails = false;
    int asked = 0;
};

// Crops the whole picture, as a user who presses Save at once.
class WholeImageCropper : public CropDialogPresenter
{
public:
    QCoro::Task<CropOutcome> crop(QImage image, ImageCropPreset preset) override
    {
        // Recorded before either early return, so an invalid QSize() afterwards proves that the
        // flow never got as far as the cropper.
        shownSize = image.size();
        if (cancel)
            co_return CropOutcome{};
        if (failCrop) // a crop that would not read back as a JPEG
            co_return CropOutcome{CropOutcome::Failed, {}};
        const auto bytes = cropToPreset(image, QRectF(QPointF(0, 0), image.size()), preset);
        co_return bytes ? CropOutcome{CropOutcome::Cropped, *bytes}
                        : CropOutcome{CropOutcome::Failed, {}};
    }
    QSize shownSize;
    bool cancel = false;
    bool failCrop = false;
};

struct Flow
{
    PathChooser chooser;
    WholeImageCropper cropper;
    // Fixed so that file names can be compared exactly: 1767225600123 ms becomes 1767225600123000
    // in the name, which counts microseconds.
    FakeClock clock{QDateTime::fromMSecsSinceEpoch(1'767'225'600'123, Qt::UTC)};
    QStringList errors;
    ImageDecodeLimits limits;

    std::optional<CroppedImageData> run(ImageCropPreset preset, ImageSource source)
    {
        // The error callback writes into this Flow, so the Flow has to outlive the task; run
        // returns only once the task has its result. The limits are handed over on each call, so a
        // change made before run takes effect.
        return await(pickAndCropImage({chooser, cropper,
                                       [this](const QString &message) { errors.append(message); },
                                       [] { return true; }, clock, limits},
                                      preset, source));
    }
};

} // namespace

class ImageCropTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs the function of the same name without _data once for each row added here.
    void leadingBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("jpeg");
        QTest::addColumn<bool>("supported");
        QTest::newRow("two bytes") << QByteArray("\xFF\xD8", 2) << false << false;
        // The explicit length matters for literals with zero bytes: without it QByteArray would
        // stop at the first one and this row would hold two bytes instead of four.
        QTest::newRow("FF D8 without FF") << QByteArray("\xFF\xD8\x00\x01", 4) << false << false;
        QTest::newRow("JPEG") << QByteArray("\xFF\xD8\xFF", 3) << true << true;
        QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1A\n", 8) << false << true;
        QTest::newRow("PNG cut short") << QByteArray("\x89PNG\r\n\x1A", 7) << false << false;
        QTest::newRow("RIFF in 11 bytes") << QByteArray("RIFF\0\0\0\0WEB", 11) << false << false;
        // The four bytes after RIFF are a length field; they are zero here and the file still
        // counts as WebP, so only the two tags decide.
        QTest::newRow("WebP in 12 bytes") << QByteArray("RIFF\0\0\0\0WEBP", 12) << false << true;
        QTest::newRow("GIF") << QByteArray("GIF89a") << false << false;
    }
    void leadingBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, jpeg);
        QFETCH(bool, supported);
        QCOMPARE(presentationImageIsJpeg(bytes), jpeg);
        QCOMPARE(isSupportedEntityImage(bytes), supported);
    }

    void cropComesBackAsAJpegOfThePresetSize_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QSize>("output");
        QTest::newRow("avatar") << int(ImageCropPreset::Avatar) << QSize(512, 512);
        QTest::newRow("songbook cover") << int(ImageCropPreset::SongbookCover) << QSize(900, 1200);
    }
    void cropComesBackAsAJpegOfThePresetSize()
    {
        QFETCH(int, preset);
        QFETCH(QSize, output);
        // The source is a 150 px square for both presets, so the output size comes from the preset
        // alone: 512 x 512 is scaled up, and 900 x 1200 does not even share the square's shape.
        const auto bytes =
            cropToPreset(picture(300, 200), QRectF(10, 10, 150, 150), ImageCropPreset(preset));
        QVERIFY(bytes.has_value());
        QCOMPARE(presentationImageIsJpeg(*bytes), true);
        QCOMPARE(QImage::fromData(*bytes, "JPEG").size(), output);
    }

    void cropOutsideTheImageFails()
    {
        // The rectangle starts at 200 in a picture 100 px wide, so the two share no pixel.
        QCOMPARE(cropToPreset(picture(100, 100), QRectF(200, 200, 50, 50), ImageCropPreset::Avatar)
                     .has_value(),
                 false);
        QCOMPARE(cropToPreset(QImage(), QRectF(0, 0, 50, 50), ImageCropPreset::Avatar).has_value(),
                 false);
    }

    void decodingIsBounded()
    {
        const QByteArray png = encodedImage(picture(400, 300), "png");
        QCOMPARE(decodeImageForCrop(png).failure, DecodedImage::None);
        QCOMPARE(decodeImageForCrop(png, {png.size() - 1}).failure, DecodedImage::TooLarge);
        // 400 x 300 is 120,000 pixels, over the bound of 100,000, while the byte bound of 1 << 30
        // is far too high to be the cause.
        QCOMPARE(decodeImageForCrop(png, {1 << 30, 100'000}).failure, DecodedImage::TooLarge);
        // The eight signature bytes are right, so the data passes as a PNG and fails only in the
        // decoder. That separates Undecodable from Unsupported.
        QCOMPARE(decodeImageForCrop(QByteArray("\x89PNG\r\n\x1A\n garbage", 16)).failure,
                 DecodedImage::Undecodable);
        QCOMPARE(decodeImageForCrop(encodedImage(picture(10, 10), "bmp")).failure,
                 DecodedImage::Unsupported);
    }

    void pickedImageIsCroppedAndNamed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"photo.png"_s);
        QVERIFY(picture(640, 480).save(path));
        Flow flow;
        flow.chooser.path = path;
        const auto result = flow.run(ImageCropPreset::Avatar, ImageSource::Gallery);
        QVERIFY(result.has_value());
        QCOMPARE(flow.cropper.shownSize, QSize(640, 480));
        QCOMPARE(QImage::fromData(result->bytes, "JPEG").size(), QSize(512, 512));
        QCOMPARE(result->fileName, u"avatar_1767225600123000.jpg"_s);
        QCOMPARE(flow.errors, QStringList());
    }

    void fileNameKeepsTheWholeMicrosecondTime()
    {
        QCOMPARE(croppedImageFileName(ImageCropPreset::SongbookCover, 1767225600123456),
                 u"songbookCover_1767225600123456.jpg"_s);
        // The real clock gives finer time than milliseconds.
        bool finer = false;
        // One reading may fall on a whole millisecond by chance, so the clock is read until one
        // does not. A clock that only counts milliseconds would fail all 100,000 readings.
        for (int i = 0; i < 100000 && !finer; ++i)
            finer = SystemClock::instance().nowMicroseconds() % 1000 != 0;
        QVERIFY(finer);
    }

    void failuresShowTheirErrorToast_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("maxFileBytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("GIF") << QByteArray("GIF89a......") << qint64(1 << 20)
                             << u"api_errors.image_invalid_type"_s;
        QTest::newRow("over the size bound") << encodedImage(picture(50, 50), "png") << qint64(64)
                                             << u"api_errors.image_too_large"_s;
        QTest::newRow("not decodable") << QByteArray("\xFF\xD8\xFF\x00 not really", 15)
                                       << qint64(1 << 20) << u"api_errors.image_process_failed"_s;
    }
    void failuresShowTheirErrorToast()
    {
        QFETCH(QByteArray, file);
        QFETCH(qint64, maxFileBytes);
        QFETCH(QString, error);
        QTemporaryDir dir;
        // The name has no suffix, so the type can only come from the content.
        QFile out(dir.filePath(u"picked"_s));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        // Closing flushes the buffered bytes; the flow opens the same path afterwards and must
        // find the whole file.
        out.close();
        Flow flow;
        flow.chooser.path = out.fileName();
        flow.limits.maxFileBytes = maxFileBytes;
        QCOMPARE(flow.run(ImageCropPreset::Avatar, ImageSource::Gallery).has_value(), false);
        QCOMPARE(flow.errors, QStringList{Tr::t(error)});
        QVERIFY(flow.errors.first() != error); // an English text, not the key
        QCOMPARE(flow.cropper.shownSize, QSize());
    }

    void failedCropShowsAnErrorInsteadOfBytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"photo.png"_s);
        QVERIFY(picture(64, 64).save(path));
        Flow flow;
        flow.chooser.path = path;
        flow.cropper.failCrop = true;
        QCOMPARE(flow.run(ImageCropPreset::Avatar, ImageSource::Gallery).has_value(), false);
        QCOMPARE(flow.errors, QStringList{u"The image could not be processed. Try another one."_s});
        // The second run reuses this Flow, so the first run's message has to go before the list
        // can show that a cancelled crop adds none.
        flow.errors.clear();
        flow.cropper.failCrop = false;
        flow.cropper.cancel = true;
        QCOMPARE(flow.run(ImageCropPreset::Avatar, ImageSource::Gallery).has_value(), false);
        QCOMPARE(flow.errors.join(u'|'), QString());
    }

    void cameraIsUnsupportedOnTheDesktop()
    {
        Flow flow;
        QCOMPARE(flow.run(ImageCropPreset::Avatar, ImageSource::Camera).has_value(), false);
        // The camera is turned down before any file dialog opens.
        QCOMPARE(flow.chooser.asked, 0);
        QCOMPARE(flow.errors, QStringList{u"The camera is not available on this computer."_s});
    }

    void cancellingShowsNothing()
    {
        Flow flow;
        QCOMPARE(flow.run(ImageCropPreset::Avatar, ImageSource::Gallery).has_value(), false);
        QCOMPARE(flow.errors, QStringList());
    }

    void pickerFailureShowsTheGenericError()
    {
        Flow flow;
        flow.chooser.fails = true;
        QCOMPARE(flow.run(ImageCropPreset::Avatar, ImageSource::Gallery).has_value(), false);
        QCOMPARE(flow.errors, QStringList{u"Something went wrong. Please try again."_s});
    }

    void roundFrameKeepsTheImageUnderIt()
    {
        // The frame is 400 - 2 x 24 = 352 px square, centred across at (444 - 352) / 2 = 46. The
        // image is shown at 352 / 500 = 0.704, so it is 704 px wide and the frame sees the middle
        // 500 source pixels, from 250 on.
        CropGeometry geometry(QSizeF(1000, 500), QSizeF(444, 400), 1.0);
        QCOMPARE(geometry.frame(), QRectF(46, 24, 352, 352));
        // The image covers the frame: 500 px high shown 352 px high.
        QCOMPARE(geometry.sourceRect(), QRectF(250, 0, 500, 500));
        // Only (704 - 352) / 2 = 176 px are free on each side, so a pan of 1000 stops at the
        // image's left edge.
        geometry.pan(1000, 0);
        QCOMPARE(geometry.sourceRect().left(), 0.0);
        geometry.zoomAt(geometry.frame().center(), 20); // twice the size
        QCOMPARE(qRound(geometry.sourceRect().height()), 250);
        // Zooming out stops where the image just covers the frame, so the visible height returns
        // to 500 and never exceeds the picture.
        geometry.zoomAt(geometry.frame().center(), -100);
        QCOMPARE(qRound(geometry.sourceRect().height()), 500);
    }

    void coverFrameResizesWithinItsAspectRatio()
    {
        CropGeometry geometry(QSizeF(900, 1200), QSizeF(444, 400), 0.75);
        const QRectF start = geometry.frame();
        // Corner 2 lies opposite the top left, which therefore stays put. The pointer asks for a
        // 60 x 60 square, but the frame keeps its 3:4 shape and does not shrink below kMinFrame.
        geometry.dragCorner(2, start.topLeft() + QPointF(60, 60));
        QCOMPARE(geometry.frame().topLeft(), start.topLeft());
        QCOMPARE(qRound(geometry.frame().width() / geometry.frame().height() * 100), 75);
        QVERIFY(geometry.frame().width() >= CropGeometry::kMinFrame);
    }
};

QTEST_MAIN(ImageCropTest)
#include "image_crop_test.moc"
