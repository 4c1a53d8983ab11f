/*
 * Carries one issue as a plain value with read-only accessors. Changes go through const methods
 * that return copies, and equality compares the stored fields, so two issues with the same code at
 * different positions are not equal.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

namespace melodeck {

// One problem of a song text; the same shape as the service's chord issues.
class ChordIssue
{
public:
    ChordIssue(QString code, std::optional<QString> token, std::optional<int> tokenIndex,
               int startUtf16, int endUtf16, QStringList candidates = {},
               std::optional<bool> blocking = std::nullopt,
               std::optional<int> allowedCount = std::nullopt);

    const QString &code() const { return m_code; }
    const std::optional<QString> &token() const { return m_token; }
    const std::optional<int> &tokenIndex() const { return m_tokenIndex; }
    int startUtf16() const { return m_startUtf16; }
    int endUtf16() const { return m_endUtf16; }
    const QStringList &candidates() const { return m_candidates; }
    // Empty is distinct from false: toJson then omits the key.
    const std::optional<bool> &blocking() const { return m_blocking; }
    const std::optional<int> &allowedCount() const { return m_allowedCount; }

    // Both values are replaced together; the code, token, range and candidates carry over.
    ChordIssue forWrite(bool blocking, std::optional<int> allowed) const;
    ChordIssue withRange(int startUtf16, int endUtf16) const;
    nlohmann::ordered_json toJson() const;

    bool operator==(const ChordIssue &other) const = default;

private:
    QString m_code;
    std::optional<QString> m_token;
    std::optional<int> m_tokenIndex;
    int m_startUtf16 = 0;
    int m_endUtf16 = 0;
    QStringList m_candidates;
    std::optional<bool> m_blocking;
    std::optional<int> m_allowedCount;
};

} // namespace melodeck
