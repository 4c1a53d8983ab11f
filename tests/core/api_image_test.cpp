/*
 * Checks which addresses count as loadable images, that the two QML image types show either the
 * picture or the caller's placeholder, and that an engine can be given a disk cache. The address
 * rules are tested as plain calls; the QML rows create a real component against a fake HTTP
 * service, then compare what is shown with the number of requests that arrived. Each `_data` slot
 * fills the table for the slot of the same name, so its column names and types must match the
 * QFETCH lines there.
 */
#include "core/api_image.h"
#include "core/api_image_cache.h"
#include "fake_service.h"
#include "idle_frames.h"
#include "test_images.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

using namespace melodeck;
using namespace melodeck::test;
using namespace Qt::StringLiterals;

namespace {

QByteArray pngBytes()
{
    return filledImageBytes({4, 4}, Qt::red, "PNG");
}

} // namespace

class ApiImageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hasImage_data();
    void hasImage();
    void imageOrPlaceholder_data();
    void imageOrPlaceholder();
    void engineGetsADiskCache();
};

void ApiImageTest::hasImage_data()
{
    QTest::addColumn<QString>("url"); // null: none
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QString>("loaded");

    QTest::newRow("https with blanks")
        << u"  https://cdn.example.test/a.png  "_s << true << u"https://cdn.example.test/a.png"_s;
    QTest::newRow("http") << u"http://127.0.0.1:8080/a.png"_s << true
                          << u"http://127.0.0.1:8080/a.png"_s;
    QTest::newRow("ftp") << u"ftp://example.test/a.png"_s << false << QString();
    QTest::newRow("relative path") << u"/media/a.png"_s << false << QString();
    QTest::newRow("empty") << QString(u""_s) << false << QString();
    QTest::newRow("none") << QString() << false << QString();
}

void ApiImageTest::hasImage()
{
    QFETCH(QString, url);
    QFETCH(bool, expected);
    QFETCH(QString, loaded);
    // Tests isNull, not isEmpty: an empty but non-null string stays a value and reaches the
    // functions as one.
    const std::optional<QString> value = url.isNull() ? std::nullopt : std::optional(url);
    QCOMPARE(hasApiImage(value), expected);
    // A refused address must give an empty URL. QString equality treats null and empty alike, so
    // the null `loaded` of those rows matches it.
    QCOMPARE(apiImageUrl(value).toString(), loaded);
}

void ApiImageTest::imageOrPlaceholder_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("path"); // on the fake service; a full URL when it has a scheme
    QTest::addColumn<bool>("showsImage");

    for (const QString &type : {u"ApiImage"_s, u"ApiCircularImage"_s}) {
        QTest::addRow("%s, image", qPrintable(type)) << type << u"/a.png"_s << true;
        QTest::addRow("%s, missing image", qPrintable(type)) << type << u"/missing.png"_s << false;
        QTest::addRow("%s, not an image", qPrintable(type)) << type << u"/text"_s << false;
        QTest::addRow("%s, ftp address", qPrintable(type))
            << type << u"ftp://x.test/a.png"_s << false;
    }
}

void ApiImageTest::imageOrPlaceholder()
{
    QFETCH(QString, type);
    QFETCH(QString, path);
    QFETCH(bool, showsImage);

    FakeService service;
    service.on(u"GET"_s, u"/a.png"_s, FakeReply::text(200, pngBytes(), "image/png"));
    service.on(u"GET"_s, u"/missing.png"_s, FakeReply::text(404, "no", "text/plain"));
    service.on(u"GET"_s, u"/text"_s, FakeReply::text(200, "hello", "text/plain"));
    const QString url = path.contains(u':') ? path : service.baseUrl().toString() + path;

    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The blanks around %2 are deliberate: the QML types must trim the address too, or the "image"
    // rows would fail.
    component.setData(uR"(import QtQuick
import Melodeck.Core
%1 {
    width: 20; height: 20
    url: "  %2  "
    placeholder: Component { Rectangle { objectName: "placeholder" } }
})"_s.arg(type, url)
                          .toUtf8(),
                      QUrl());
    std::unique_ptr<QObject> view(component.create());
    QVERIFY2(view, qPrintable(component.errorString()));

    if (showsImage) {
        QTRY_COMPARE(view->property("showsImage").toBool(), true);
        QTRY_VERIFY(!view->findChild<QObject *>(u"placeholder"_s));
    } else {
        // The view may look like this before any reply is in, so checking at once could pass too
        // early. The wait gives a wrong late change time to show.
        proveNothingHappensFor(200);
        QCOMPARE(view->property("showsImage").toBool(), false);
        QVERIFY(view->findChild<QObject *>(u"placeholder"_s));
    }
    // The ftp row must leave the service untouched. The others reach it exactly once, so a retry
    // after the 404 would fail here.
    const int expectedRequests = path.contains(u':') ? 0 : 1;
    QCOMPARE(service.requests().size(), expectedRequests);
}

void ApiImageTest::engineGetsADiskCache()
{
    // Declared before the engine, so the folder is removed only after the engine and its cache are
    // gone.
    QTemporaryDir dir;
    QQmlEngine engine;
    installApiImageCache(engine, dir.path());
    auto *cache = qobject_cast<QNetworkDiskCache *>(engine.networkAccessManager()->cache());
    QVERIFY(cache);
    // QNetworkDiskCache adds a trailing slash to the directory it is given.
    QCOMPARE(cache->cacheDirectory(), dir.path() + u'/');
}

QTEST_MAIN(ApiImageTest)
#include "api_image_test.moc"
