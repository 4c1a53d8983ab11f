/*
 * Builds chord issues, derives altered copies of them and writes them as JSON. No method here
 * changes the issue it is called on, so one issue can serve several derived copies. The JSON
 * treats missing values in two ways: some keys stay with null, others are left out.
 */
#include "features/chords/chord_issue.h"

namespace melodeck {

ChordIssue::ChordIssue(QString code, std::optional<QString> token, std::optional<int> tokenIndex,
                       int startUtf16, int endUtf16, QStringList candidates,
                       std::optional<bool> blocking, std::optional<int> allowedCount)
    : m_code(std::move(code)), m_token(std::move(token)), m_tokenIndex(tokenIndex),
      m_startUtf16(startUtf16), m_endUtf16(endUtf16), m_candidates(std::move(candidates)),
      m_blocking(blocking), m_allowedCount(allowedCount)
{
}

ChordIssue ChordIssue::forWrite(bool blocking, std::optional<int> allowed) const
{
    ChordIssue copy = *this;
    copy.m_blocking = blocking;
    // An empty value also clears a count the original carried.
    copy.m_allowedCount = allowed;
    return copy;
}

ChordIssue ChordIssue::withRange(int startUtf16, int endUtf16) const
{
    ChordIssue copy = *this;
    copy.m_startUtf16 = startUtf16;
    copy.m_endUtf16 = endUtf16;
    return copy;
}

nlohmann::ordered_json ChordIssue::toJson() const
{
    nlohmann::ordered_json json;
    json["code"] = m_code.toStdString();
    json["token"] = m_token ? nlohmann::ordered_json(m_token->toStdString()) : nullptr;
    json["token_index"] = m_tokenIndex ? nlohmann::ordered_json(*m_tokenIndex) : nullptr;
    json["start_utf16"] = m_startUtf16;
    json["end_utf16"] = m_endUtf16;
    // Set before the loop so that an empty list gives [] and not null.
    json["candidates"] = nlohmann::ordered_json::array();
    for (const QString &candidate : m_candidates)
        json["candidates"].push_back(candidate.toStdString());
    // Tests whether a value is present, not the value itself: false is still written.
    if (m_blocking)
        json["blocking"] = *m_blocking;
    if (m_allowedCount)
        json["allowed_count"] = *m_allowedCount;
    return json;
}

} // namespace melodeck
