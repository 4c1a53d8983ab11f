#pragma once

#include "async/clock.h"

#include <QString>

#include <optional>

namespace melodeck {

// Whole seconds of a duration clamped to 0..86400.
qint64 clampedCountdownSeconds(Milliseconds duration);
// HH:MM:SS of the whole seconds clamped to 0..24 h; MM:SS while the hours are 0 and hidden.
QString formatCountdown(Milliseconds duration, bool hideHoursWhenZero);
// A countdown duration as HH:MM:SS of its whole seconds clamped to 0..24 h.
QString formatPresentationCountdownDuration(Milliseconds duration);
// "H:MM:SS" or "HH:MM:SS" (blanks around allowed), at most 24:00:00; none for anything else.
std::optional<Milliseconds> parsePresentationCountdownDuration(const QString &text);
// A video position: m:ss under an hour, h:mm:ss from an hour; a negative one as 0:00.
QString formatPresentationVideoTime(Milliseconds position);

} // namespace melodeck
