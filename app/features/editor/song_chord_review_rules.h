#pragma once

#include "models/api/song_chord_issue.h"
#include "models/api/song_notation.h"

#include <QColor>
#include <QList>

namespace melodeck {

// A segment whose notation the service could not settle.
bool isUnresolvedSegment(const SongNotationSegment &segment);

// An "is this B or B-flat" issue that lies inside an unresolved segment: the segment's
// notation choice settles it, so the review lists the segment instead of the issue.
bool coveredByNotationChoice(const SongChordIssue &issue,
                             const QList<SongNotationSegment> &segments, bool importMode,
                             bool hasSegmentBuilder);

// The explanation of an issue row: the candidates, or the key of a fixed text.
QString chordIssueExplanationKey(const SongChordIssue &issue);

// A segment's source transcription for display: bracket and brace tokens of one line are
// marked, every piece of text is escaped, so the source can never bring markup of its own.
QString sourcePreviewHtml(const QString &source, const QColor &chordColor, const QColor &mutedColor,
                          const std::function<bool(const QString &)> &isSection);

} // namespace melodeck
