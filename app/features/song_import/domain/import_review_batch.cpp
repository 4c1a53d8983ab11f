/*
 * Reads and writes one import's review batch as JSON, makes changed copies of it and keeps a list
 * with one batch per import id. A batch is changed by taking a copy through copyWith and handing
 * it to put, which finds the old one by import id.
 */
#include "features/song_import/domain/import_review_batch.h"

#include "models/api/json_reader.h"

#include <cmath>

namespace melodeck {

ImportReviewBatch ImportReviewBatch::fromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "ImportReviewBatch");
    const qint64 importId = reader.requiredInt("import_id");
    const qint64 notificationId = reader.requiredInt("notification_id");
    QString name = reader.requiredText("import_name");
    const nlohmann::ordered_json *pending = reader.value("pending_song_ids");
    // The loop below dereferences the pointer, so the call has to end here when it is null.
    if (pending == nullptr || !pending->is_array())
        reader.fail("pending_song_ids", "must be a list");
    OrderedIds ids;
    for (const nlohmann::ordered_json &element : *pending) {
        // Entries that are not numbers are skipped without an error and fractions are cut toward
        // zero: [7, "8", 7.9, null] leaves just 7, as the second 7 is a repeat. Non-finite values
        // are kept out because casting them to an integer is undefined.
        if (element.is_number_integer())
            ids.add(element.get<qint64>());
        else if (element.is_number_float() && std::isfinite(element.get<double>()))
            ids.add(static_cast<qint64>(std::trunc(element.get<double>())));
    }
    return ImportReviewBatch(importId, notificationId, std::move(name), std::move(ids),
                             reader.optionalInt("failed_items_count", 0));
}

nlohmann::ordered_json ImportReviewBatch::toJson() const
{
    nlohmann::ordered_json ids = nlohmann::ordered_json::array();
    for (const qint64 id : m_pendingSongIds.values())
        ids.push_back(id);
    return {{"import_id", m_importId},
            {"notification_id", m_notificationId},
            {"import_name", m_importName.toStdString()},
            {"pending_song_ids", ids},
            {"failed_items_count", m_failedItemsCount}};
}

ImportReviewBatch ImportReviewBatch::copyWith(const Changes &changes) const
{
    // The import id is not among the changes, so a copy always replaces its original when put
    // back.
    ImportReviewBatch next = *this;
    if (changes.notificationId)
        next.m_notificationId = *changes.notificationId;
    if (changes.importName)
        next.m_importName = *changes.importName;
    if (changes.pendingSongIds)
        next.m_pendingSongIds = *changes.pendingSongIds;
    // Tests whether a count was given, not its value, so a given 0 does overwrite.
    if (changes.failedItemsCount)
        next.m_failedItemsCount = *changes.failedItemsCount;
    return next;
}

// The pointer leads into the list, so a later put or remove can invalidate it; copy the batch
// before changing the list.
const ImportReviewBatch *ImportReviewBatches::find(qint64 importId) const
{
    for (const ImportReviewBatch &batch : m_batches) {
        if (batch.importId() == importId)
            return &batch;
    }
    return nullptr;
}

void ImportReviewBatches::put(const ImportReviewBatch &batch)
{
    for (ImportReviewBatch &held : m_batches) {
        if (held.importId() == batch.importId()) {
            held = batch;
            return;
        }
    }
    m_batches.append(batch);
}

void ImportReviewBatches::remove(qint64 importId)
{
    m_batches.removeIf(
        [importId](const ImportReviewBatch &batch) { return batch.importId() == importId; });
}

} // namespace melodeck
