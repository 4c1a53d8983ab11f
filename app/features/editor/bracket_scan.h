#pragma once

#include <QStringView>

#include <optional>

namespace melodeck {

// A bracket token of the lyrics: `start` at its "[", `end` just after its "]".
struct ActiveChordRange
{
    int start = 0;
    int end = 0;
    bool operator==(const ActiveChordRange &other) const = default;
};

// The "[" the cursor follows without a "]" in between, across lines; -1 when none.
int findOpenBracketBeforeCursor(QStringView text, int cursor);
// The "]" at or after the cursor before any "["; -1 when none.
int findCloseBracketAfterCursor(QStringView text, int cursor);
// The bracket at the cursor stands alone on the cursor's line (its content not examined).
bool canSuggestSectionsInline(QStringView text, int cursor);
// The bracket token around the cursor; with `requireContent` an empty pair gives none.
std::optional<ActiveChordRange> bracketRangeAtCursor(QStringView text, int cursor,
                                                     bool requireContent);

} // namespace melodeck
