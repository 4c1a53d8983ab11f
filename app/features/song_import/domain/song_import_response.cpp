/*
 * Decodes import jobs, as a summary or as a detail with items, and answers questions about their
 * progress and failures. Both kinds share readSummary and one base class; a detail also sets
 * m_detail, and itemList() gives an empty list where that is null, so the base class's methods
 * work on either. The failure tests go through everyFailedItem, and canRetryFromUserAction
 * combines them with the job's status.
 */
#include "features/song_import/domain/song_import_response.h"

#include "features/song_import/domain/song_import_json.h"
#include "models/api/json_reader.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

using Json = nlohmann::ordered_json;

// Reads the part that summary and detail have in common. The user id, source type and both
// optional times are checked but not stored.
SongImportResponse::Fields readSummary(const JsonReader &reader)
{
    SongImportResponse::Fields fields;
    fields.id = reader.requiredInt("id");
    reader.requiredInt("user_id");
    fields.organizationId = reader.optionalInt("organization_id");
    // The decoder accepts any text, so this line demands the key's presence but doesn't reject an
    // unknown source type.
    songImportSourceTypeFromWire(reader.requiredText("source_type"));
    fields.kind = songImportKindFromWire(reader.optionalText("kind", {}));
    fields.status = songImportStatusFromWire(reader.requiredText("status"));
    fields.sourceFilename = reader.optionalText("source_filename");
    fields.totalItemsCount = reader.optionalInt("total_items_count", 1);
    fields.completedItemsCount = reader.optionalInt("completed_items_count", 0);
    fields.failedItemsCount = reader.optionalInt("failed_items_count", 0);
    fields.songsCreatedCount = reader.optionalInt("songs_created_count", 0);
    fields.createdAt = reader.requiredDateTime("created_at");
    checkOptionalImportTime(reader, "started_at");
    checkOptionalImportTime(reader, "completed_at");
    return fields;
}

// The share of an item's work counted as finished at each stage. Failed weighs as much as done,
// because no more work is expected from either. The return after the switch covers a value that is
// no enumerator.
double stageWeight(SongImportProgressStage stage)
{
    switch (stage) {
    case SongImportProgressStage::queued:
        return 0.18;
    case SongImportProgressStage::uploadingToAi:
        return 0.45;
    case SongImportProgressStage::parsingResponse:
        return 0.74;
    case SongImportProgressStage::done:
    case SongImportProgressStage::failed:
        return 1.0;
    }
    return 0.18;
}

// Orders the stages for primaryProgressStage. Done and failed tie at 3, and since a later item
// must rank strictly higher to win, the first of them in the list is kept.
int stageRank(SongImportProgressStage stage)
{
    switch (stage) {
    case SongImportProgressStage::queued:
        return 0;
    case SongImportProgressStage::uploadingToAi:
        return 1;
    case SongImportProgressStage::parsingResponse:
        return 2;
    case SongImportProgressStage::done:
    case SongImportProgressStage::failed:
        return 3;
    }
    return 0;
}

bool endedWithFailures(SongImportStatus status)
{
    return status == SongImportStatus::failed || status == SongImportStatus::completedWithErrors;
}

// The code is compared first, ignoring case and outer spaces; the message is the fallback. It is
// lower-cased before the search, so a phrase added to the list must be in lower case to match.
// "Page 2: No songs detected" matches, as a phrase may stand anywhere in the message.
bool reportsNoSongs(const SongImportItemResponse &item)
{
    if (item.errorCode().value_or(QString()).trimmed().toUpper() == "IMPORT_NO_SONGS_DETECTED"_L1)
        return true;
    const QString message = item.errorMessage().value_or(QString()).trimmed().toLower();
    if (message.isEmpty())
        return false;
    static const QStringList phrases{u"no songs detected"_s,      u"no song detected"_s,
                                     u"doesn't contain a song"_s, u"does not contain a song"_s,
                                     u"nijedna pjesma"_s,         u"nije detektirana pjesma"_s};
    return std::any_of(phrases.cbegin(), phrases.cend(),
                       [&](const QString &phrase) { return message.contains(phrase); });
}

bool isLocalDecodeFailure(const SongImportItemResponse &item)
{
    return item.errorMessage().value_or(QString()).trimmed().toLower().startsWith(
        "local decode failed:"_L1);
}

// False for a summary, whose items are unknown, and for a job that did not end with failures.
// Items that didn't fail are skipped, and with no failed item the answer is false rather than true
// by default. The items are a parameter because itemList() is protected and out of reach here.
template <typename Test>
bool everyFailedItem(const SongImportResponse &record, const QList<SongImportItemResponse> &items,
                     Test test)
{
    if (!endedWithFailures(record.status()) || !record.isDetail())
        return false;
    bool anyFailed = false;
    for (const SongImportItemResponse &item : items) {
        if (item.status() != SongImportItemStatus::failed)
            continue;
        anyFailed = true;
        if (!test(item))
            return false;
    }
    return anyFailed;
}

