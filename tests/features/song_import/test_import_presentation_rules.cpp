/*
 * Feeds small JSON payloads through the response types' fromJson and compares what the import
 * presentation functions make of them, from badges, result cards and history labels to workspace
 * counts, progress and the home card. The helpers below build the payloads; a test either calls
 * one rule directly or draws its inputs from a table of rows. No state passes from one test to the
 * next, so a case can be changed on its own. Most expectations are finished English texts, while
 * the badge look and the compact action label are expected as translation keys.
 */
#include "features/song_import/presentation/import_activity_rules.h"
#include "features/song_import/presentation/import_history_rules.h"
#include "features/song_import/presentation/import_result_card_rules.h"
#include "features/song_import/presentation/import_status_badge.h"
#include "features/song_import/presentation/import_workspace_rules.h"
#include "import_json.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using namespace melodeck;
using namespace melodeck::test;

// QTest keeps column values as Qt meta types and looks them up by type id, so the JSON and
// optional columns used below need these declarations. The macro specialises a Qt template and
// therefore has to stand outside every namespace.
Q_DECLARE_METATYPE(nlohmann::ordered_json)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

SongImportDetailResponse detailOf(const Json &json)
{
    return SongImportDetailResponse::fromJson(json);
}

// A detail whose total counts its items.
Json countedDetail(qint64 id, const std::string &status, const std::vector<Json> &items,
                   const std::string &kind)
{
    // Items are given as built elsewhere; only the total is replaced afterwards, so 12 items
    // always give a total of 12 whatever detailJson wrote.
    Json detail = detailJson(id, status, items, kind);
    detail["total_items_count"] = items.size();
    return detail;
}

// The three counts are written as given and not checked against each other. 12, 4 and 1 describe
// an archive with 7 files still to go. The JSON is meant for SongImportResponse, and the label
// tests choose that parser when they find no "items" key.
Json summaryJson(qint64 id, const std::string &status, qint64 total, qint64 completed,
                 qint64 failed, const std::string &kind = "single_file")
{
    Json json = importJson(id, status, kind);
    json["total_items_count"] = total;
    json["completed_items_count"] = completed;
    json["failed_items_count"] = failed;
    return json;
}

// A complete song in which only the id, the chord validation status and the extra keys vary. The
// title follows from the id, so songWith(3, ...) is expected to show as "Song 3".
SongResponse songWith(qint64 id, const std::string &validation, const Json &extra = Json::object())
{
    Json json{{"id", id},
              {"title", "Song " + std::to_string(id)},
              {"content", "[C]la"},
              {"user_id", 1},
              {"is_favorite", false},
              {"tags", Json::array()},
              {"version", 1},
              {"created_at", "2026-03-01T10:00:00Z"},
              {"updated_at", "2026-03-01T10:00:00Z"},
              {"chord_validation", {{"status", validation}, {"issues", Json::array()}}}};
    // Extra keys are written last, so they replace a default of the same name, and keys without a
    // default, such as author or original_key, are simply added.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        json[it.key()] = it.value();
    return SongResponse::fromJson(json);
}

// A result for song 7 titled "From result", so a card that takes its id or title from the result
// is told apart from one that takes them from a song. Keys in extra win over the defaults.
SongImportResultItem resultWith(const Json &extra)
{
    Json json = resultJson(7, "From result");
    for (auto it = extra.begin(); it != extra.end(); ++it)
        json[it.key()] = it.value();
    return SongImportResultItem::fromJson(json);
}

// An absent optional leaves its part of the state as constructed. A null Json is not the same as
// an absent one: inside the optional it would be parsed, so the tests with Json columns turn null
// into nullopt before calling.
SongImportState stateWith(SongImportUiStatus status, std::optional<Json> detail,
                          std::optional<Json> summary = std::nullopt)
{
    SongImportState state;
    state.status = status;
    if (detail)
        state.detail = detailOf(*detail);
    if (summary)
        state.import = SongImportResponse::fromJson(*summary);
    return state;
}

// The item status follows from the stage: "done" gives "completed", any other stage "processing".
// The source kind matters to the review rules, which by default pass over items of kind
// "chordpro_file"; "paste" keeps an item in play.
Json resultItem(qint64 id, const std::string &stage, const std::vector<Json> &results,
                const std::string &kind = "paste")
{
    Json item = itemJson(id, stage, stage == "done" ? "completed" : "processing");
    item["source_kind"] = kind;
    // Starts from an empty array so that the item holds exactly the given results, and an empty
    // list still leaves an array rather than whatever itemJson had put there.
    item["results"] = Json::array();
    for (const Json &result : results)
        item["results"].push_back(result);
    return item;
}

// A result whose song still waits for its chords to be looked at; this flag alone is what puts the
// song among the review ids.
Json reviewResult(qint64 songId)
{
    Json result = resultJson(songId);
    result["chord_review_required"] = true;
    return result;
}

} // namespace

