/*
 * Drives the song import repository against a scripted service and checks both directions: the
 * exact request it sends and the value or error it makes of the reply. Each test builds its own
 * ImportFixture, registers a reply for a method and route, takes the repository from the fixture's
 * container and runs the returned task with settle. The recorded requests are then compared byte
 * for byte where the wire format matters. A reply has to be registered before the call that needs
 * it.
 */
#include "features/song_import/data/song_import_repository.h"
#include "import_fixture.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace melodeck;
using namespace melodeck::test;

namespace {

// Answers the token refresh route with a new access and refresh token in the same envelope as the
// import replies.
Json refreshReply(const QString &access, const QString &refresh)
{
    return envelope(
        Json{{"access_token", access.toStdString()}, {"refresh_token", refresh.toStdString()}});
}

// Truncate lets a test or data row write the same path again without leftovers. The QFile closes
// when the helper returns, so the bytes are on disk before an upload opens the path.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The names of a multipart body's parts, in order.
QStringList partNames(const QByteArray &body)
{
    QStringList names;
    // The pattern wants name= directly after form-data, so a filename= is not taken for a part
    // name. Latin-1 turns each byte into one character, which lets bodies with arbitrary bytes be
    // searched. A repeated name is listed once for each part.
    static const QRegularExpression name(u"Content-Disposition: form-data; name=\"([^\"]+)\""_s);
    auto matches = name.globalMatch(QString::fromLatin1(body));
    while (matches.hasNext())
        names.append(matches.next().captured(1));
    return names;
}

} // namespace

class SongImportRepositoryTest : public QObject
{
    Q_OBJECT

private slots:
    void fileForms_data();
    void fileForms();
    void imagesGoInOrder();
    void textIsUrlEncoded();
    void refreshResendsTheFileAsItIsNow();
    void unreadableFileSendsNothing();
    void listSendsOnlyThePage();
    void readsOneImportStrictly();
    void retryAndDelete();

private:
    // Reads the repository through its provider, so it is wired to this fixture's fake service.
    std::shared_ptr<SongImportRepository> repository(ImportFixture &fixture)
    {
        return fixture.container().read(songImportRepositoryProvider);
    }
    // Shared by the tests of this object and deleted with it, hence the different file names per
    // test.
    QTemporaryDir m_dir;
};

// An invalid QVariant stands for an import without an organisation. The parts column then expects
// the organization_id part to be absent, not empty.
void SongImportRepositoryTest::fileForms_data()
{
    QTest::addColumn<bool>("zip");
    QTest::addColumn<QVariant>("organizationId");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("personal file") << false << QVariant() << QStringList{u"file"_s};
    QTest::newRow("organisation file")
        << false << QVariant(12) << QStringList{u"file"_s, u"organization_id"_s};
    QTest::newRow("organisation archive")
        << true << QVariant(12) << QStringList{u"file"_s, u"organization_id"_s};
}

void SongImportRepositoryTest::fileForms()
{
    QFETCH(bool, zip);
    QFETCH(QVariant, organizationId);
    QFETCH(QStringList, parts);
    ImportFixture fixture;
    // The zip row holds the same plain text as the others, yet application/zip is expected below,
    // so the part's type does not depend on the content.
    const QString path = m_dir.filePath(zip ? u"songs.zip"_s : u"Amazing Grace.txt"_s);
    writeFile(path, "[G]Amazing grace");
    const QString route = zip ? u"/song-imports/zip"_s : u"/song-imports/file"_s;
    fixture.service.on(u"POST"_s, route, FakeReply::json(201, envelope(importJson(4))));
    // Validity is tested first because toLongLong on an invalid QVariant gives 0, which would pass
    // as an organisation with id 0.
    const std::optional<qint64> organization =
        organizationId.isValid() ? std::optional<qint64>(organizationId.toLongLong())
                                 : std::nullopt;
    auto repo = repository(fixture);
    const auto created =
        valueOf(settle(zip ? repo->createZipImport(ImportFile::onDisk(path), {}, organization)
                           : repo->createFileImport(ImportFile::onDisk(path), {}, organization)));
    QCOMPARE(created.id(), 4);
    const RecordedRequest sent = fixture.service.requests(u"POST"_s, route).at(0);
    QCOMPARE(partNames(sent.body), parts);
    QCOMPARE(sent.header("X-Chord-Schema-Version"), "1");
    QVERIFY(sent.header("Content-Type").startsWith("multipart/form-data"));
    QVERIFY(sent.body.contains(zip ? "filename=\"songs.zip\"\r\nContent-Type: application/zip"
                                   : "filename=\"Amazing Grace.txt\"\r\nContent-Type: text/plain"));
    if (organization)
        QVERIFY(sent.body.contains("name=\"organization_id\"\r\n\r\n12\r\n"));
}

