/*
 * Edits a duration in place as three two-digit segments and passes finished values to the
 * presentation notifier. Keys enter through handleKey and rewrite m_text; the notifier hears
 * nothing until commitTextOrReset or pickerClosed calls setDuration. A commit leaves m_duration
 * alone, which changes only through setDurationMs, and every reset of the text goes back to it.
 * m_segmentDraft holds the first typed digit of the active segment while it waits for the second.
 * While the picker guard is up, taps and focus changes neither start nor commit an edit.
 */
#include "features/presentation_cockpit/inspector/countdown_duration_field_state.h"

#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/lyrics_presentation/presentation_time_formats.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Pads or cuts to two characters: "7" becomes "07" and "123" becomes "12".
QString twoCharacters(const QString &part)
{
    return part.rightJustified(2, u'0').left(2);
}

// The number is written to `value` even when the check fails, and is 0 when the text is no
// integer, so callers must look at the result first.
bool readsAtMost(const QString &text, int limit, int *value = nullptr)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (value)
        *value = number;
    return ok && number >= 0 && number <= limit;
}

bool isValidSubHourSegment(const QString &text)
{
    return readsAtMost(text, 59);
}

bool isValidHours(const QString &hours, const QString &minutes, const QString &seconds)
{
    int value = 0;
    if (!readsAtMost(hours, 24, &value))
        return false;
    // 24 hours is the upper end of the range: 24:00:00 passes, 24:00:01 does not.
    return value < 24 || (minutes.toInt() == 0 && seconds.toInt() == 0);
}

} // namespace

CountdownDurationFieldState::CountdownDurationFieldState(QObject *parent) : QObject(parent) {}

QObject *CountdownDurationFieldState::notifier() const
{
    return m_notifier.data();
}

void CountdownDurationFieldState::setNotifier(QObject *notifier)
{
    // An object of another type casts to null, and setDuration then stores nothing.
    m_notifier = qobject_cast<LyricsPresentationNotifier *>(notifier);
    Q_EMIT inputsChanged();
}

void CountdownDurationFieldState::setSlideIndex(int index)
{
    if (index == m_slideIndex)
        return;
    m_slideIndex = index;
    // Another slide always shows its own duration.
    setText(formattedInput());
    Q_EMIT inputsChanged();
}

void CountdownDurationFieldState::setDurationMs(qint64 ms)
{
    if (Milliseconds(ms) == m_duration)
        return;
    m_duration = Milliseconds(ms);
    // A duration arriving during an edit is remembered but does not overwrite what is being typed;
    // it shows at the next reset.
    if (!m_inlineEditing)
        setText(formattedInput());
    Q_EMIT inputsChanged();
}

QString CountdownDurationFieldState::formattedInput() const
{
    return formatPresentationCountdownDuration(m_duration);
}

void CountdownDurationFieldState::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

void CountdownDurationFieldState::setEditing(bool editing)
{
    if (editing == m_inlineEditing)
        return;
    m_inlineEditing = editing;
    Q_EMIT editingChanged();
}

void CountdownDurationFieldState::tap()
{
    if (m_pickerGuard)
        return;
    beginInlineEditing();
    selectSegment(Hours);
}

void CountdownDurationFieldState::focusChanged(bool hasFocus)
{
    if (hasFocus) {
        // Focus that arrives while the picker button is held is handed straight back, before any
        // editing starts.
        if (m_pickerGuard) {
            Q_EMIT unfocusRequested();
            return;
        }
        beginInlineEditing();
        selectSegment(Hours);
        return;
    }
    // Here the picker button took the focus, so the typed text is dropped instead of stored.
    if (m_pickerGuard) {
        setEditing(false);
        setText(formattedInput());
        return;
    }
    // A click elsewhere commits like Enter, leaving the focus where it went.
    completeSegment();
    commitTextOrReset(false);
}

// A tap and the focus gain it causes may both come here. The second finds editing on and leaves
// the text alone, so it is not reset twice.
void CountdownDurationFieldState::beginInlineEditing()
{
    if (m_inlineEditing)
        return;
    setEditing(true);
    setText(formattedInput());
}

// Dropping the draft makes the next digit count as a first digit again. The text keeps what it
// already shows.
void CountdownDurationFieldState::selectSegment(Segment segment)
{
    m_segmentDraft.clear();
    selectSegmentKeepingDraft(segment);
}