// QTest runs the private slots in the order declared. A slot whose name ends in _data is not a
// test of its own: it fills the table for the slot it is named after, which then runs once for
// each row. Adding a test therefore takes a declaration here as well as a body.
class ImportPresentationRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void badgeLook_data();
    void badgeLook();
    void focusProgress_data();
    void focusProgress();
    void confidence_data();
    void confidence();
    void resultCardFromResultOnly();
    void resultCardNeedsReviewValidation();
    void resultCardNothingToReview();
    void resultCardNotationDecision();
    void historyStatusLabel_data();
    void historyStatusLabel();
    void historyErrorLabel_data();
    void historyErrorLabel();
    void chips();
    void titlesAndProgress();
    void detailReport();
    void detailReportActivityOnly();
    void workspaceCountsAndFilters();
    void workspaceStatusLabel_data();
    void workspaceStatusLabel();
    void historyLayout_data();
    void historyLayout();
    void paging();
    void activityProgress_data();
    void activityProgress();
    void actionKind_data();
    void actionKind();
    void reviewIdsSkipLocalDecode();
    void storedCards();
    void compactCard();
    void homeCardRunning();
    void homeCardEnded();
};

// Only the review badge reacts to the callback, turning from a pill into a button with another
// text and the same colour. The reviewed and new import badges get a callback in their rows too,
// to show that they stay plain.
void ImportPresentationRulesTest::badgeLook_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("callback");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("button");
    QTest::addColumn<QString>("key");
    QTest::addColumn<uint>("color");
    // An invisible badge is expected with an empty key and colour 0, so these columns are compared
    // in this row as well.
    QTest::newRow("none takes no room") << "none" << true << false << false << "" << 0u;
    QTest::newRow("review pill") << "review" << false << true << false
                                 << "songs.review_import_badge" << uint(0xFFFFB649);
    QTest::newRow("review button")
        << "review" << true << true << true << "songs.mark_reviewed" << uint(0xFFFFB649);
    QTest::newRow("reviewed ignores callback")
        << "reviewed" << true << true << false << "songs.reviewed_badge" << uint(0xFF4ADE80);
    QTest::newRow("new import ignores callback")
        << "newImport" << true << true << false << "songs.imported_badge" << uint(0xFF4ADE80);
}

void ImportPresentationRulesTest::badgeLook()
{
    QFETCH(QString, type);
    QFETCH(bool, callback);
    const SongImportBadgeLook look =
        songImportBadgeLook(songImportBadgeTypeFromName(type), callback);
    QTEST(look.visible, "visible");
    QTEST(look.isButton, "button");
    QTEST(look.textKey, "key");
    // QTEST reads the column with the type of the value it is given, so the colour has to be cast
    // to the uint the column was declared with.
    QTEST(uint(look.color), "color");
}

// Out of range values are brought to the nearest end, 1.7 to 1.0 and -0.2 to 0.0. An absent value
// must stay absent: turned into 0.0 it would show an empty bar instead of an indeterminate one.
void ImportPresentationRulesTest::focusProgress_data()
{
    QTest::addColumn<std::optional<double>>("given");
    QTest::addColumn<std::optional<double>>("shown");
    QTest::newRow("above one is full") << std::optional(1.7) << std::optional(1.0);
    QTest::newRow("below zero is empty") << std::optional(-0.2) << std::optional(0.0);
    QTest::newRow("absent is indeterminate") << std::optional<double>() << std::optional<double>();
    QTest::newRow("inside kept") << std::optional(0.4) << std::optional(0.4);
}

void ImportPresentationRulesTest::focusProgress()
{
    QFETCH(std::optional<double>, given);
    QTEST(importFocusProgress(given), "shown");
}

void ImportPresentationRulesTest::confidence_data()
{
    QTest::addColumn<std::optional<double>>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("color");
    // The text is rounded but the colour is chosen from the raw value. 0.899 reads "90%" like 0.9
    // and still gets the colour below it, and 0.749 reads "75%" while staying amber. Choosing the
    // colour from the rounded percentage would break both rows.
    QTest::newRow("0.899 violet") << std::optional(0.899) << "90%" << uint(0xFF9D97FF);
    QTest::newRow("0.9 green") << std::optional(0.9) << "90%" << uint(0xFF4ADE80);
    QTest::newRow("0.749 amber") << std::optional(0.749) << "75%" << uint(0xFFFFB649);
    // Too large a value is clamped to 100%, but an infinite one counts as no confidence at all,
    // just like an absent one.
    QTest::newRow("above one clamped") << std::optional(1.4) << "100%" << uint(0xFF4ADE80);
    QTest::newRow("absent") << std::optional<double>() << "" << 0u;
    QTest::newRow("infinite") << std::optional(std::numeric_limits<double>::infinity()) << "" << 0u;
}

