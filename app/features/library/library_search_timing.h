#pragma once

#include "async/clock_timer.h"

#include <QString>

#include <functional>

namespace melodeck {

// When a library search applies: 3 or more trimmed characters 400 ms after the last
// keystroke; fewer clear an applied search at once and, when not blank, show the
// minimum-length hint 2 s later if the text is then still 1 or 2 characters long.
class LibrarySearchTiming
{
public:
    struct Actions
    {
        std::function<void(const QString &trimmed)> apply;
        std::function<void()> clearApplied;
        std::function<void()> showHint;
        // The text as typed now.
        std::function<QString()> currentText;
    };

    static constexpr int minimumLength = 3;

    LibrarySearchTiming(Clock &clock, Actions actions);

    // After the typed text was stored; `hadApplied`: a search was applied before.
    void textChanged(const QString &text, bool hadApplied);
    void cancel();

private:
    Actions m_actions;
    ClockTimer m_debounce;
    ClockTimer m_hint;
};

} // namespace melodeck
