/*
 * Checks how import records are read from JSON and what they work out from it: progress, the most
 * advanced stage, the need for review, and whether a retry makes sense. Most tests are tables
 * whose rows take a valid record from the JSON helpers and change one part of it. A detail column
 * picks the parser, since a summary has counts alone while a detail has items as well. A wrong
 * type in a field throws RecordFormatError, but an unknown word for a status, kind or stage falls
 * back to a default.
 */
#include "features/song_import/domain/song_import_response.h"
#include "import_json.h"
#include "models/api/record_format_error.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

// The tables below have JSON values as columns. QTest keeps column values as QVariant data, so the
// type has to be known to Qt's meta-type system.
Q_DECLARE_METATYPE(nlohmann::ordered_json)

class SongImportRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void minimalObject();
    void strictTypes_data();
    void strictTypes();
    void displayProgress_data();
    void displayProgress();
    void primaryStageIsTheMostAdvancedItem();
    void needsReview_data();
    void needsReview();
    void retryRules_data();
    void retryRules();
    void failuresAndResults();
    void enumerations();
};

// Five fields are enough for a summary. What is absent gets a default: the kind is singleFile, the
// total is 1 and the other counts are 0, while the organisation id stays unset.
void SongImportRecordsTest::minimalObject()
{
    const Json json{{"id", 5},
                    {"user_id", 1},
                    {"source_type", "TEXT"},
                    {"status", "Processing"},
                    {"created_at", "2026-03-01T10:00:00Z"}};
    const SongImportResponse record = SongImportResponse::fromJson(json);
    QCOMPARE(record.id(), 5);
    QCOMPARE(record.kind(), SongImportKind::singleFile);
    QCOMPARE(record.status(), SongImportStatus::processing);
    QVERIFY(!record.organizationId());
    QVERIFY(!record.isDetail());
    QCOMPARE(record.totalItemsCount(), 1);
    QCOMPARE(record.completedItemsCount(), 0);
    QCOMPARE(record.failedItemsCount(), 0);
    QCOMPARE(record.songsCreatedCount(), 0);
    QCOMPARE(record.createdAt(), QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
    // With a total of 1 and nothing done, a processing job shows the fixed starting value of 0.2.
    QCOMPARE(record.displayProgress(), 0.2);
}

// One field is spoiled in each row, so the exception can be traced to it. Numbers written as text
// are refused, not converted.
void SongImportRecordsTest::strictTypes_data()
{
    QTest::addColumn<Json>("json");
    QTest::addColumn<bool>("detail");
    Json countAsText = importJson(5);
    countAsText["total_items_count"] = "3";
    QTest::newRow("count as a text") << countAsText << false;
    Json organizationAsText = importJson(5);
    organizationAsText["organization_id"] = "12";
    QTest::newRow("organisation id as a text") << organizationAsText << false;
    Json badTime = importJson(5);
    // A summary without a start time is valid, as minimalObject() shows, but one that is present
    // must be a real time.
    badTime["started_at"] = "yesterday";
    QTest::newRow("a malformed start time") << badTime << false;
    Json noCreation = importJson(5);
    // Unlike the start time, the creation time must be there.
    noCreation.erase("created_at");
    QTest::newRow("no creation time") << noCreation << false;
    // The item is written out by hand because itemJson() always takes a stage.
    QTest::newRow("an item without a stage")
        << detailJson(5, "processing", {Json{{"id", 1}, {"position", 0}, {"status", "pending"}}})
        << true;
    Json textMeta = itemJson(1, "queued");
    textMeta["text"] = Json{{"size_bytes", "12"}, {"preview", "x"}};
    QTest::newRow("text size as a text") << detailJson(5, "processing", {textMeta}) << true;
    Json validation = itemJson(1, "done");
    Json result = resultJson(7);
    // An object with a status and issues is what the field holds elsewhere; a bare word is refused
    // even if it is a valid status.
    result["chord_validation"] = "valid";
    validation["results"] = Json::array({result});
    QTest::newRow("chord validation as a text")
        << detailJson(5, "processing", {validation}) << true;
    Json confidence = itemJson(1, "done");
    Json textConfidence = resultJson(7);
    textConfidence["ai_confidence"] = "0.5";
    confidence["results"] = Json::array({textConfidence});
    QTest::newRow("confidence as a text") << detailJson(5, "processing", {confidence}) << true;
}

void SongImportRecordsTest::strictTypes()
{
    QFETCH(Json, json);
    QFETCH(bool, detail);
    // The spoiled items are seen by the detail parser, so those rows must go through it.
    if (detail)
        QVERIFY_THROWS_EXCEPTION(RecordFormatError, SongImportDetailResponse::fromJson(json));
    else
        QVERIFY_THROWS_EXCEPTION(RecordFormatError, SongImportResponse::fromJson(json));
}

// Progress comes from the items where there are any, and from the counts otherwise. An ended job
// shows 1.0 in either case, whatever stage its items were left in.
void SongImportRecordsTest::displayProgress_data()
{
    QTest::addColumn<Json>("json");
    QTest::addColumn<bool>("detail");
    QTest::addColumn<double>("progress");
    // The value is the mean of the two items: 0.2 for queued and 0.98 for done give 1.18 / 2 =
    // 0.59.
    QTest::newRow("queued and done items")
        << detailJson(5, "processing", {itemJson(1, "queued"), itemJson(2, "done")}) << true
        << 0.59;
    // A done item is worth 0.98 and not 1, so a job that is still running does not look finished.
    QTest::newRow("one done item of a running job")
        << detailJson(5, "processing", {itemJson(1, "done")}) << true << 0.98;
    QTest::newRow("an ended job whatever its items")
        << detailJson(5, "failed", {itemJson(1, "queued")}) << true << 1.0;
    QTest::newRow("a pending summary") << importJson(5, "pending") << false << 0.18;
    // Builds a processing summary that differs in its three counts alone; it has no items, so the
    // counts decide.
    auto counted = [](qint64 total, qint64 completed, qint64 failed) {
        Json json = importJson(5, "processing");
        json["total_items_count"] = total;
        json["completed_items_count"] = completed;
        json["failed_items_count"] = failed;
        return json;
    };
    // Failed items count as done: (1 + 1) / 4 = 0.5.
    QTest::newRow("4 in all, 1 completed, 1 failed") << counted(4, 1, 1) << false << 0.5;
    QTest::newRow("40 in all, none done") << counted(40, 0, 0) << false << 0.2;
    // One of 200 would be 0.005, which is raised to the lower limit of 0.08. That is less than the
    // 0.2 shown when nothing is done.
    QTest::newRow("200 in all, 1 completed") << counted(200, 1, 0) << false << 0.08;
    // A total of 0 must not lead to a division; it gives the starting value.
    QTest::newRow("no items in all") << counted(0, 0, 0) << false << 0.2;
    QTest::newRow("a detail without items") << detailJson(5, "processing", {}) << true << 0.2;
}

void SongImportRecordsTest::displayProgress()
{
    QFETCH(Json, json);
    QFETCH(bool, detail);
    QFETCH(double, progress);
    const double shown = detail ? SongImportDetailResponse::fromJson(json).displayProgress()
                                : SongImportResponse::fromJson(json).displayProgress();
    // The mean of several stages is not an exact binary fraction, so the values are compared
    // within a small margin.
    QVERIFY2(std::abs(shown - progress) < 1e-9, qPrintable(QString::number(shown)));
}

// Failed ranks above done, so one failed item decides the stage of the whole job, wherever it
// stands in the list. A summary has no items and therefore no stage.
void SongImportRecordsTest::primaryStageIsTheMostAdvancedItem()
{
    const auto detail = SongImportDetailResponse::fromJson(
        detailJson(5, "processing",
                   {itemJson(1, "parsing_response"), failedItemJson(2, nullptr, nullptr),
                    itemJson(3, "done")}));
    QCOMPARE(detail.primaryProgressStage(), SongImportProgressStage::failed);
    QVERIFY(!SongImportResponse::fromJson(importJson(5)).primaryProgressStage());
    // Seen as a summary, a detail keeps its items.
    const SongImportResponse asSummary = detail;
    QVERIFY(asSummary.isDetail());
    QCOMPARE(asSummary.primaryProgressStage(), SongImportProgressStage::failed);
    QCOMPARE(asSummary.asDetail()->items().size(), 3);
}

// The plain result needs no review, and each further row changes one key of it, so that key alone
// explains the outcome. The limit for the confidence is 0.9, and 0.9 itself still passes.
void SongImportRecordsTest::needsReview_data()
{
    QTest::addColumn<Json>("result");
    QTest::addColumn<bool>("needsReview");
    auto with = [](const char *key, const Json &value) {
        Json result = resultJson(7);
        result[key] = value;
        return result;
    };
    QTest::newRow("nothing to say") << resultJson(7) << false;
    QTest::newRow("confidence 0.9") << with("ai_confidence", 0.9) << false;
    QTest::newRow("confidence 0.89") << with("ai_confidence", 0.89) << true;
    // JSON tells 1 from 1.0, and both must be read as a number. A confidence given as text is
    // refused in strictTypes().
    QTest::newRow("confidence 1 as an integer") << with("ai_confidence", 1) << false;
    // Notes of blanks alone count as no notes.
    QTest::newRow("notes of spaces") << with("ai_notes", "   ") << false;
    QTest::newRow("notes") << with("ai_notes", "Verse 2 was blurred") << true;
    QTest::newRow("review asked for") << with("chord_review_required", true) << true;
    // Only a JSON true asks for a review. Unlike the strict fields, other types here are read as
    // false and do not throw.
    QTest::newRow("review as the text true") << with("chord_review_required", "true") << false;
    QTest::newRow("review as 1") << with("chord_review_required", 1) << false;
    // The status decides: the list of issues is empty both here and in the row for valid chords.
    QTest::newRow("chords to review")
        << with("chord_validation", Json{{"status", "needs_review"}, {"issues", Json::array()}})
        << true;
    QTest::newRow("valid chords") << with("chord_validation",
                                          Json{{"status", "valid"}, {"issues", Json::array()}})
                                  << false;
    QTest::newRow("unmapped chords")
        << with("unmapped_chords", Json::array({Json{{"chord", "Hx7"}, {"line", "[Hx7]La"}}}))
        << true;
}

void SongImportRecordsTest::needsReview()
{
    QFETCH(Json, result);
    QFETCH(bool, needsReview);
    QCOMPARE(SongImportResultItem::fromJson(result).needsReview(), needsReview);
}

// A retry is offered for a failed job unless its failed items all share a cause that another
// attempt would not change. The columns after detail give the two causes and then the answer.
void SongImportRecordsTest::retryRules_data()
{
    QTest::addColumn<Json>("json");
    QTest::addColumn<bool>("detail");
    QTest::addColumn<bool>("noSongs");
    QTest::addColumn<bool>("localDecode");
    QTest::addColumn<bool>("canRetry");
    // The code is compared without its outer spaces and without regard to case.
    QTest::newRow("no songs, code in lower case with spaces")
        << detailJson(5, "failed", {failedItemJson(1, "  import_no_songs_detected ", nullptr)})
        << true << true << false << false;
    // The message alone is enough when there is no code. The completed item beside it does not
    // matter, since the failed items are what is judged.
    QTest::newRow("no songs, by the message")
        << detailJson(5, "completed_with_errors",
                      {itemJson(1, "done", "completed"),
                       failedItemJson(2, nullptr, "The page does not contain a song.")})
        << true << true << false << false;
    QTest::newRow("local decode prefix in capitals")
        << detailJson(5, "failed", {failedItemJson(1, nullptr, "LOCAL DECODE FAILED: bad header")})
        << true << false << true << false;
    // Neither cause covers both failed items, so both flags are false and the retry is allowed.
    QTest::newRow("one failure of each kind")
        << detailJson(5, "failed",
                      {failedItemJson(1, "IMPORT_NO_SONGS_DETECTED", nullptr),
                       failedItemJson(2, nullptr, "Local decode failed: bad header")})
        << true << false << false << true;
    QTest::newRow("a failed item without a message")
        << detailJson(5, "failed", {failedItemJson(1, "IMPORT_AI_TRANSIENT", nullptr)}) << true
        << false << false << true;
    // With no failed item there is no cause to name. An empty list must not pass as "all of them",
    // or this job could not be retried.
    QTest::newRow("a failed detail without failed items")
        << detailJson(5, "failed", {itemJson(1, "done", "completed")}) << true << false << false
        << true;
    QTest::newRow("a failed summary") << importJson(5, "failed") << false << false << false << true;
    QTest::newRow("a completed summary")
        << importJson(5, "completed") << false << false << false << false;
    // The item would count as a failure without songs, but the job has not ended, so none of the
    // three holds.
    QTest::newRow("a running detail")
        << detailJson(5, "processing", {failedItemJson(1, "IMPORT_NO_SONGS_DETECTED", nullptr)})
        << true << false << false << false;
}

void SongImportRecordsTest::retryRules()
{
    QFETCH(Json, json);
    QFETCH(bool, detail);
    QFETCH(bool, noSongs);
    QFETCH(bool, localDecode);
    QFETCH(bool, canRetry);
    // Both branches end in the summary type, so the rules are asked through it and must still find
    // the items of a detail.
    const SongImportResponse record =
        detail ? SongImportDetailResponse::fromJson(json) : SongImportResponse::fromJson(json);
    QCOMPARE(record.isNoSongsDetectedFailure(), noSongs);
    QCOMPARE(record.isPermanentLocalDecodeFailure(), localDecode);
    QCOMPARE(record.canRetryFromUserAction(), canRetry);
}

// Four items, completed and failed in turn, show what is collected over the whole job and in which
// order.
void SongImportRecordsTest::failuresAndResults()
{
    Json first = itemJson(1, "done", "completed");
    first["source_kind"] = "chordpro_file";
    first["results"] = Json::array({resultJson(11, "A"), resultJson(12, "B")});
    Json segmented = resultJson(13, "C");
    // An empty list of segments is not the same as none: song 13 has a list with nothing in it,
    // while song 11 has no list.
    segmented["notation_segments"] = Json::array();
    Json second = itemJson(2, "done", "completed");
    second["source_kind"] = "CHORDPRO_FILE";
    second["results"] = Json::array({segmented});
    // The first failed item has a blank code and message, so both are passed over for those of the
    // last item. The message comes back with its spaces, as the blank test does not trim what is
    // returned.
    Json json = detailJson(5, "completed_with_errors",
                           {first, failedItemJson(3, " ", "   "), second,
                            failedItemJson(4, "X_CODE", "  Bad page  ")});
    // Positions 1 and 3 are the failed items. With them set, the job mixes chordpro_file, sbp and
    // musicxml, and it is expected to count as decoded locally.
    json["items"][1]["source_kind"] = "sbp";
    json["items"][3]["source_kind"] = "musicxml";
    // Skipped entries are read leniently: a number as params does not throw, and an empty object
    // is kept as an entry with an empty reason.
    json["skipped_zip_entries"] =
        Json::array({Json{{"filename", "notes.bin"}, {"reason", "Unsupported"}, {"params", 3}},
                     Json::object()});
    const auto detail = SongImportDetailResponse::fromJson(json);

    QCOMPARE(detail.failedItems().size(), 2);
    QCOMPARE(detail.firstFailureCode(), u"X_CODE"_s);
    QCOMPARE(detail.firstFailureMessage(), u"  Bad page  "_s);
    QList<qint64> songIds;
    for (const SongImportResultItem &result : detail.results())
        songIds.append(result.songId());
    // The songs follow the order of the items and then that of the results within them.
    QCOMPARE(songIds, QList<qint64>({11, 12, 13}));
    QVERIFY(!detail.results().at(0).notationSegments());
    QVERIFY(detail.results().at(2).notationSegments()->isEmpty());
    QVERIFY(detail.isLocalDecode());
    QVERIFY(!detail.isAiProcessed());
    QCOMPARE(detail.skippedZipEntries().size(), 2);
    QCOMPARE(detail.skippedZipEntries().at(0).filename(), u"notes.bin"_s);
    QCOMPARE(detail.skippedZipEntries().at(1).reason(), QString());

    // A job without items does not count as local, so it is taken as processed by AI.
    const auto empty = SongImportDetailResponse::fromJson(detailJson(6, "processing", {}));
    QVERIFY(!empty.isLocalDecode());
    QVERIFY(empty.isAiProcessed());
    QVERIFY(!empty.firstFailureCode());
}

// Words from the service are matched without regard to case, and unknown ones give a default:
// "paused" becomes pending, an empty kind singleFile and "thinking" queued.
void SongImportRecordsTest::enumerations()
{
    QCOMPARE(songImportStatusApiValue(SongImportStatus::completedWithErrors),
             u"completed_with_errors"_s);
    QCOMPARE(songImportStatusApiValue(SongImportStatus::pending), u"pending"_s);
    QCOMPARE(songImportStatusFromWire(u"COMPLETED_WITH_ERRORS"_s),
             SongImportStatus::completedWithErrors);
    QCOMPARE(songImportStatusFromWire(u"paused"_s), SongImportStatus::pending);
    QCOMPARE(songImportKindFromWire(u"Zip_Archive"_s), SongImportKind::zipArchive);
    QCOMPARE(songImportKindFromWire(u""_s), SongImportKind::singleFile);
    QCOMPARE(songImportProgressStageFromWire(u"thinking"_s), SongImportProgressStage::queued);
    QCOMPARE(songImportSourceKindFromWire(u"docx_file"_s), SongImportSourceKind::docx);
    // The service's word is docx_file. The shorter form is not accepted as an alias and ends up as
    // unknown.
    QCOMPARE(songImportSourceKindFromWire(u"docx"_s), SongImportSourceKind::unknown);
    // This is the name of the enumerator, not the service's image_batch.
    QCOMPARE(songImportKindName(SongImportKind::imageBatch), u"imageBatch"_s);
    QVERIFY(isLocalDecodeSourceKind(SongImportSourceKind::irealPaste));
    QVERIFY(!isLocalDecodeSourceKind(SongImportSourceKind::onsongFile));
}

QTEST_GUILESS_MAIN(SongImportRecordsTest)
#include "test_song_import_records.moc"