void ImportPresentationRulesTest::confidence()
{
    QFETCH(std::optional<double>, value);
    const auto shown = importConfidence(value);
    QFETCH(QString, text);
    // An empty expected text stands for "nothing to show". This comparison comes first, so the
    // optional is only read when there is something in it, and the colour 0 of the empty rows is
    // never compared.
    QCOMPARE(shown.has_value(), !text.isEmpty());
    if (shown) {
        QCOMPARE(shown->text, text);
        QTEST(uint(shown->color), "color");
    }
}

void ImportPresentationRulesTest::resultCardFromResultOnly()
{
    ImportResultCardInputs inputs;
    // With no song loaded the card lives off the result alone: title and song id come from it, the
    // author is empty and the original key absent.
    inputs.result = resultWith({{"chord_review_required", true}});
    inputs.badgeType = SongImportBadgeType::newImport;
    const ImportResultCardView view = importResultCardView(inputs);
    QCOMPARE(view.title, u"From result"_s);
    QCOMPARE(view.author, QString());
    QVERIFY(!view.originalKey);
    QVERIFY(view.chordReviewPending);
    // The pending chord review outranks the badge the caller asked for, so newImport is shown as
    // review. The mark button does not follow from that badge: the caller has not offered marking
    // here and there is no song.
    QCOMPARE(view.shownBadge, SongImportBadgeType::review);
    QVERIFY(!view.canMarkReviewed);
    QVERIFY(view.expandable);
    QCOMPARE(view.songId, 7);
}

void ImportPresentationRulesTest::resultCardNeedsReviewValidation()
{
    ImportResultCardInputs inputs;
    // The song's own validation status is enough to bring back the review badge, although the
    // caller passes reviewed. The padded author also shows that the name is trimmed for display.
    inputs.song = songWith(3, "needs_review", {{"author", "  Ann  "}, {"original_key", "G"}});
    inputs.badgeType = SongImportBadgeType::reviewed;
    inputs.hasMarkReviewed = true;
    const ImportResultCardView view = importResultCardView(inputs);
    QCOMPARE(view.title, u"Song 3"_s);
    QCOMPARE(view.author, u"Ann"_s);
    QCOMPARE(view.originalKey, std::optional(u"G"_s));
    QCOMPARE(view.shownBadge, SongImportBadgeType::review);
    // The service still asks for the chords: no mark button, whatever the caller said.
    QVERIFY(!view.canMarkReviewed);

    // The inputs are reused, so hasMarkReviewed is still true from above. With the song now valid
    // and the badge back at review, the button may appear; the validation status was what held it
    // back.
    inputs.song = songWith(3, "valid");
    inputs.badgeType = SongImportBadgeType::review;
    QVERIFY(importResultCardView(inputs).canMarkReviewed);
}

void ImportPresentationRulesTest::resultCardNothingToReview()
{
    ImportResultCardInputs inputs;
    inputs.song = songWith(3, "valid");
    // A confidence is shown on the card but gives it nothing to unfold. Only something to review
    // makes the card expandable.
    inputs.result = resultWith({{"ai_confidence", 0.95}});
    inputs.badgeType = SongImportBadgeType::reviewed;
    const ImportResultCardView view = importResultCardView(inputs);
    QVERIFY(!view.expandable);
    QVERIFY(view.confidence);
    QCOMPARE(view.shownBadge, SongImportBadgeType::reviewed);
}

void ImportPresentationRulesTest::resultCardNotationDecision()
{
    ImportResultCardInputs inputs;
    inputs.song = songWith(3, "needs_review");
    inputs.badgeType = SongImportBadgeType::review;
    inputs.hasMarkReviewed = true;
    // The saved song takes the place of the one the card was opened with. The validation read
    // below is "valid" from savedSong, not "needs_review" from song, and together with the
    // notation decision it turns the review badge into reviewed and withdraws the button.
    inputs.savedSong = songWith(3, "valid");
    inputs.reviewedByNotationDecision = true;
    const ImportResultCardView view = importResultCardView(inputs);
    QCOMPARE(view.shownBadge, SongImportBadgeType::reviewed);
    QVERIFY(!view.canMarkReviewed);
    QCOMPARE(view.validation->status(), u"valid"_s);
}