// Emits even when the segment stays the same, so that the view can restore the selection after the
// text was replaced.
void CountdownDurationFieldState::selectSegmentKeepingDraft(Segment segment)
{
    m_activeSegment = segment;
    Q_EMIT selectionChanged();
}

bool CountdownDurationFieldState::handleKey(int key, const QString &text, bool isPress,
                                            bool autoRepeat)
{
    if (!m_inlineEditing)
        return false;
    // Releases and repeats are swallowed without effect, so a held digit is entered once.
    if (!isPress || autoRepeat)
        return true;
    switch (key) {
    case Qt::Key_Left:
        // Left stops at the hours and Right at the seconds; neither wraps around.
        selectSegment(m_activeSegment == Seconds ? Minutes : Hours);
        return true;
    case Qt::Key_Right:
        selectSegment(m_activeSegment == Hours ? Minutes : Seconds);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        // These keys move nothing, but they reselect the segment and drop a waiting first digit.
        selectSegment(m_activeSegment);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        completeSegmentAndMove();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        completeSegment();
        commitTextOrReset(true);
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        deleteSegment();
        return true;
    default:
        break;
    }
    // isDigit also accepts digits of other scripts, hence the ASCII limit. When the text gives no
    // usable digit, the key code may still name one.
    if (text.size() == 1 && text.at(0).isDigit() && text.at(0).unicode() < 128)
        applyDigit(text.at(0));
    else if (key >= Qt::Key_0 && key <= Qt::Key_9)
        applyDigit(QChar(u'0' + (key - Qt::Key_0)));
    return true;
}

CountdownDurationFieldState::Parts CountdownDurationFieldState::editableParts() const
{
    const QStringList parts = m_text.split(u':');
    if (parts.size() != 3)
        return {u"00"_s, u"00"_s, u"00"_s};
    return {twoCharacters(parts[0]), twoCharacters(parts[1]), twoCharacters(parts[2])};
}

void CountdownDurationFieldState::setEditableParts(const QString &hours, const QString &minutes,
                                                   const QString &seconds)
{
    setText(QStringList{twoCharacters(hours), twoCharacters(minutes), twoCharacters(seconds)}.join(
        u':'));
}

// In the minutes of 00:00:00, typing 1 shows 00:01:00 and keeps "1" as the draft; typing 5 then
// forms "15", shows 00:15:00 and moves on to the seconds.
void CountdownDurationFieldState::applyDigit(QChar digit)
{
    const Parts parts = editableParts();
    const QString d(digit);
    if (m_segmentDraft.isEmpty()) {
        // The first digit shows with a leading zero and waits for its second.
        m_segmentDraft = d;
        const QString shown = u"0"_s + d;
        if (m_activeSegment == Hours)
            setEditableParts(shown, parts.minutes, parts.seconds);
        else if (m_activeSegment == Minutes)
            setEditableParts(parts.hours, shown, parts.seconds);
        else
            setEditableParts(parts.hours, parts.minutes, shown);
        selectSegmentKeepingDraft(m_activeSegment);
        return;
    }
    const QString combined = m_segmentDraft + d;
    switch (m_activeSegment) {
    case Seconds:
        // A refused second digit changes nothing: after 7, a 5 would make 75, so the text stays at
        // 07 and the draft keeps waiting.
        if (!isValidSubHourSegment(combined))
            return;
        setEditableParts(parts.hours, parts.minutes, combined);
        // Seconds are the last segment, so the selection stays and the next digit starts the
        // segment over.
        selectSegment(Seconds);
        return;
    case Minutes:
        if (!isValidSubHourSegment(combined))
            return;
        setEditableParts(parts.hours, combined, parts.seconds);
        selectSegment(Seconds);
        return;
    case Hours:
        // Whether 24 is accepted depends on the other segments: it passes with 00:00 behind it and
        // is refused with 30:00.
        if (!isValidHours(combined, parts.minutes, parts.seconds))
            return;
        setEditableParts(combined, parts.minutes, parts.seconds);
        selectSegment(Minutes);
        return;
    }
}