// Several images travel as repeated parts that share the name images, followed by the
// organisation.
void SongImportRepositoryTest::imagesGoInOrder()
{
    ImportFixture fixture;
    fixture.service.on(u"POST"_s, u"/song-imports"_s,
                       FakeReply::json(201, envelope(importJson(9, "pending", "image_batch"))));
    const QString first = m_dir.filePath(u"page1.jpg"_s);
    writeFile(first, "first-photo");
    // Mixes a file on disk with images held in memory. The last has an empty type and has to go
    // out as application/octet-stream.
    const QList<ImportFile> images{
        ImportFile::onDisk(first),
        ImportFile::inMemory("second-photo", u"song-import-17.jpg"_s, u"image/jpeg"_s),
        ImportFile::inMemory("third-photo", u"page3"_s, {})};
    valueOf(settle(repository(fixture)->createImageImport(images, {}, 3)));
    const QByteArray body = fixture.service.requests(u"POST"_s, u"/song-imports"_s).at(0).body;
    QCOMPARE(partNames(body),
             QStringList({u"images"_s, u"images"_s, u"images"_s, u"organization_id"_s}));
    // The part names are identical, so the order of the pages can be seen only from where their
    // bytes stand in the body.
    QVERIFY(body.indexOf("first-photo") < body.indexOf("second-photo"));
    QVERIFY(body.indexOf("second-photo") < body.indexOf("third-photo"));
    QVERIFY(body.contains("filename=\"song-import-17.jpg\"\r\nContent-Type: image/jpeg"));
    QVERIFY(body.contains("filename=\"page3\"\r\nContent-Type: application/octet-stream"));
}

// The sample text holds the characters that would break a form body. A bare + is commonly decoded
// as a space and a bare & would end the field, so they go out as %2B and %26; Ž becomes its two
// UTF-8 bytes, %C5%BD.
void SongImportRepositoryTest::textIsUrlEncoded()
{
    ImportFixture fixture;
    fixture.service.on(u"POST"_s, u"/song-imports/text"_s,
                       FakeReply::json(201, envelope(importJson(5))));
    valueOf(settle(repository(fixture)->createTextImport(u"C+D & E=F\nŽ"_s, {}, 12)));
    const RecordedRequest sent = fixture.service.requests(u"POST"_s, u"/song-imports/text"_s).at(0);
    QCOMPARE(sent.header("Content-Type"), "application/x-www-form-urlencoded");
    QCOMPARE(sent.header("X-Chord-Schema-Version"), "1");
    QCOMPARE(sent.body, "text=C%2BD%20%26%20E%3DF%0A%C5%BD&organization_id=12");
    // Skips the 5 characters of "text=" and reads up to the first bare &, here at index 33, which
    // leaves 28 encoded characters. An & inside the text is already %26 and can't end the value
    // early.
    QCOMPARE(QUrl::fromPercentEncoding(sent.body.mid(5, sent.body.indexOf('&', 5) - 5)),
             u"C+D & E=F\nŽ"_s);

    // Without an organisation the field is left out, along with its separator.
    valueOf(settle(repository(fixture)->createTextImport(u"la"_s, {}, std::nullopt)));
    QCOMPARE(fixture.service.requests(u"POST"_s, u"/song-imports/text"_s).at(1).body, "text=la");
}

// The first send is refused with an expired token, the token is refreshed, and the upload is
// repeated. The file changes in between, so the second body shows whether the path is read again
// or old bytes are replayed.
void SongImportRepositoryTest::refreshResendsTheFileAsItIsNow()
{
    ImportFixture fixture;
    const QString newToken = jwtExpiringAt(fixture.now().addSecs(7200), u"new"_s);
    const QString path = m_dir.filePath(u"song.cho"_s);
    writeFile(path, "old bytes");
    // Tells the two sends apart by their token header: the new token gets the 201, any other the
    // 401 that starts the refresh.
    fixture.service.on(u"POST"_s, u"/song-imports/file"_s, [&](const RecordedRequest &request) {
        if (QString::fromUtf8(request.header("token")) == newToken)
            return FakeReply::json(201, envelope(importJson(6)));
        // By now the first body has been received, so this change can reach only the repeated
        // send.
        writeFile(path, "new bytes");
        return FakeReply::json(401, Json{{"code", "AUTH_TOKEN_EXPIRED"}, {"detail", "expired"}});
    });
    fixture.service.on(u"POST"_s, u"/auth/refresh-token"_s,
                       FakeReply::json(200, refreshReply(newToken, u"refresh-2"_s)));
    QCOMPARE(valueOf(settle(repository(fixture)->createFileImport(ImportFile::onDisk(path), {},
                                                                  std::nullopt)))
                 .id(),
             6);
    const auto sends = fixture.service.requests(u"POST"_s, u"/song-imports/file"_s);
    QCOMPARE(sends.size(), 2);
    QVERIFY(sends.at(0).body.contains("old bytes"));
    QVERIFY(sends.at(1).body.contains("new bytes"));
    QVERIFY(!sends.at(1).body.contains("old bytes"));
}