void ImportPresentationRulesTest::historyStatusLabel_data()
{
    QTest::addColumn<Json>("json");
    QTest::addColumn<bool>("detail");
    QTest::addColumn<QString>("label");
    // The counts are spelled out only for a partial result. It names completed and failed
    // separately, 3 and 2 out of 5.
    QTest::newRow("partial") << summaryJson(1, "completed_with_errors", 5, 3, 2) << false
                             << "3 of 5 done, 2 failed";
    QTest::newRow("single file summary")
        << summaryJson(1, "processing", 1, 0, 0) << false << "Processing";
    // For an archive, processed means completed plus failed: 4 + 1 gives "5 of 12". The single
    // file row before it has the same status and gets the plain word, since there is nothing to
    // count.
    QTest::newRow("archive summary") << summaryJson(1, "processing", 12, 4, 1, "zip_archive")
                                     << false << "5 of 12 files processed, 0 skipped";
    QTest::newRow("pending") << summaryJson(1, "pending", 1, 0, 0) << false << "Queued";
    QTest::newRow("completed") << summaryJson(1, "completed", 1, 1, 0) << false << "Done";
    QTest::newRow("failed") << summaryJson(1, "failed", 1, 0, 1) << false
                            << "The import failed. Please try again.";
    // A detail carries its items, so the label can name the stage of the work instead of the
    // general "Processing" a summary gets. One item is uploading and one still queued, and the
    // uploading one decides.
    QTest::newRow("detail follows its stage")
        << detailJson(1, "processing", {itemJson(1, "uploading_to_ai"), itemJson(2, "queued")},
                      "zip_archive")
        << true << "Uploading";
}

void ImportPresentationRulesTest::historyStatusLabel()
{
    QFETCH(Json, json);
    QFETCH(bool, detail);
    // Both kinds of payload reach the rule as a SongImportResponse. The one made from a detail has
    // to keep its stage, otherwise the "Uploading" row would fall back to the summary's wording.
    const SongImportResponse import =
        detail ? SongImportResponse(detailOf(json)) : SongImportResponse::fromJson(json);
    QTEST(importHistoryStatusLabel(import), "label");
}

void ImportPresentationRulesTest::historyErrorLabel_data()
{
    QTest::addColumn<Json>("json");
    QTest::addColumn<QString>("label");
    // The failure code and the message point to different causes on purpose. The code for no
    // detected songs has to be looked at before the message prefix, or the user would be told to
    // check the format of a readable file.
    Json noSongs =
        detailJson(1, "failed",
                   {failedItemJson(1, "IMPORT_NO_SONGS_DETECTED", "Local decode failed: nothing")});
    QTest::newRow("no songs wins over local decode")
        << noSongs << "No songs were found in this file.";
    // Here the code "X" means nothing to the rule, so the "Local decode failed" message decides.
    // The next row has neither a known code nor that message and ends in the general text.
    QTest::newRow("local decode") << detailJson(
                                         1, "failed",
                                         {failedItemJson(1, "X", "Local decode failed: broken")})
                                  << "This file could not be read. Check its format and try again.";
    QTest::newRow("failed") << detailJson(1, "failed", {failedItemJson(1, "X", "boom")})
                            << "The import failed. Please try again.";
    // Partial imports reuse the wording of the status label, and a completed import returns an
    // empty string, which means there is no error line to show.
    QTest::newRow("partial") << summaryJson(1, "completed_with_errors", 5, 3, 2)
                             << "3 of 5 done, 2 failed";
    QTest::newRow("completed has none") << summaryJson(1, "completed", 1, 1, 0) << "";
}

void ImportPresentationRulesTest::historyErrorLabel()
{
    QFETCH(Json, json);
    // The presence of "items" decides which parser runs. A detail read as a summary would lose the
    // failed items whose codes and messages most of these rows depend on.
    const SongImportResponse import = json.contains("items") ? SongImportResponse(detailOf(json))
                                                             : SongImportResponse::fromJson(json);
    QTEST(importHistoryErrorLabel(import), "label");
}

void ImportPresentationRulesTest::chips()
{
    // Every chip has a reason to appear here: one created song, more than one item, a failure and
    // an organisation. The expected list fixes their order as well as their texts, including the
    // singular "1 song".
    Json json = summaryJson(1, "completed_with_errors", 2, 1, 1);
    json["songs_created_count"] = 1;
    json["organization_id"] = 4;
    const SongImportResponse import = SongImportResponse::fromJson(json);
    QList<QString> labels;
    for (const ImportChip &chip : importChips(import, true))
        labels.append(chip.label);
    QCOMPARE(labels,
             (QList<QString>{u"1 song created"_s, u"2 items"_s, u"1 failed"_s, u"Organization"_s}));
    // One item and no organisation: only the songs chip; no failed chip on the history tile.
    const SongImportResponse single =
        SongImportResponse::fromJson(summaryJson(2, "failed", 1, 0, 1));
    // The flag decides about the failed chip. With one item the item count is left out too, so
    // false leaves just the songs chip, and true adds the failed chip at the end, where the colour
    // is read.
    QCOMPARE(importChips(single, false).size(), 1);
    QCOMPARE(importChips(single, true).last().color, importColors::amber);
}

