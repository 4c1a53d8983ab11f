// The stand-in's import jobs: replies and refusals, a job that moves on with every look,
// archives, a text that fails once, the seeded history; and the program's import repository
// against it, so that a request either side builds differently fails here.
#include "../../core/client_test_support.h"
#include "standin_client.h"

#include "features/library/song_list_filter.h"
#include "features/song_import/data/song_import_repository.h"

#include <QBuffer>
#include <QImage>

#include <zip.h>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;
using namespace melodeck::standin;
using namespace melodeck::standin::test;

namespace {

using Headers = QList<QPair<QByteArray, QByteArray>>;

// Being qint64, it keeps products in 64 bits; the size rows below add one byte to a multiple, so
// 10 * mib + 1 is 10,485,761.
constexpr qint64 mib = 1024 * 1024;
// The seed gives Mara seven finished imports, Jonas one after them.
constexpr qint64 marasSeededImports = 7;
// Ids run on across users: Mara holds 1 to 7, so the next one is 8. The tests below name seeded
// ids such as 1, 2, 5 and 6 directly, so a change in the seed's order breaks them.
constexpr qint64 jonasImport = 8;
constexpr qint64 choirOrganization = 1;

struct Part
{
    QByteArray name;
    // A null name leaves the filename parameter out, which makes the part a plain form field; an
    // empty name that is not null would still be written.
    QByteArray fileName;
    // Empty leaves out the part's Content-Type line.
    QByteArray contentType;
    QByteArray data;
};

// multipart() does not check for this string inside a part's data, so no test data may contain it
// as a delimiter line. The Content-Type header of the request has to name the same value.
const QByteArray boundary = "import-boundary";

// Writes the parts in list order and takes names and data as they are, without escaping, so a
// quote or line break in a name would corrupt the part's header. Repeated names are kept, which
// the rows with two files or two organisations rely on.
QByteArray multipart(const QList<Part> &parts)
{
    QByteArray body;
    for (const Part &part : parts) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + part.name + '"';
        if (!part.fileName.isNull())
            body += "; filename=\"" + part.fileName + '"';
        body += "\r\n";
        if (!part.contentType.isEmpty())
            body += "Content-Type: " + part.contentType + "\r\n";
        // The empty line ends the part's headers. The line break after the data belongs to the
        // next delimiter and not to the data, so a part of 10,485,761 bytes arrives with exactly
        // that size.
        body += "\r\n" + part.data + "\r\n";
    }
    return body + "--" + boundary + "--\r\n";
}

// The field name is fixed to "file", the one that the file and zip paths take; photos go under
// "images" and are written out as a Part where needed.
Part filePart(const QByteArray &fileName, const QByteArray &data,
              const QByteArray &type = "application/octet-stream")
{
    return {"file", fileName, type, data};
}