// The first press clears the segment to 00, and a press on 00 steps one segment left. From
// 00:15:30 on the seconds, the presses give 00:15:00, then select the minutes, then give 00:00:00.
// The hours have nowhere further to go.
void CountdownDurationFieldState::deleteSegment()
{
    m_segmentDraft.clear();
    const Parts parts = editableParts();
    switch (m_activeSegment) {
    case Seconds:
        if (parts.seconds == u"00"_s) {
            selectSegment(Minutes);
            return;
        }
        setEditableParts(parts.hours, parts.minutes, u"00"_s);
        selectSegment(Seconds);
        return;
    case Minutes:
        if (parts.minutes == u"00"_s) {
            selectSegment(Hours);
            return;
        }
        setEditableParts(parts.hours, u"00"_s, parts.seconds);
        selectSegment(Minutes);
        return;
    case Hours:
        setEditableParts(u"00"_s, parts.minutes, parts.seconds);
        selectSegment(Hours);
        return;
    }
}

// applyDigit has normally written this digit with its zero already, so the text does not change;
// the lasting effect is that the draft ends.
void CountdownDurationFieldState::completeSegment()
{
    if (m_segmentDraft.size() == 1) {
        const Parts parts = editableParts();
        const QString shown = u"0"_s + m_segmentDraft;
        if (m_activeSegment == Hours)
            setEditableParts(shown, parts.minutes, parts.seconds);
        else if (m_activeSegment == Minutes)
            setEditableParts(parts.hours, shown, parts.seconds);
        else
            setEditableParts(parts.hours, parts.minutes, shown);
    }
    m_segmentDraft.clear();
}

void CountdownDurationFieldState::completeSegmentAndMove()
{
    completeSegment();
    selectSegment(m_activeSegment == Hours ? Minutes : Seconds);
}

// Text that does not parse goes back to the stored duration with the hours selected, and editing
// is left as it was. Text that parses is rewritten in the standard format, stored, and ends the
// edit.
bool CountdownDurationFieldState::commitTextOrReset(bool unfocusAfterCommit)
{
    const std::optional<Milliseconds> parsed = parsePresentationCountdownDuration(m_text);
    if (!parsed) {
        setText(formattedInput());
        selectSegment(Hours);
        return false;
    }
    setText(formatPresentationCountdownDuration(*parsed));
    setDuration(*parsed);
    setEditing(false);
    if (unfocusAfterCommit)
        Q_EMIT unfocusRequested();
    return true;
}

void CountdownDurationFieldState::acceptInline()
{
    if (!m_inlineEditing)
        return;
    completeSegment();
    commitTextOrReset(true);
}

void CountdownDurationFieldState::setDuration(Milliseconds duration)
{
    if (m_notifier)
        m_notifier->setCountdownCustomSlideDuration(m_slideIndex, duration);
}

void CountdownDurationFieldState::suppressInlineFocusForPickerButton()
{
    // Each press gets its own number. If a second press raises it from 1 to 2, a late release
    // carrying 1 no longer matches and is ignored.
    ++m_pickerGuardGeneration;
    // Must be set before unfocusRequested: the focus loss that follows then finds the guard up and
    // discards the text rather than committing it.
    m_pickerGuard = true;
    Q_EMIT unfocusRequested();
    if (m_inlineEditing) {
        // Set directly rather than through setEditing, because the signal at the end announces the
        // guard and the editing flag together.
        m_inlineEditing = false;
        setText(formattedInput());
    }
    Q_EMIT editingChanged();
}

void CountdownDurationFieldState::releasePickerGuard(int generation)
{
    // A late release never lowers a guard raised after it.
    if (generation != m_pickerGuardGeneration || !m_pickerGuard)
        return;
    m_pickerGuard = false;
    Q_EMIT editingChanged();
}

qint64 CountdownDurationFieldState::pickerInitialMs() const
{
    return parsePresentationCountdownDuration(m_text).value_or(m_duration).count();
}

void CountdownDurationFieldState::pickerClosed(qint64 chosenMs)
{
    // Zero is a real choice; only a negative value means the dialog was cancelled.
    if (chosenMs >= 0) {
        setText(formatPresentationCountdownDuration(Milliseconds(chosenMs)));
        setDuration(Milliseconds(chosenMs));
    } else {
        setText(formattedInput());
    }
    setEditing(false);
}

void CountdownDurationFieldState::endPickerDialog()
{
    // The new number also leaves releases still on their way without a match.
    ++m_pickerGuardGeneration;
    m_pickerGuard = false;
    Q_EMIT editingChanged();
}

} // namespace melodeck