void ImportPresentationRulesTest::titlesAndProgress()
{
    Json blank = importJson(1, "completed", "single_file");
    // A file name of nothing but spaces counts as no name, and the title falls back to a word for
    // the source kind. A real name is only trimmed.
    blank["source_filename"] = "   ";
    QCOMPARE(importDisplayTitle(SongImportResponse::fromJson(blank)), u"File"_s);
    blank["source_filename"] = " songs.zip ";
    QCOMPARE(importDisplayTitle(SongImportResponse::fromJson(blank)), u"songs.zip"_s);
    // Percentages are rounded, not cut: 55.5 becomes 56, while 54.49 stays 54.
    QCOMPARE(importProgressText(0.555), u"56%"_s);
    QCOMPARE(importProgressText(0.5449), u"54%"_s);
    QCOMPARE(importHistoryBarColor(SongImportStatus::completedWithErrors),
             std::optional(importColors::amber));
    // A running import has no bar colour of its own, and the rule says so with an empty optional
    // instead of a default colour.
    QVERIFY(!importHistoryBarColor(SongImportStatus::processing));
}

void ImportPresentationRulesTest::detailReport()
{
    // With the message blank, the trimmed code becomes the subtitle. The file name is erased and
    // not just emptied, so the title has to be built from the position, which counts from zero:
    // position 0 gives "Item 1".
    Json failed = failedItemJson(2, "CODE ", "  ");
    failed.erase("source_filename");
    failed["position"] = 0;
    // Neither code nor message, so the row falls back to the general failure text. The file name
    // set here keeps the row distinct from the nameless one.
    Json neither = failedItemJson(3, nullptr, nullptr);
    neither["source_filename"] = "b.txt";
    Json detail = detailJson(
        1, "completed_with_errors",
        {resultItem(1, "done", {resultJson(10), resultJson(11)}), failed, neither}, "zip_archive");
    // nlohmann reads a braced list of pairs with string keys as an object, so this is an array of
    // two entries. The first has nothing usable and exercises both fallbacks; the second shows
    // that a reason is passed on as it stands.
    detail["skipped_zip_entries"] = Json::array(
        {{{"filename", " "}, {"reason", ""}}, {{"filename", "x.pdf"}, {"reason", "TOO_BIG"}}});
    const auto sections = importDetailReport(detailOf(detail));
    // QCOMPARE leaves the test when it fails, so the sizes are compared before the sections and
    // rows are indexed. The sections come in a fixed order: songs, failed items, skipped entries.
    QCOMPARE(sections.size(), 3);
    QCOMPARE(sections[0].kind, ImportDetailSectionView::Kind::songs);
    QCOMPARE(sections[1].rows.size(), 2);
    QCOMPARE(sections[1].rows[0].title, u"Item 1"_s);
    QCOMPARE(sections[1].rows[0].subtitle, u"CODE"_s);
    QCOMPARE(sections[1].rows[1].subtitle, u"The import failed. Please try again."_s);
    QCOMPARE(sections[2].rows[0].title, u"Unknown file"_s);
    QCOMPARE(sections[2].rows[0].subtitle, u"No reason given"_s);
    QCOMPARE(sections[2].rows[1].subtitle, u"TOO_BIG"_s);
}

void ImportPresentationRulesTest::detailReportActivityOnly()
{
    // A finished item without results, failures or skipped entries fills none of the usual
    // sections. The report then shows a single activity section, so it is not left empty, and its
    // rows are not coloured.
    const auto sections =
        importDetailReport(detailOf(detailJson(1, "completed", {resultItem(1, "done", {})})));
    QCOMPARE(sections.size(), 1);
    QCOMPARE(sections[0].kind, ImportDetailSectionView::Kind::activity);
    QCOMPARE(sections[0].rows.size(), 1);
    QVERIFY(!sections[0].coloredRows);
}

void ImportPresentationRulesTest::workspaceCountsAndFilters()
{
    QList<SongImportResponse> imports;
    // The ids run from 1 to 7 because the list grows by one on each pass.
    for (const char *status : {"pending", "processing", "completed", "completed_with_errors",
                               "failed", "completed", "completed"})
        imports.append(SongImportResponse::fromJson(importJson(imports.size() + 1, status)));
    // Pending and processing give 2, and all seven make the total. The middle count is 1 although
    // the list holds both a partial and a failed import, and the needsReview filter below accepts
    // both. The count and the filter are thus separate rules; do not derive one from the other.
    QCOMPARE(importWorkspaceCounts(imports), (ImportWorkspaceCounts{2, 1, 7}));
    QVERIFY(importHistoryFilterMatches(ImportHistoryFilter::needsReview,
                                       SongImportStatus::completedWithErrors));
    QVERIFY(importHistoryFilterMatches(ImportHistoryFilter::needsReview, SongImportStatus::failed));
    QVERIFY(!importHistoryFilterMatches(ImportHistoryFilter::active, SongImportStatus::completed));
    QCOMPARE(importHistoryFilterFromName(u"needsReview"_s), ImportHistoryFilter::needsReview);
}