QByteArray png()
{
    QImage image(QSize(32, 24), QImage::Format_RGB32);
    // A new QImage has undefined pixels; filling it gives the same picture on every call.
    image.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An archive of the entries, in memory.
QByteArray archive(const QList<QPair<QByteArray, QByteArray>> &entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *target = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close() gives up the archive's reference to the source. This extra one keeps the buffer
    // alive so that the finished bytes can be read afterwards; zip_source_free() below releases
    // it.
    zip_source_keep(target);
    zip_t *zip = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    for (const auto &[name, data] : entries) {
        // The last argument 0 leaves the data with the caller: libzip neither copies nor frees it.
        // It is read only in zip_close(), so the entries must outlive that call, and the loop has
        // to bind references, not copies.
        zip_source_t *entry = zip_source_buffer(zip, data.constData(), data.size(), 0);
        // The name is stored as given, including "..", a leading "/" or backslashes. That is what
        // lets the tests build archives with entries that point outside.
        zip_file_add(zip, name.constData(), entry, ZIP_FL_ENC_UTF_8);
    }
    // Only this call writes the archive into the target; before it the buffer holds nothing to
    // read.
    zip_close(zip);
    zip_source_open(target);
    // The size is the position at the end of the source; the second seek goes back to the start,
    // or the read below would find nothing left.
    zip_source_seek(target, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(target);
    zip_source_seek(target, 0, SEEK_SET);
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    zip_source_read(target, bytes.data(), zip_uint64_t(size));
    zip_source_close(target);
    zip_source_free(target);
    zip_error_fini(&error);
    return bytes;
}

// A JSON null or a number becomes a null QString, which compares equal to an empty one. So an item
// without an error matches an expected code of "".
QString textOf(const Json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

} // namespace

class StandinImportsTest : public QObject
{
    Q_OBJECT

private:
    // Made anew for each test and each data row, so a row may delete or retry a seeded import
    // without changing what the next row finds.
    std::unique_ptr<StandinClient> m_client;
    QString m_mara;
    QString m_jonas;

    StandinClient &client() { return *m_client; }

    // With schema false the version header is left out, so that refusals() can send another
    // version or none. An empty content type leaves out that header too.
    Headers headers(const QString &token, const QByteArray &contentType, bool schema = true)
    {
        Headers list{{"device-id", "test-device"}, {"token", token.toUtf8()}};
        if (!contentType.isEmpty())
            list.append(qMakePair(QByteArray("Content-Type"), contentType));
        if (schema)
            list.append(qMakePair(QByteArray("X-Chord-Schema-Version"), QByteArray("1")));
        return list;
    }
    Answer upload(const QString &path, const QList<Part> &parts)
    {
        return client().send("POST", path, multipart(parts),
                             headers(m_mara, "multipart/form-data; boundary=" + boundary));
    }
    // The form goes out as it stands, so callers percent-encode it themselves: "text=%5BC%5DLa"
    // carries the text "[C]La".
    Answer pasteText(const QByteArray &form)
    {
        return client().send("POST", u"/song-imports/text"_s, form,
                             headers(m_mara, "application/x-www-form-urlencoded"));
    }
    // Not a passive read: on an unfinished job each call also moves the work on, so an extra look
    // in a test changes what the next one sees.
    Answer look(qint64 id) { return client().call("GET", u"/song-imports/%1"_s.arg(id), m_mara); }
    // The reply must carry a job under "content"; a refusal has no id to read.
    static qint64 idOf(const Answer &answer) { return answer.body["content"]["id"].get<qint64>(); }
    // Looks at the job until it ends; the number of looks it took.
    int lookUntilEnded(qint64 id, Json &detail)
    {
        // The limit turns a job that never ends into a failed test instead of a hang. Counting
        // starts at 1, so a job that has ended on the first look gives 1.
        for (int looks = 1; looks <= 20; ++looks) {
            // Overwritten on every look: the caller ends up with the final state, or with the last
            // unfinished one when the result is -1.
            detail = look(id).body["content"];
            const std::string status = detail["status"].get<std::string>();
            if (status != "pending" && status != "processing")
                return looks;
        }
        return -1;
    }

private slots:
    // Qt Test runs this before every data row as well. The client comes first because both tokens
    // are issued through it and belong to that one instance.
    void init()
    {
        m_client = std::make_unique<StandinClient>();
        m_mara = client().accessToken(u"mara@melodeck.test"_s);
        m_jonas = client().accessToken(u"jonas@melodeck.test"_s);
    }

    void cleanup() { m_client.reset(); }

    // Accepted requests stand among the refused ones, with status 201 and an empty code. They show
    // that a refusal comes from the one thing its row changes and not from the request's general
    // form.
    void refusals_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("schema");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        const QByteArray form = "multipart/form-data; boundary=" + boundary;
        const QByteArray urlencoded = "application/x-www-form-urlencoded";
        // Most rows send schema version 1 by default. An empty last argument means that the header
        // is not sent at all, which is a different case from sending "2".
        const auto row = [](const char *name, const QString &path, const QByteArray &type,
                            const QByteArray &body, int status, const char *code,
                            const QByteArray &schema = "1") {
            QTest::newRow(name) << path << type << body << schema << status
                                << QString::fromLatin1(code);
        };
        const QString text = u"/song-imports/text"_s;
        const QString file = u"/song-imports/file"_s;
        const QString zip = u"/song-imports/zip"_s;
        const QString images = u"/song-imports"_s;
        row("text", text, urlencoded, "text=%5BC%5DLa", 201, "");
        row("text for an organisation", text, urlencoded, "text=La&organization_id=1", 201, "");
        row("text without the schema", text, urlencoded, "text=La", 400, "CHORD_SCHEMA_UNSUPPORTED",
            {});
        row("text of schema 2", text, urlencoded, "text=La", 400, "CHORD_SCHEMA_UNSUPPORTED", "2");
        row("text with an unknown field", text, urlencoded, "text=La&title=x", 422,
            "VALIDATION_ERROR");
        row("text with a parameter", text + u"?fast=1"_s, urlencoded, "text=La", 422,
            "VALIDATION_ERROR");
        row("text as JSON", text, "application/json", R"({"text":"La"})", 415,
            "UNSUPPORTED_MEDIA_TYPE");
        // The field is there but decodes to a space and a line break, so it gets its own code and
        // not the one for a malformed form.
        row("blank text", text, urlencoded, "text=%20%0A", 422, "IMPORT_TEXT_EMPTY");
        // Differs from the accepted row above in the organisation alone: Mara may import into 1
        // but not into 2.
        row("text into an organisation without the right", text, urlencoded,
            "text=La&organization_id=2", 403, "ORG_FORBIDDEN");
        row("text with an organisation that is no number", text, urlencoded,
            "text=La&organization_id=one", 422, "VALIDATION_ERROR");
        row("file", file, form, multipart({filePart("song.cho", "{title: A}\n[C]La")}), 201, "");
        row("file of an unknown kind", file, form, multipart({filePart("tool.exe", "MZ")}), 422,
            "IMPORT_UNSUPPORTED_FILE_TYPE");
        // One byte past 10 * 1,048,576 = 10,485,760, so a limit raised by even a single byte would
        // let this file through and fail the row.
        row("file over 10 MB", file, form,
            multipart({filePart("big.txt", QByteArray(10 * mib + 1, 'a'))}), 413,
            "IMPORT_FILE_TOO_LARGE");
        row("file with an unknown field", file, form,
            multipart({filePart("song.txt", "La"), {"title", {}, {}, "x"}}), 422,
            "VALIDATION_ERROR");
        row("file without a file", file, form, multipart({{"organization_id", {}, {}, "1"}}), 422,
            "IMPORT_FILE_REQUIRED");
        row("file as text", file, urlencoded, "file=La", 422, "VALIDATION_ERROR");
        row("file with two files", file, form,
            multipart({filePart("a.cho", "{title: A}\n[C]La"), filePart("b.cho", "[G]Lo")}), 422,
            "VALIDATION_ERROR");
        // In the text rows organisation 2 alone answers 403 and 1 alone answers 201. A 422 here
        // therefore shows that neither the first nor the last value is quietly picked.
        row("file with two organisations", file, form,
            multipart({filePart("song.txt", "La"),
                       {"organization_id", {}, {}, "2"},
                       {"organization_id", {}, {}, "1"}}),
            422, "VALIDATION_ERROR");
        // The name ends in .zip, so the refusal has to come from the content.
        row("archive that is none", zip, form, multipart({filePart("songs.zip", "not a zip")}), 422,
            "ZIP_NOT_ARCHIVE");
        // A proper archive whose single entry is of a kind that is skipped; with nothing left to
        // import, the upload is refused and no job is made.
        row("archive of nothing to import", zip, form,
            multipart({filePart("songs.zip", archive({{"cover.jpg", "x"}}))}), 422,
            "ZIP_NO_SUPPORTED_FILES");
        row("photo", images, form, multipart({{"images", "page.png", "image/png", png()}}), 201,
            "");
        // The bytes are no JPEG at all, so 413 also shows that the size is refused whether or not
        // the content can be read as a picture.
        row("photo over 5 MiB", images, form,
            multipart({{"images", "page.jpg", "image/jpeg", QByteArray(5 * mib + 1, 'j')}}), 413,
            "IMPORT_FILE_TOO_LARGE");
        row("photo that is a document", images, form,
            multipart({{"images", "page.pdf", "application/pdf", "%PDF"}}), 422,
            "IMPORT_UNSUPPORTED_FILE_TYPE");
        QList<Part> eleven;
        for (int i = 0; i < 11; ++i)
            eleven.append({"images", "page.png", "image/png", png()});
        row("eleven photos", images, form, multipart(eleven), 422, "IMPORT_IMAGES_OUT_OF_RANGE");
    }

    void refusals()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, schema);
        QFETCH(int, status);
        QFETCH(QString, code);
        // Built without the version, since the row decides on it: adding it in both places would
        // send the header twice.
        Headers list = headers(m_mara, contentType, false);
        if (!schema.isEmpty())
            list.append(qMakePair(QByteArray("X-Chord-Schema-Version"), schema));
        const Answer answer = client().send("POST", path, body, list);
        // On a mismatch the raw reply is printed, which tells more than the two status numbers
        // would.
        QVERIFY2(answer.status == status, answer.raw.constData());
        QCOMPARE(answer.code(), code);
        if (status == 201) {
            QCOMPARE(textOf(answer.body["content"]["status"]), u"pending"_s);
            // The reply to a new job is a summary; its items come with a look at the single job.
            QVERIFY(!answer.body["content"].contains("items"));
        }
    }

    void jobsOfOthersAndTheirEnds_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("who");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        // The user is passed by name because the tokens do not exist yet when the rows are built:
        // Qt Test calls the _data function before init().
        const auto row = [](const char *name, const char *method, const QString &path,
                            const char *who, int status, const char *code) {
            QTest::newRow(name) << QByteArray(method) << path << QString::fromLatin1(who) << status
                                << QString::fromLatin1(code);
        };
        row("history", "GET", u"/song-imports?page=1&page_size=30"_s, "mara", 200, "");
        row("history by status", "GET", u"/song-imports?statuses=failed,completed_with_errors"_s,
            "mara", 200, "");
        row("history of an unknown status", "GET", u"/song-imports?statuses=done"_s, "mara", 422,
            "VALIDATION_ERROR");
        row("history with an unknown parameter", "GET", u"/song-imports?sort=new"_s, "mara", 422,
            "VALIDATION_ERROR");
        row("history of 101 a page", "GET", u"/song-imports?page_size=101"_s, "mara", 422,
            "VALIDATION_ERROR");
        row("one", "GET", u"/song-imports/1"_s, "mara", 200, "");
        // The same answer as for an id that does not exist, so a user cannot tell from it that the
        // import belongs to someone else.
        row("another user's", "GET", u"/song-imports/1"_s, "jonas", 404, "IMPORT_NOT_FOUND");
        row("missing", "GET", u"/song-imports/999"_s, "mara", 404, "IMPORT_NOT_FOUND");
        row("retry of a completed one", "POST", u"/song-imports/1/retry"_s, "mara", 409,
            "IMPORT_RETRY_NOT_FAILED");
        // Import 5 is one of the two failed ones in Mara's seeded history; a completed one such as
        // 1 is refused with 409 in the row above.
        row("retry of a failed one", "POST", u"/song-imports/5/retry"_s, "mara", 200, "");
        row("retry of another user's", "POST", u"/song-imports/5/retry"_s, "jonas", 404,
            "IMPORT_NOT_FOUND");
        row("delete another user's", "DELETE", u"/song-imports/2"_s, "jonas", 404,
            "IMPORT_NOT_FOUND");
        row("delete", "DELETE", u"/song-imports/2"_s, "mara", 204, "");
        row("without a session", "GET", u"/song-imports"_s, "none", 401, "AUTH_NOT_AUTHENTICATED");
    }

    void jobsOfOthersAndTheirEnds()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QString, who);
        QFETCH(int, status);
        QFETCH(QString, code);
        // Any name other than the two users, such as "none", gives a null token and so a request
        // without a session.
        const QString token = who == "mara"_L1 ? m_mara : who == "jonas"_L1 ? m_jonas : QString();
        const Answer answer = client().call(method, path, token);
        QVERIFY2(answer.status == status, answer.raw.constData());
        QCOMPARE(answer.code(), code);
    }

    // A pasted song is done within five looks, and its song is in the library.
    void aTextBecomesASong()
    {
        // Decodes to "Morning Song", a line break and "[C]Morning [Hx7]has [F]broken". The first
        // line has no chords and becomes the title; Hx7 is a chord that cannot be mapped.
        const Answer created = pasteText("text=Morning%20Song%0A%5BC%5DMorning%20%5BHx7%5Dhas%20"
                                         "%5BF%5Dbroken");
        QCOMPARE(created.status, 201);
        const qint64 id = idOf(created);
        Json detail;
        const int looks = lookUntilEnded(id, detail);
        // The lower bound matters as much as the upper: a job that had ended on the first look
        // would never show the program any progress.
        QVERIFY2(looks >= 2 && looks <= 5, qPrintable(QString::number(looks)));
        QCOMPARE(textOf(detail["status"]), u"completed"_s);
        QCOMPARE(textOf(detail["kind"]), u"text_paste"_s);
        // This and the result below are references into detail, so detail must not be filled again
        // while they are in use.
        const Json &item = detail["items"][0];
        QCOMPARE(textOf(item["source_kind"]), u"paste"_s);
        QCOMPARE(textOf(item["progress_stage"]), u"done"_s);
        const Json &result = item["results"][0];
        QCOMPARE(textOf(result["song_title"]), u"Morning Song"_s);
        QCOMPARE(result["chord_review_required"].get<bool>(), true);
        // C and F are known and stay out of the list; the unknown chord comes with its whole line,
        // chords included.
        QVERIFY(result["unmapped_chords"] ==
                Json::parse(R"([{"chord":"Hx7","line":"[C]Morning [Hx7]has [F]broken"}])"));
        const Answer song =
            client().call("GET", u"/song/%1"_s.arg(result["song_id"].get<qint64>()), m_mara);
        QCOMPARE(song.status, 200);
        QCOMPARE(textOf(song.body["content"]["title"]), u"Morning Song"_s);
        // A running job cannot be deleted; an ended one can.
        const Answer running = pasteText("text=La");
        // Nobody has looked at this job yet, so it is still waiting, and that already counts as
        // running.
        QCOMPARE(client().call("DELETE", u"/song-imports/%1"_s.arg(idOf(running)), m_mara).code(),
                 u"IMPORT_RUNNING"_s);
        QCOMPARE(client().call("DELETE", u"/song-imports/%1"_s.arg(id), m_mara).status, 204);
    }

    // Each look moves the first unfinished item one stage on.
    void progressMovesWithEveryLook()
    {
        const qint64 id = idOf(pasteText("text=La"));
        QStringList stages;
        // Three looks for three stages: the first one already shows the upload stage, and one look
        // more or less would not match the list below.
        for (int i = 0; i < 3; ++i) {
            const Json detail = look(id).body["content"];
            stages.append(textOf(detail["items"][0]["progress_stage"]));
        }
        QCOMPARE(stages, QStringList({u"uploading_to_ai"_s, u"parsing_response"_s, u"done"_s}));
    }

    void anArchiveGivesAnItemPerSong()
    {
        // Five entries give three items and two skipped ones. The .docx is of an accepted kind and
        // becomes an item, but its content "PK" is no document, so it fails when decoded; the
        // picture and the path with ".." never become items.
        const QByteArray zip = archive({{"one.cho", "{title: One}\n[C]La"},
                                        {"two.txt", "Two\n[G]Lo"},
                                        {"cover.jpg", "x"},
                                        {"../escape.cho", "{title: Out}\n[C]La"},
                                        {"hymns.docx", "PK"}});
        const Answer created = upload(u"/song-imports/zip"_s, {filePart("songs.zip", zip)});
        QCOMPARE(created.status, 201);
        Json detail;
        QVERIFY(lookUntilEnded(idOf(created), detail) > 0);
        QCOMPARE(textOf(detail["status"]), u"completed_with_errors"_s);
        QCOMPARE(textOf(detail["kind"]), u"zip_archive"_s);
        QCOMPARE(detail["total_items_count"].get<qint64>(), 3);
        QCOMPARE(detail["failed_items_count"].get<qint64>(), 1);
        // Skipped entries leave no gap, so the .docx, fifth in the archive, is the item at index
        // 2. rfind() with position 0 tests the start of the message alone; what follows the colon
        // is left open.
        QCOMPARE(
            detail["items"][2]["error_message"].get<std::string>().rfind("Local decode failed:", 0),
            0u);
        QStringList skipped;
        for (const Json &entry : detail["skipped_zip_entries"])
            skipped.append(textOf(entry["reason_code"]));
        QCOMPARE(skipped,
                 QStringList({u"ZIP_ENTRY_UNSUPPORTED_EXTENSION"_s, u"ZIP_UNSAFE_PATH"_s}));
    }

    // Entries written on Windows separate with "\\"; a drive is as absolute as "/".
    void entriesThatLeaveTheArchive_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("kept"); // the item's file name; null when skipped
        QTest::newRow("up with backslashes") << QByteArray("..\\..\\win.cho") << QString();
        QTest::newRow("a drive") << QByteArray("C:\\x\\c.cho") << QString();
        QTest::newRow("a drive with slashes") << QByteArray("c:/x/c.cho") << QString();
        QTest::newRow("absolute") << QByteArray("/etc/c.cho") << QString();
        // Goes one folder down and two up, so it ends above the root although it does not begin
        // with "..".
        QTest::newRow("up inside") << QByteArray("a/../../c.cho") << QString();
        QTest::newRow("up inside with backslashes")
            << QByteArray("sub\\..\\..\\c.cho") << QString();
        // The backslash counts as a separator here too: the item is named "ok.cho" and not
        // "sub\ok.cho".
        QTest::newRow("a folder with a backslash") << QByteArray("sub\\ok.cho") << u"ok.cho"_s;
        QTest::newRow("a folder") << QByteArray("sub/ok.cho") << u"ok.cho"_s;
    }

    void entriesThatLeaveTheArchive()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, kept);
        // The second entry is always importable. It keeps the upload from being refused as an
        // archive with nothing to import when the first one is skipped.
        const QByteArray zip =
            archive({{name, "{title: Out}\n[C]La"}, {"one.cho", "{title: One}\n[C]La"}});
        const Answer created = upload(u"/song-imports/zip"_s, {filePart("songs.zip", zip)});
        QCOMPARE(created.status, 201);
        Json detail;
        QVERIFY(lookUntilEnded(idOf(created), detail) > 0);
        QStringList items;
        for (const Json &item : detail["items"])
            items.append(textOf(item["source_filename"]));
        QStringList skipped;
        // The name is reported as it was stored in the archive, backslashes and folders included,
        // unlike an item's name, which is cut to its last part.
        for (const Json &entry : detail["skipped_zip_entries"])
            skipped.append(textOf(entry["filename"]) + u' ' + textOf(entry["reason_code"]));
        if (kept.isNull()) {
            QCOMPARE(items, QStringList{u"one.cho"_s});
            QCOMPARE(skipped, QStringList{QString::fromUtf8(name) + u" ZIP_UNSAFE_PATH"_s});
        } else {
            // The extra parentheses are needed: the preprocessor would otherwise split the macro's
            // arguments at the comma inside the braces.
            QCOMPARE(items, (QStringList{kept, u"one.cho"_s}));
            QCOMPARE(skipped, QStringList());
        }
    }

    // Each of these uploads is accepted with 201; what is wrong with a source shows up later, as
    // the outcome of its job.
    void outcomesOfTheSources_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("form");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("errorCode");
        const auto row = [](const char *name, const QString &path, const QByteArray &form,
                            const char *status, const char *code) {
            QTest::newRow(name) << path << form << QString::fromLatin1(status)
                                << QString::fromLatin1(code);
        };
        // Nothing but line breaks. Pasted as text, blank input is refused at once with 422; as a
        // file it is accepted and the job fails.
        row("a text without songs", u"/song-imports/file"_s,
            multipart({filePart("empty.txt", "\n\n")}), "failed", "IMPORT_NO_SONGS_DETECTED");
        row("a music file", u"/song-imports/file"_s,
            multipart({filePart("tune.musicxml", "<score/>")}), "failed", "IMPORT_DECODE_FAILED");
        row("a photo", u"/song-imports"_s, multipart({{"images", "p.png", "image/png", png()}}),
            "completed", "");
        // The declared type is enough for the upload to be accepted; that the bytes are no picture
        // comes out when the item is worked on.
        row("a photo that is no picture", u"/song-imports"_s,
            multipart({{"images", "p.png", "image/png", "not a picture"}}), "failed",
            "IMPORT_IMAGE_INVALID");
    }

    void outcomesOfTheSources()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, form);
        QFETCH(QString, status);
        QFETCH(QString, errorCode);
        const Answer created = client().send(
            "POST", path, form, headers(m_mara, "multipart/form-data; boundary=" + boundary));
        QCOMPARE(created.status, 201);
        Json detail;
        QVERIFY(lookUntilEnded(idOf(created), detail) > 0);
        QCOMPARE(textOf(detail["status"]), status);
        const Json &item = detail["items"][0];
        QCOMPARE(textOf(item["error_code"]), errorCode);
        if (status == "completed"_L1) {
            // QCOMPARE allows doubles a small relative difference, so the value need not survive
            // the trip through JSON bit for bit.
            QCOMPARE(item["results"][0]["ai_confidence"].get<double>(), 0.82);
            QVERIFY(item["results"][0]["ai_notes"].is_string());
        }
    }

    // "#fail" fails its item once: a retry then brings the song.
    void aTextThatFailsOnceIsRetried()
    {
        // Decodes to the three lines "Hymn", "[C]La" and "#fail".
        const qint64 id = idOf(pasteText("text=Hymn%0A%5BC%5DLa%0A%23fail"));
        Json detail;
        QVERIFY(lookUntilEnded(id, detail) > 0);
        QCOMPARE(textOf(detail["status"]), u"failed"_s);
        QCOMPARE(textOf(detail["items"][0]["error_code"]), u"IMPORT_AI_TRANSIENT"_s);
        // The retry keeps the job's id and sets it back to pending, so the same id can be looked
        // at until it ends a second time.
        const Answer retried = client().call("POST", u"/song-imports/%1/retry"_s.arg(id), m_mara);
        QCOMPARE(retried.status, 200);
        QCOMPARE(textOf(retried.body["content"]["status"]), u"pending"_s);
        QVERIFY(lookUntilEnded(id, detail) > 0);
        QCOMPARE(textOf(detail["status"]), u"completed"_s);
        QCOMPARE(textOf(detail["items"][0]["results"][0]["song_title"]), u"Hymn"_s);
    }

    // The seed: finished imports of every kind and outcome, newest first, each user their own.
    void theSeededHistory()
    {
        // A page of 30 holds all seven, so the lists below cover the whole history and not just
        // its first page.
        const Answer mara = client().call("GET", u"/song-imports?page=1&page_size=30"_s, m_mara);
        QCOMPARE(mara.body["meta"]["total_items"].get<qint64>(), marasSeededImports);
        QStringList kinds;
        QStringList statuses;
        for (const Json &job : mara.body["content"]) {
            QVERIFY(!job.contains("items"));
            kinds.append(textOf(job["kind"]));
            statuses.append(textOf(job["status"]));
        }
        QCOMPARE(kinds,
                 QStringList({u"zip_archive"_s, u"zip_archive"_s, u"single_file"_s, u"text_paste"_s,
                              u"single_file"_s, u"image_batch"_s, u"text_paste"_s}));
        QCOMPARE(statuses,
                 QStringList({u"completed_with_errors"_s, u"completed"_s, u"failed"_s,
                              u"completed"_s, u"failed"_s, u"completed"_s, u"completed"_s}));
        const Answer failed = client().call("GET", u"/song-imports?statuses=failed"_s, m_mara);
        // Matches the two "failed" entries in the list above; "completed_with_errors" does not
        // count as failed.
        QCOMPARE(failed.body["meta"]["total_items"].get<qint64>(), 2);
        const Answer jonas = client().call("GET", u"/song-imports"_s, m_jonas);
        QCOMPARE(jonas.body["meta"]["total_items"].get<qint64>(), 1);
        QCOMPARE(jonas.body["content"][0]["id"].get<qint64>(), jonasImport);
        // The choir archive's songs need a review: their chords are not in the catalogue.
        const Json choir = look(6).body["content"];
        QCOMPARE(choir["items"].size(), 5u);
        QCOMPARE(choir["items"][0]["results"][0]["chord_review_required"].get<bool>(), true);
    }

    // The program's repository: every request it builds passes the stand-in's checks.
    void theProgramsRepository()
    {
        const Json tokens = client().signIn(u"mara@melodeck.test"_s);
        TestRegistry registry({appConfigProvider.overrideWithValue(
            AppConfig({{u"API_BASE_URL"_s, client().standin().baseUrl()}}))});
        // The session is handed over as stored tokens, in place before the repository sends its
        // first request, so no sign-in runs through the program.
        registry.secureStorage->values.insert(
            u"access_token"_s, QString::fromStdString(tokens["access_token"].get<std::string>()));
        registry.secureStorage->values.insert(
            u"refresh_token"_s, QString::fromStdString(tokens["refresh_token"].get<std::string>()));
        const auto imports = registry.container->read(songImportRepositoryProvider);

        // "+", "&" and "=" have a meaning of their own in a form body. Left unescaped, "+" would
        // turn into a space and "&" would begin another field; the title checked below shows that
        // they arrive as typed.
        const SongImportResponse text = valueOf(settle(
            imports->createTextImport(u"C+D & E=F\n[C]La"_s, CancelToken(), choirOrganization)));
        QCOMPARE(text.organizationId(), std::optional<qint64>(choirOrganization));
        SongImportDetailResponse detail = valueOf(settle(imports->getImport(text.id())));
        // Each getImport() is a look as well, so the loop itself moves the job to its end.
        while (!detail.isTerminal())
            detail = valueOf(settle(imports->getImport(text.id())));
        QCOMPARE(detail.results().at(0).songTitle(), u"C+D & E=F"_s);

        const SongImportResponse file = valueOf(settle(imports->createFileImport(
            ImportFile::inMemory("{title: Psalm}\n[G]La", u"psalm.cho"_s, {}), CancelToken(),
            std::nullopt)));
        QCOMPARE(file.kind(), SongImportKind::singleFile);
        const SongImportResponse zip = valueOf(settle(imports->createZipImport(
            ImportFile::inMemory(archive({{"a.cho", "{title: A}\n[C]La"}}), u"a.zip"_s, {}),
            CancelToken(), std::nullopt)));
        QCOMPARE(zip.kind(), SongImportKind::zipArchive);
        const SongImportResponse photos = valueOf(settle(
            imports->createImageImport({ImportFile::inMemory(png(), u"one.png"_s, u"image/png"_s),
                                        ImportFile::inMemory(png(), u"two.png"_s, u"image/png"_s)},
                                       CancelToken(), std::nullopt)));
        QCOMPARE(photos.kind(), SongImportKind::imageBatch);
        // Two pictures sent together are the pages of one item, not two items.
        QCOMPARE(photos.totalItemsCount(), 1);

        const auto page = valueOf(settle(imports->listImports(makePageRequest(1, 30))));
        // The four are the text, file, archive and photo jobs made above: 7 + 4 = 11. The photos
        // came last and so lead the list, which is newest first.
        QCOMPARE(page.meta().totalItems(), marasSeededImports + 4);
        QCOMPARE(page.content().first().id(), photos.id());

        const qint64 failedId = 5;
        const SongImportResponse retried = valueOf(settle(imports->retryImport(failedId, {})));
        QCOMPARE(retried.status(), SongImportStatus::pending);
        QVERIFY(settle(imports->deleteImport(1)).finished);
        QCOMPARE(look(1).status, 404);
    }
};

// No GUI application is needed: QImage can be filled and saved without one.
QTEST_GUILESS_MAIN(StandinImportsTest)
#include "standin_imports_test.moc"
