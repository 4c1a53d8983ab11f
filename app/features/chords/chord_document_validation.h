#pragma once

#include "features/chords/chord_issue.h"

#include <QList>

namespace melodeck {

// The result of validating a song text against one catalogue.
class ChordDocumentValidation
{
public:
    ChordDocumentValidation(int schemaVersion, int catalogRevision, QList<ChordIssue> issues);

    int schemaVersion() const { return m_schemaVersion; }
    int catalogRevision() const { return m_catalogRevision; }
    const QList<ChordIssue> &issues() const { return m_issues; }

    // Only issues marked blocking prevent a write.
    bool canWrite() const;

private:
    int m_schemaVersion = 0;
    int m_catalogRevision = 0;
    QList<ChordIssue> m_issues;
};

} // namespace melodeck