// The workspace has its own wording for the same imports, so its labels are not interchangeable
// with those of the history.
void ImportPresentationRulesTest::workspaceStatusLabel_data()
{
    QTest::addColumn<Json>("json");
    QTest::addColumn<QString>("label");
    QTest::newRow("uploading stage")
        << detailJson(1, "processing", {itemJson(1, "uploading_to_ai")}) << "Uploading";
    QTest::newRow("summary without stage") << importJson(1, "processing") << "Processing";
    // An ended status beats the stage. The item still says it is uploading, but the import as a
    // whole has failed and must not look busy.
    QTest::newRow("failed whatever its stage")
        << detailJson(1, "failed", {itemJson(1, "uploading_to_ai")}) << "Failed";
    // Where the history says "Queued" and "3 of 5 done, 2 failed".
    QTest::newRow("queued stage") << detailJson(1, "processing", {itemJson(1, "queued")})
                                  << "Pending";
    QTest::newRow("partial result")
        << importJson(1, "completed_with_errors") << "Completed with errors";
}

void ImportPresentationRulesTest::workspaceStatusLabel()
{
    QFETCH(Json, json);
    const SongImportResponse import = json.contains("items") ? SongImportResponse(detailOf(json))
                                                             : SongImportResponse::fromJson(json);
    QTEST(importWorkspaceStatusLabel(import), "label");
}

void ImportPresentationRulesTest::historyLayout_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("shortest");
    QTest::addColumn<bool>("stacked");
    QTest::addColumn<int>("panel");
    // Between 700 and 800 the panel widens by 44. At that rate 950 would give 342, but 320 is
    // expected, so the growth does not go on unchanged for wide windows.
    QTest::newRow("950") << 950.0 << 700.0 << false << 320;
    QTest::newRow("800") << 800.0 << 700.0 << false << 276;
    // Both rows with width 700 differ only in the shortest side, 600 against 599. That side alone
    // decides whether the layout is stacked, so a phone held sideways is not taken for a tablet. A
    // stacked layout reports a panel width of 0.
    QTest::newRow("700 tablet") << 700.0 << 600.0 << false << 232;
    QTest::newRow("700 phone") << 700.0 << 599.0 << true << 0;
}

void ImportPresentationRulesTest::historyLayout()
{
    QFETCH(double, width);
    QFETCH(double, shortest);
    const ImportHistoryLayout layout = importHistoryLayout(width, shortest);
    QTEST(layout.stacked, "stacked");
    QTEST(layout.panelWidth, "panel");
}

void ImportPresentationRulesTest::paging()
{
    // The limit belongs to the loading side: 500 of 1000 loads the next page and 499 does not.
    // Past it, the third argument still has to be true and the fourth false, as the last two
    // checks show with 900.
    QVERIFY(shouldLoadNextImportPage(500, 1000, true, false));
    QVERIFY(!shouldLoadNextImportPage(499, 1000, true, false));
    QVERIFY(!shouldLoadNextImportPage(900, 1000, true, true));
    QVERIFY(!shouldLoadNextImportPage(900, 1000, false, false));
}

void ImportPresentationRulesTest::activityProgress_data()
{
    // The status travels as an int and is cast back in the test, so the enum needs no meta type. A
    // null Json in the next column stands for a state without a detail.
    QTest::addColumn<int>("status");
    QTest::addColumn<Json>("detail");
    QTest::addColumn<double>("progress");
    std::vector<Json> items;
    // Items 1 to 3 are done, 4 and 5 are being parsed, and 6 to 10 are queued. Mixing the stages
    // makes the result depend on all of them and not just on the number of finished items.
    for (int i = 1; i <= 10; ++i)
        items.push_back(itemJson(i, i <= 3 ? "done" : i <= 5 ? "parsing_response" : "queued"));
    QTest::newRow("archive of 10") << int(SongImportUiStatus::polling)
                                   << countedDetail(1, "processing", items, "zip_archive") << 0.538;
    QTest::newRow("submitting") << int(SongImportUiStatus::submitting) << Json() << 0.08;
    // Without a detail there are no items to measure, so a polling import gets a fixed value. It
    // lies above that of submitting, 0.08, so the bar moves on once the import is accepted.
    QTest::newRow("polling without detail") << int(SongImportUiStatus::polling) << Json() << 0.2;
    QTest::newRow("one queued item")
        << int(SongImportUiStatus::polling) << detailJson(1, "processing", {itemJson(1, "queued")})
        << 0.18;
    QTest::newRow("ended") << int(SongImportUiStatus::completed) << Json() << 1.0;
}

void ImportPresentationRulesTest::activityProgress()
{
    QFETCH(int, status);
    QFETCH(Json, detail);
    QFETCH(double, progress);
    const SongImportState state = stateWith(
        SongImportUiStatus(status), detail.is_null() ? std::nullopt : std::optional(detail));
    // The progress is a computed double, so it is compared within a tolerance instead of exactly.
    QVERIFY(qAbs(songsImportProgress(state) - progress) < 1e-9);
    // The exact comparison picks out the archive row, since the value comes unchanged from the
    // same literal in the table. 53.8 percent is then shown rounded as "54%".
    if (progress == 0.538)
        QCOMPARE(importProgressText(songsImportProgress(state)), u"54%"_s);
}

