/*
 * Keeps the issues of one validation together with the schema version and revision they belong to.
 * canWrite scans the list on each call, and an empty list allows the write.
 */
#include "features/chords/chord_document_validation.h"

#include <algorithm>

namespace melodeck {

ChordDocumentValidation::ChordDocumentValidation(int schemaVersion, int catalogRevision,
                                                 QList<ChordIssue> issues)
    : m_schemaVersion(schemaVersion), m_catalogRevision(catalogRevision),
      m_issues(std::move(issues))
{
}

bool ChordDocumentValidation::canWrite() const
{
    return std::none_of(m_issues.cbegin(), m_issues.cend(),
                        [](const ChordIssue &issue) { return issue.blocking() == true; });
}

} // namespace melodeck