// The path is never written, so opening it fails. The count covers requests to every route, not
// just the upload.
void SongImportRepositoryTest::unreadableFileSendsNothing()
{
    ImportFixture fixture;
    const auto outcome = settle(repository(fixture)->createFileImport(
        ImportFile::onDisk(m_dir.filePath(u"gone.txt"_s)), {}, std::nullopt));
    QVERIFY(outcome.error);
    QCOMPARE(fixture.service.requests().size(), 0);
}

// Page 2 of 32 items at 30 a page holds the last 2. The exact query comparison also proves that no
// statuses key is sent when no filter is given.
void SongImportRepositoryTest::listSendsOnlyThePage()
{
    ImportFixture fixture;
    fixture.service.on(
        u"GET"_s, u"/song-imports"_s,
        FakeReply::json(200, pageOf(Json::array({importJson(3), importJson(2)}), 2, 30, 32)));
    const auto page =
        valueOf(settle(repository(fixture)->listImports(PageRequest({.page = 2, .pageSize = 30}))));
    QCOMPARE(page.content().size(), 2);
    QCOMPARE(page.meta().totalItems(), 32);
    QCOMPARE(fixture.service.requests(u"GET"_s, u"/song-imports"_s).at(0).query.toString(),
             u"page=2&page_size=30"_s);

    // Statuses are joined by commas in the order given, under their wire names. Comparing the
    // fully decoded query makes it irrelevant whether the commas were escaped.
    valueOf(settle(repository(fixture)->listImports(
        PageRequest({.page = 1, .pageSize = 30}),
        {SongImportStatus::pending, SongImportStatus::completedWithErrors})));
    QCOMPARE(fixture.service.requests(u"GET"_s, u"/song-imports"_s)
                 .at(1)
                 .query.toString(QUrl::FullyDecoded),
             u"statuses=pending,completed_with_errors&page=1&page_size=30"_s);
}

void SongImportRepositoryTest::readsOneImportStrictly()
{
    ImportFixture fixture;
    Json broken = detailJson(8, "processing", {itemJson(1, "queued")});
    // A number sent as a string must fail the whole import with a RecordFormatError instead of
    // being converted. Import 7 has the same shape with a proper position and reads normally.
    broken["items"][0]["position"] = "0";
    fixture.service.on(
        u"GET"_s, u"/song-imports/7"_s,
        FakeReply::json(200, envelope(detailJson(7, "processing", {itemJson(1, "queued")}))));
    fixture.service.on(u"GET"_s, u"/song-imports/8"_s, FakeReply::json(200, envelope(broken)));
    const auto detail = valueOf(settle(repository(fixture)->getImport(7)));
    QCOMPARE(detail.items().size(), 1);
    QVERIFY(settle(repository(fixture)->getImport(8)).errorAs<RecordFormatError>());

    // A cancelled handle abandons the request.
    fixture.service.on(u"GET"_s, u"/song-imports/9"_s, FakeReply::noAnswer());
    CancelToken cancel;
    const auto pending = start(repository(fixture)->getImport(9, cancel));
    // Cancelling before the request has arrived would test a different case, so wait until the
    // service has counted it.
    QVERIFY(fixture.waitUntil(
        [&] { return fixture.service.count(u"GET"_s, u"/song-imports/9"_s) == 1; }));
    cancel.cancel();
    QVERIFY(fixture.waitUntil([&] { return pending->finished; }));
    // The task still finishes, with an error of kind Cancelled, so a caller can tell it from a
    // failed request.
    QCOMPARE(pending->errorAs<ApiClientError>()->kind(), ApiErrorKind::Cancelled);
}

// Retry posts an empty body and reads the import that comes back. Delete has to succeed on the 204
// alone: its reply carries HTML text that would not parse as JSON.
void SongImportRepositoryTest::retryAndDelete()
{
    ImportFixture fixture;
    fixture.service.on(u"POST"_s, u"/song-imports/12/retry"_s,
                       FakeReply::json(200, envelope(importJson(12, "pending"))));
    fixture.service.on(u"DELETE"_s, u"/song-imports/12"_s,
                       FakeReply::text(204, "whatever", "text/html"));
    QCOMPARE(valueOf(settle(repository(fixture)->retryImport(12, {}))).status(),
             SongImportStatus::pending);
    QVERIFY(!fixture.service.requests(u"POST"_s, u"/song-imports/12/retry"_s).at(0).body.size());
    QVERIFY(settle(repository(fixture)->deleteImport(12)).value);
}

// Runs with a QCoreApplication, which supplies an event loop but needs no display.
QTEST_GUILESS_MAIN(SongImportRepositoryTest)
#include "test_song_import_repository.moc"