void ImportPresentationRulesTest::actionKind_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<Json>("detail");
    QTest::addColumn<QString>("kind");
    // The detail offers both a song to review and a failed item, and retry is expected. The next
    // row has the same reviewable song without the failure and gets review, so the order of the
    // two choices is what is being tested.
    QTest::newRow("retry before review")
        << int(SongImportUiStatus::completed)
        << detailJson(1, "failed",
                      {resultItem(1, "done", {reviewResult(5)}), failedItemJson(2, "X", "boom")})
        << "retry";
    QTest::newRow("review") << int(SongImportUiStatus::completed)
                            << detailJson(1, "completed",
                                          {resultItem(1, "done", {reviewResult(5)})})
                            << "review";
    // One saved song that needs no review: with nothing to retry or to look at, the action leads
    // to the songs.
    Json skipped = detailJson(1, "completed", {resultItem(1, "done", {resultJson(5)})});
    QTest::newRow("view songs") << int(SongImportUiStatus::completed) << skipped << "viewSongs";
    // No detail means that the service never took the import on, so there is nothing to open and
    // the card can only be closed.
    QTest::newRow("nothing accepted") << int(SongImportUiStatus::failed) << Json() << "dismiss";
}

void ImportPresentationRulesTest::actionKind()
{
    QFETCH(int, status);
    QFETCH(Json, detail);
    const SongImportState state = stateWith(
        SongImportUiStatus(status), detail.is_null() ? std::nullopt : std::optional(detail));
    // The review ids are worked out first and handed in, because the action depends on which songs
    // count as awaiting review, and the caller decides that.
    QTEST(homeImportActionKindName(songsImportActionKind(state, songsImportReviewIds(state))),
          "kind");

    // Only skipped archive entries: details.
    SongImportState skippedOnly = stateWith(
        SongImportUiStatus::completed,
        detailJson(1, "completed", {resultItem(1, "done", {resultJson(5)})}, "zip_archive"));
    // Skipped entries are set on the state itself. They lead to details even though the detail
    // also has a saved song, which without them would give viewSongs.
    skippedOnly.skipped = {ZipImportSkippedItem(u"a.bin"_s, u"UNSUPPORTED"_s)};
    QCOMPARE(songsImportActionKind(skippedOnly, {}), HomeImportActionKind::details);
    // The label is returned as a translation key here, not as the finished word.
    QCOMPARE(compactImportActionLabel(HomeImportActionKind::dismiss), u"common.close"_s);
}

void ImportPresentationRulesTest::reviewIdsSkipLocalDecode()
{
    const SongImportState state = stateWith(
        SongImportUiStatus::completed,
        detailJson(1, "completed", {resultItem(1, "done", {reviewResult(5)}, "chordpro_file")}));
    // By default the songs of a "chordpro_file" item are left out although their result asks for
    // review; passing false brings song 5 back. With the default list empty the action moves on
    // from review to viewSongs.
    QVERIFY(songsImportReviewIds(state).isEmpty());
    QCOMPARE(songsImportReviewIds(state, false), QList<qint64>{5});
    QCOMPARE(songsImportActionKind(state, songsImportReviewIds(state)),
             HomeImportActionKind::viewSongs);
}

void ImportPresentationRulesTest::storedCards()
{
    // 41 is in both lists and appears once, the empty entry is dropped, and 9 is left out because
    // it equals the last argument. The expected list also fixes the order, with 57 before 41.
    QCOMPARE(storedImportCardIds({41}, {57, std::nullopt, 41, 9}, 9), (QList<qint64>{57, 41}));
    // No batch at all still counts as needing review: nothing is known, so the card must not claim
    // that the work is done. A batch without pending ids and with zero counts is what settles it.
    QVERIFY(storedImportNeedsReview(nullptr, std::nullopt));
    const ImportReviewBatch done(3, 0, u"x"_s, OrderedIds(), 0);
    QVERIFY(!storedImportNeedsReview(&done, std::nullopt));
}

void ImportPresentationRulesTest::compactCard()
{
    const SongImportState ended =
        stateWith(SongImportUiStatus::completed,
                  detailJson(1, "completed", {resultItem(1, "done", {resultJson(5)})}));
    const auto view = compactImportCardView(ended, HomeImportActionKind::viewSongs, {});
    QCOMPARE(view.color, importColors::green);
    QCOMPARE(view.title, u"Import complete"_s);
    QCOMPARE(view.actionLabel, u"View"_s);
    // A stored card has a status but no detail to judge by. The review action alone makes it amber
    // and worded as finished with issues, and the blank text passed last is not used as a title.
    const auto stored = compactImportCardView(SongImportState{SongImportUiStatus::completed},
                                              HomeImportActionKind::review, u"  "_s);
    QCOMPARE(stored.color, importColors::amber);
    QCOMPARE(stored.title, u"Import finished with issues"_s);
}

