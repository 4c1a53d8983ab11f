/*
 * Holds an image's id, name and address behind const getters, filled from a Fields value that a
 * caller or fromJson supplies.
 */
#pragma once

#include <QString>

#include <nlohmann/json.hpp>

namespace melodeck {

// A presentation background image of an organisation.
class BackgroundImageResponse
{
public:
    struct Fields
    {
        // A default-made image has id 0 and empty texts.
        qint64 id = 0;
        QString name = {};
        QString publicUrl = {};
    };

    BackgroundImageResponse() = default;
    // Taken by value, so a temporary's texts are moved, not copied.
    explicit BackgroundImageResponse(Fields fields) : m_fields(std::move(fields)) {}
    static BackgroundImageResponse fromJson(const nlohmann::ordered_json &json);

    qint64 id() const { return m_fields.id; }
    const QString &name() const { return m_fields.name; }
    const QString &publicUrl() const { return m_fields.publicUrl; }

private:
    Fields m_fields;
};

} // namespace melodeck
