#pragma once

#include <QtGlobal>

#include <optional>

namespace melodeck {

// One page of a list to fetch; sent as the query parameters "page" and "page_size".
class PageRequest
{
public:
    struct Fields
    {
        // The first page is 1.
        qint64 page = 1;
        qint64 pageSize = 0;
    };

    PageRequest() = default;
    explicit PageRequest(Fields fields) : m_fields(std::move(fields)) {}

    // Keeps the page; a given page size replaces the held one.
    PageRequest copyWith(std::optional<qint64> pageSize = std::nullopt) const
    {
        return PageRequest(
            {.page = m_fields.page, .pageSize = pageSize.value_or(m_fields.pageSize)});
    }

    qint64 page() const { return m_fields.page; }
    qint64 pageSize() const { return m_fields.pageSize; }

private:
    Fields m_fields;
};

} // namespace melodeck
