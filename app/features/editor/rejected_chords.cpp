/*
 * Turns a rejected save's error params into marks for the editor. blockingIssuesOf extracts the
 * issues from the JSON, and rejectedChords maps them by token index onto text ranges, so the
 * tokens must be those the service numbered.
 */
#include "features/editor/rejected_chords.h"

namespace melodeck {

QList<SongChordIssue> blockingIssuesOf(const std::optional<nlohmann::ordered_json> &params)
{
    QList<SongChordIssue> issues;
    if (!params || !params->is_object() || !params->contains("issues"))
        return issues;
    const nlohmann::ordered_json &list = params->at("issues");
    if (!list.is_array())
        return issues;
    for (const nlohmann::ordered_json &element : list) {
        // Caught per element, so one malformed entry doesn't cost the others.
        try {
            SongChordIssue issue = SongChordIssue::fromJson(element);
            if (issue.blocking())
                issues.append(std::move(issue));
        } catch (const std::exception &) {
            // An entry the client cannot read marks nothing.
        }
    }
    return issues;
}

RejectedChords rejectedChords(const QList<SongChordIssue> &blockingIssues,
                              const QList<EditorToken> &tokens)
{
    RejectedChords rejected;
    for (const SongChordIssue &issue : blockingIssues) {
        if (issue.field() == QStringLiteral("original_key")) {
            rejected.keyRejected = true;
            continue;
        }
        const std::optional<qint64> index = issue.tokenIndex();
        if (!index || *index < 0 || *index >= tokens.size())
            continue;
        const EditorToken &token = tokens[*index];
        const int start = int(token.offset);
        // The 2 stands for the brackets, which display leaves out: Am at offset 10 gives 10 to 14,
        // the end lying just past "]".
        rejected.ranges.append({start, start + int(token.display.size()) + 2});
    }
    return rejected;
}

} // namespace melodeck
