/*
 * Holds one chord finding as an immutable-looking value: fromJson or a caller fills the plain
 * Fields struct, the constructor moves it in, and read-only accessors expose it.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// One finding of the service's chord validator; offsets count UTF-16 code units of the song text.
class SongChordIssue
{
public:
    // fromJson fills this with designated initialisers, which must follow declaration order, so
    // reordering members here means reordering them there too.
    struct Fields
    {
        QString code = {};
        std::optional<QString> token = {};
        std::optional<QString> field = {};
        std::optional<qint64> tokenIndex = {};
        // An absent offset stays distinct from offset 0, the start of the text; test both ends
        // before cutting out a range.
        std::optional<qint64> startUtf16 = {};
        std::optional<qint64> endUtf16 = {};
        QStringList candidates = {};
        bool blocking = false;
    };

    SongChordIssue() = default;
    explicit SongChordIssue(Fields fields) : m_fields(std::move(fields)) {}
    static SongChordIssue fromJson(const nlohmann::ordered_json &json);

    const QString &code() const { return m_fields.code; }
    const std::optional<QString> &token() const { return m_fields.token; }
    const std::optional<QString> &field() const { return m_fields.field; }
    std::optional<qint64> tokenIndex() const { return m_fields.tokenIndex; }
    std::optional<qint64> startUtf16() const { return m_fields.startUtf16; }
    std::optional<qint64> endUtf16() const { return m_fields.endUtf16; }
    const QStringList &candidates() const { return m_fields.candidates; }
    bool blocking() const { return m_fields.blocking; }

private:
    Fields m_fields;
};

} // namespace melodeck
