/*
 * Decodes one page of a list from its JSON envelope into typed items plus the paging numbers sent
 * with them. PaginatedResponse::fromJson reads the meta object first, then hands the raw elements
 * of the content array to the caller's parser in array order. The result is all or nothing: an
 * element whose parser throws leaves no partial page behind. Neither class has setters, so a held
 * page changes only by being replaced as a whole.
 */
#pragma once

#include "models/api/json_reader.h"

#include <QList>

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

namespace melodeck {

// The "meta" object of a page of a list.
class PaginationMeta
{
public:
    struct Fields
    {
        qint64 page = 1;
        qint64 pageSize = 0;
        qint64 totalItems = 0;
        // Empty when no usable count was read, which keeps "unknown" apart from a count of zero.
        std::optional<qint64> unreadCount = {};
    };

    PaginationMeta() = default;
    explicit PaginationMeta(Fields fields) : m_fields(std::move(fields)) {}
    static PaginationMeta fromJson(const nlohmann::ordered_json &json)
    {
        const JsonReader reader(json, "PaginationMeta");
        return PaginationMeta({
            .page = reader.requiredInt("page"),
            .pageSize = reader.requiredInt("page_size"),
            .totalItems = reader.requiredInt("total_items"),
            .unreadCount = reader.lenientInt("unread_count"),
        });
    }

    // The page number, from 1.
    qint64 page() const { return m_fields.page; }
    qint64 pageSize() const { return m_fields.pageSize; }
    qint64 totalItems() const { return m_fields.totalItems; }
    std::optional<qint64> unreadCount() const { return m_fields.unreadCount; }

private:
    Fields m_fields;
};

// The envelope around one page of a list: {"meta": {...}, "content": [...]}.
template <typename T> class PaginatedResponse
{
public:
    PaginatedResponse(PaginationMeta meta, QList<T> content)
        : m_meta(std::move(meta)), m_content(std::move(content))
    {
    }

    // parseItem receives one raw element of "content" and returns T; its failure fails the page.
    template <typename ItemParser>
    static PaginatedResponse fromJson(const nlohmann::ordered_json &json, ItemParser &&parseItem)
    {
        const JsonReader reader(json, "PaginatedResponse");
        PaginationMeta meta = reader.requiredNestedObject<PaginationMeta>("meta");
        // A missing list and a value of the wrong kind are told apart, so the two failures carry
        // different messages. Both calls to fail must not return, because the code after them
        // dereferences content and walks it as an array.
        const nlohmann::ordered_json *content = reader.value("content");
        if (content == nullptr)
            reader.fail("content", "is required");
        if (!content->is_array())
            reader.fail("content", "must be a list");
        QList<T> items;
        // An empty array is valid and gives a page without items. The length is not compared with
        // page_size or total_items.
        items.reserve(static_cast<qsizetype>(content->size()));
        for (const nlohmann::ordered_json &element : *content)
            items.append(parseItem(element));
        return PaginatedResponse(std::move(meta), std::move(items));
    }

    const PaginationMeta &meta() const { return m_meta; }
    const QList<T> &content() const { return m_content; }

private:
    PaginationMeta m_meta;
    QList<T> m_content;
};

} // namespace melodeck
