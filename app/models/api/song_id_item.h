#pragma once

#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// One song of the id list the library asks for when every song of a query is selected.
class SongIdItem
{
public:
    struct Fields
    {
        qint64 id = 0;
        std::optional<qint64> organizationId = {};
    };

    SongIdItem() = default;
    explicit SongIdItem(Fields fields) : m_fields(std::move(fields)) {}
    static SongIdItem fromJson(const nlohmann::ordered_json &json);

    qint64 id() const { return m_fields.id; }
    std::optional<qint64> organizationId() const { return m_fields.organizationId; }

private:
    Fields m_fields;
};

} // namespace melodeck
