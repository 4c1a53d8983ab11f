#pragma once

#include <QString>

#include <optional>

namespace melodeck {

// Moves a singer's tone such as "C#3" (a note and an octave) by semitones.
class ToneRangeTransposer
{
public:
    static std::optional<QString> transpose(const std::optional<QString> &tone, int steps,
                                            std::optional<bool> preferFlats);
};

} // namespace melodeck