void ImportPresentationRulesTest::homeCardRunning()
{
    // Before the service has accepted the import there is nothing to open, close or count, so the
    // running card has no tap, no dismiss and no metrics. Its progress is the same 0.08 the
    // activity table expects for submitting.
    SongImportState submitting{SongImportUiStatus::submitting};
    const auto view = homeImportCardView(submitting, {});
    QVERIFY(view.running);
    QCOMPARE(view.eyebrow, u"Processing"_s);
    QCOMPARE(view.title, u"Importing song"_s);
    QCOMPARE(view.message, u"Sending to the service…"_s);
    QCOMPARE(view.accent, importColors::sky);
    QCOMPARE(view.progress, 0.08);
    QVERIFY(view.metrics.isEmpty() && !view.hasTap && !view.hasDismiss);

    std::vector<Json> items;
    for (int i = 1; i <= 12; ++i)
        items.push_back(itemJson(i, i <= 5 ? "uploading_to_ai" : "queued"));
    // Five of twelve items have left the queue, and the message counts those, not the finished
    // ones, of which there are none.
    SongImportState polling = stateWith(SongImportUiStatus::polling,
                                        countedDetail(1, "processing", items, "zip_archive"));
    QCOMPARE(homeImportCardView(polling, {}).message, u"Importing 5 of 12"_s);
    // An error while polling does not end the import. The card turns amber and says that it keeps
    // trying; the raw "offline" is not shown.
    polling.error = u"offline"_s;
    const auto failing = homeImportCardView(polling, {});
    QCOMPARE(failing.accent, importColors::amber);
    QCOMPARE(failing.message, u"Connection lost. Still trying to follow the import."_s);
}

void ImportPresentationRulesTest::homeCardEnded()
{
    const SongImportState four = stateWith(
        SongImportUiStatus::completed,
        detailJson(
            1, "completed",
            {resultItem(1, "done", {resultJson(1), resultJson(2), resultJson(3), resultJson(4)})}));
    const auto done = homeImportCardView(four, {});
    QCOMPARE(done.accent, importColors::green);
    QCOMPARE(done.icon, u"check"_s);
    QCOMPARE(done.message, QString());
    // Only counts above zero become metrics. Nothing is left to review and nothing failed, so "4
    // saved" stands alone.
    QCOMPARE(done.metrics.size(), 1);
    QCOMPARE(done.metrics[0].label, u"4 saved"_s);
    QCOMPARE(done.actionLabel, u"View"_s);
    QVERIFY(done.hasDismiss);

    const SongImportState partial = stateWith(
        SongImportUiStatus::completed,
        detailJson(1, "completed_with_errors",
                   {resultItem(1, "done", {resultJson(1), resultJson(2), reviewResult(3)}),
                    failedItemJson(2, "IMPORT_NO_SONGS_DETECTED", "none"),
                    failedItemJson(3, "IMPORT_NO_SONGS_DETECTED", "none")}));
    // Passing false asks for all review ids without the local decode exception; here the list
    // holds just song 3.
    const auto issues = homeImportCardView(partial, songsImportReviewIds(partial, false));
    QCOMPARE(issues.accent, importColors::amber);
    QCOMPARE(issues.icon, u"warning"_s);
    QCOMPARE(issues.message, u"Import finished with issues"_s);
    QCOMPARE(issues.metrics.size(), 3);
    QCOMPARE(issues.metrics[1].label, u"1 to review"_s);
    QCOMPARE(issues.metrics[2].label, u"2 failed"_s);
    // Review is offered although two items failed. Both carry the code for no songs detected,
    // unlike the failure in the action table that led to retry. While a review is open the card
    // cannot be dismissed.
    QCOMPARE(issues.kind, HomeImportActionKind::review);
    QVERIFY(!issues.hasDismiss);

    SongImportState refused{SongImportUiStatus::failed};
    // A refused import has no detail, so the state's error, trimmed, becomes the message. Closing
    // the card is all that is left, which is why both the label and the dismiss are there.
    refused.error = u" The service is unreachable. "_s;
    const auto failed = homeImportCardView(refused, {});
    QCOMPARE(failed.accent, importColors::red);
    QCOMPARE(failed.icon, u"cross"_s);
    QCOMPARE(failed.message, u"The service is unreachable."_s);
    QCOMPARE(failed.actionLabel, u"Close"_s);
    QVERIFY(failed.hasDismiss);
}

// The rules need no window, so the test runs on a plain core application and no display. The moc
// output has to be included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(ImportPresentationRulesTest)
#include "test_import_presentation_rules.moc"
