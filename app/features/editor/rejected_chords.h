#pragma once

#include "features/chords/editor_token.h"
#include "features/editor/bracket_scan.h"
#include "models/api/song_chord_issue.h"

#include <QList>

#include <nlohmann/json.hpp>

namespace melodeck {

// The chords a service rejection names, as ranges of the lyrics field (brackets
// included); issues of the key and token indexes outside the session are left out.
struct RejectedChords
{
    QList<ActiveChordRange> ranges;
    bool keyRejected = false;
};

// Reads the blocking issues under "issues" of the error's params.
QList<SongChordIssue> blockingIssuesOf(const std::optional<nlohmann::ordered_json> &params);
RejectedChords rejectedChords(const QList<SongChordIssue> &blockingIssues,
                              const QList<EditorToken> &tokens);

} // namespace melodeck
