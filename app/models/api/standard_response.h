/*
 * Unwraps the service's standard reply into its message and a typed content.
 * StandardResponse::fromJson reads the meta part itself and leaves the content to a parser given
 * by the caller, so one template serves every content type.
 */
#pragma once

#include "models/api/json_reader.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <utility>

namespace melodeck {

// The "meta" object of the standard envelope.
class StandardMeta
{
public:
    struct Fields
    {
        QString message = {};
    };

    StandardMeta() = default;
    explicit StandardMeta(Fields fields) : m_fields(std::move(fields)) {}
    static StandardMeta fromJson(const nlohmann::ordered_json &json)
    {
        const JsonReader reader(json, "StandardMeta");
        return StandardMeta({.message = reader.requiredText("message")});
    }

    const QString &message() const { return m_fields.message; }

private:
    Fields m_fields;
};

// The envelope around a single value: {"meta": {"message": ...}, "content": ...}.
template <typename T> class StandardResponse
{
public:
    StandardResponse(StandardMeta meta, T content)
        : m_meta(std::move(meta)), m_content(std::move(content))
    {
    }

    // parseContent receives the raw "content" value (null when missing) and returns T.
    template <typename ContentParser>
    static StandardResponse fromJson(const nlohmann::ordered_json &json,
                                     ContentParser &&parseContent)
    {
        const JsonReader reader(json, "StandardResponse");
        // Read before the content, so a reply with a bad "meta" is rejected without parseContent
        // being called.
        StandardMeta meta = reader.requiredNestedObject<StandardMeta>("meta");
        const nlohmann::ordered_json *content = reader.value("content");
        // Both branches of the conditional give the parser a temporary, a copy of the content or a
        // null value. It dies at the end of this statement, so T must not keep pointers or
        // references into it.
        return StandardResponse(std::move(meta),
                                std::forward<ContentParser>(parseContent)(
                                    content ? *content : nlohmann::ordered_json()));
    }

    const StandardMeta &meta() const { return m_meta; }
    const T &content() const { return m_content; }

private:
    StandardMeta m_meta;
    T m_content;
};

} // namespace melodeck
