#pragma once

#include "models/api/media_response.h"

#include <QList>

#include <nlohmann/json.hpp>

namespace melodeck {

// The reply of a library delete: the item and the set lists whose slideshows lost it.
class MediaDeleteResponse
{
public:
    struct Fields
    {
        qint64 id = 0;
        QList<MediaSetlistReference> removedFromSetlists = {};
    };

    MediaDeleteResponse() = default;
    explicit MediaDeleteResponse(Fields fields) : m_fields(std::move(fields)) {}
    static MediaDeleteResponse fromJson(const nlohmann::ordered_json &json);

    qint64 id() const { return m_fields.id; }
    const QList<MediaSetlistReference> &removedFromSetlists() const
    {
        return m_fields.removedFromSetlists;
    }

private:
    Fields m_fields;
};

} // namespace melodeck
