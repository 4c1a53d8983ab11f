#pragma once

#include "features/song_import/domain/ordered_ids.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// The review work left from one import: its songs that still wait, and its failed items.
class ImportReviewBatch
{
public:
    struct Changes
    {
        std::optional<qint64> notificationId = {};
        std::optional<QString> importName = {};
        std::optional<OrderedIds> pendingSongIds = {};
        std::optional<qint64> failedItemsCount = {};
    };

    ImportReviewBatch(qint64 importId, qint64 notificationId, QString importName,
                      OrderedIds pendingSongIds, qint64 failedItemsCount)
        : m_importId(importId), m_notificationId(notificationId),
          m_importName(std::move(importName)), m_pendingSongIds(std::move(pendingSongIds)),
          m_failedItemsCount(failedItemsCount)
    {
    }
    // Throws RecordFormatError for a missing or mistyped required key.
    static ImportReviewBatch fromJson(const nlohmann::ordered_json &json);
    nlohmann::ordered_json toJson() const;

    qint64 importId() const { return m_importId; }
    // The inbox notification that announced the import; 0 while none is known.
    qint64 notificationId() const { return m_notificationId; }
    const QString &importName() const { return m_importName; }
    const OrderedIds &pendingSongIds() const { return m_pendingSongIds; }
    qint64 failedItemsCount() const { return m_failedItemsCount; }

    ImportReviewBatch copyWith(const Changes &changes) const;
    bool operator==(const ImportReviewBatch &) const = default;

private:
    qint64 m_importId = 0;
    qint64 m_notificationId = 0;
    QString m_importName;
    OrderedIds m_pendingSongIds;
    qint64 m_failedItemsCount = 0;
};

// The batches by import id, in the order they were first recorded.
class ImportReviewBatches
{
public:
    const QList<ImportReviewBatch> &values() const { return m_batches; }
    const ImportReviewBatch *find(qint64 importId) const;
    bool isEmpty() const { return m_batches.isEmpty(); }
    // Replaces the batch of that import in its place, or appends it.
    void put(const ImportReviewBatch &batch);
    void remove(qint64 importId);

    bool operator==(const ImportReviewBatches &) const = default;

private:
    QList<ImportReviewBatch> m_batches;
};

} // namespace melodeck