// Looks at failed items in list order and reads the field through the getter passed in. Blank
// values are passed over; the one found is returned untrimmed.
std::optional<QString>
firstNonBlank(const QList<SongImportItemResponse> &items,
              const std::optional<QString> &(SongImportItemResponse::*field)() const)
{
    for (const SongImportItemResponse &item : items) {
        if (item.status() != SongImportItemStatus::failed)
            continue;
        const std::optional<QString> &value = (item.*field)();
        if (value && !value->trimmed().isEmpty())
            return value;
    }
    return std::nullopt;
}

} // namespace

SongImportResponse SongImportResponse::fromJson(const Json &json)
{
    const JsonReader reader(json, "SongImportResponse");
    return SongImportResponse(readSummary(reader));
}

// Hands on the two shared pointers, so the detail refers to the same items instead of copying
// them. The constructor used is private and open to this class through friendship.
std::optional<SongImportDetailResponse> SongImportResponse::asDetail() const
{
    if (!m_detail)
        return std::nullopt;
    return SongImportDetailResponse(m_fields, m_detail);
}

// The static list gives summaries something that outlives the call, as the result is a reference.
const QList<SongImportItemResponse> &SongImportResponse::itemList() const
{
    static const QList<SongImportItemResponse> none;
    return m_detail ? m_detail->items : none;
}

// A job that hasn't ended uses the best data at hand. Items done, uploading and queued give (1.0 +
// 0.45 + 0.18) / 3, about 0.54. Without items the counts serve: 3 finished of 4 give 0.75, and 1
// of 20 is raised from 0.05 to 0.08. If all items are done but the job isn't yet terminal, the cap
// holds it at 0.98. The total is tested before it divides.
double SongImportResponse::displayProgress() const
{
    const Fields &f = *m_fields;
    if (isTerminal())
        return 1.0;
    const QList<SongImportItemResponse> &items = itemList();
    if (!items.isEmpty()) {
        double sum = 0;
        for (const SongImportItemResponse &item : items)
            sum += stageWeight(item.progressStage());
        return std::clamp(sum / static_cast<double>(items.size()), 0.08, 0.98);
    }
    if (f.status == SongImportStatus::pending)
        return 0.18;
    if (f.totalItemsCount <= 0)
        return 0.2;
    const qint64 done = f.completedItemsCount + f.failedItemsCount;
    if (done != 0)
        return std::clamp(static_cast<double>(done) / static_cast<double>(f.totalItemsCount), 0.08,
                          0.98);
    return 0.2;
}

std::optional<SongImportProgressStage> SongImportResponse::primaryProgressStage() const
{
    std::optional<SongImportProgressStage> best;
    for (const SongImportItemResponse &item : itemList()) {
        if (!best || stageRank(item.progressStage()) > stageRank(*best))
            best = item.progressStage();
    }
    return best;
}

bool SongImportResponse::isPermanentLocalDecodeFailure() const
{
    return everyFailedItem(*this, itemList(), &isLocalDecodeFailure);
}

bool SongImportResponse::isNoSongsDetectedFailure() const
{
    return everyFailedItem(*this, itemList(), &reportsNoSongs);
}

// Both failure tests are false for a summary, so a failed summary counts as retryable; the same
// job read as a detail may not.
bool SongImportResponse::canRetryFromUserAction() const
{
    return endedWithFailures(m_fields->status) && !isPermanentLocalDecodeFailure() &&
           !isNoSongsDetectedFailure();
}

SongImportDetailResponse SongImportDetailResponse::fromJson(const Json &json)
{
    const JsonReader reader(json, "SongImportDetailResponse");
    Fields fields = readSummary(reader);
    Detail detail{reader.recordList<SongImportItemResponse>("items"),
                  reader.recordList<ZipImportSkippedItem>("skipped_zip_entries")};
    return SongImportDetailResponse(std::move(fields), std::move(detail));
}

QList<SongImportItemResponse> SongImportDetailResponse::failedItems() const
{
    QList<SongImportItemResponse> failed;
    for (const SongImportItemResponse &item : items()) {
        if (item.status() == SongImportItemStatus::failed)
            failed.append(item);
    }
    return failed;
}

// Searched separately from the message: if the first failed item has just a code and the second
// just a message, the pair comes from two different items.
std::optional<QString> SongImportDetailResponse::firstFailureCode() const
{
    return firstNonBlank(items(), &SongImportItemResponse::errorCode);
}

std::optional<QString> SongImportDetailResponse::firstFailureMessage() const
{
    return firstNonBlank(items(), &SongImportItemResponse::errorMessage);
}

// Keeps repeated song ids; callers that need distinct songs filter them.
QList<SongImportResultItem> SongImportDetailResponse::results() const
{
    QList<SongImportResultItem> all;
    for (const SongImportItemResponse &item : items())
        all.append(item.results());
    return all;
}

// A single item not decoded locally makes this false, and so does an empty list, for which
// isAiProcessed() is therefore true.
bool SongImportDetailResponse::isLocalDecode() const
{
    return !items().isEmpty() &&
           std::all_of(items().cbegin(), items().cend(),
                       [](const SongImportItemResponse &item) { return item.isLocalDecode(); });
}

} // namespace melodeck
