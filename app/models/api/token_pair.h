#pragma once

#include <QString>

#include <nlohmann/json.hpp>

namespace melodeck {

// The session's access and refresh tokens, as sign-in and refresh return them.
class TokenPair
{
public:
    struct Fields
    {
        QString accessToken = {};
        QString refreshToken = {};
    };

    TokenPair() = default;
    explicit TokenPair(Fields fields) : m_fields(std::move(fields)) {}
    static TokenPair fromJson(const nlohmann::ordered_json &json);
    nlohmann::ordered_json toJson() const;

    const QString &accessToken() const { return m_fields.accessToken; }
    const QString &refreshToken() const { return m_fields.refreshToken; }

private:
    Fields m_fields;
};

} // namespace melodeck
