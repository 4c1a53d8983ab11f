/*
 * Runs two timers from one call per edit: one applies a text that is long enough, the other hints
 * at one that is too short. textChanged stops both before it decides, so at most one is pending.
 */
#include "features/library/library_search_timing.h"

namespace melodeck {

namespace {

constexpr Milliseconds kApplyDelay{400};
constexpr Milliseconds kHintDelay{2000};

} // namespace

LibrarySearchTiming::LibrarySearchTiming(Clock &clock, Actions actions)
    : m_actions(std::move(actions)), m_debounce(clock), m_hint(clock)
{
}

void LibrarySearchTiming::cancel()
{
    m_debounce.stop();
    m_hint.stop();
}

void LibrarySearchTiming::textChanged(const QString &text, bool hadApplied)
{
    cancel();
    const QString trimmed = text.trimmed();
    if (trimmed.size() >= minimumLength) {
        m_debounce.start(kApplyDelay, [this, trimmed] { m_actions.apply(trimmed); });
        return;
    }
    if (hadApplied)
        m_actions.clearApplied();
    if (trimmed.isEmpty())
        return;
    m_hint.start(kHintDelay, [this] {
        // Measured again when the timer fires, because the text may have changed without a call to
        // textChanged.
        const qsizetype length = m_actions.currentText().trimmed().size();
        if (length >= 1 && length < minimumLength)
            m_actions.showHint();
    });
}

} // namespace melodeck
