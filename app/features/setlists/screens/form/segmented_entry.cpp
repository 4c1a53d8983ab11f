/*
 * Keeps two things apart: the stored value and the text on show. Focus or a tap starts an edit,
 * which replaces the collapsed text with an editable one; keys then go through handleKey, which
 * rewrites one segment of that text at a time. The stored value changes during an edit only when
 * takeText can read the text, and endEditing then shows the stored value again. A draft holds the
 * first digit typed into a segment, so an empty draft means that the next digit starts the segment
 * over. Edits are closed before focus is released, so the focus loss that follows finds nothing
 * left to take.
 */
#include "features/setlists/screens/form/segmented_entry.h"

#include "components/picker_metrics.h"
#include "core/date_formatting.h"
#include "features/setlists/screens/form/segment_text.h"
#include "localization/language_switch.h"
#include "localization/translator.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The date's parts as written, first to last; which is the day, the month or the year is the
// language's order.
constexpr int lastDateSegment = 2;
// Unscoped so that the names serve directly as segment indexes, for the time and the reminder
// alike.
enum TimeSegment { hour = 0, minute = 1 };

// The typed character comes first, so a decimal digit of another script counts by its value; the
// key code serves when the text is not a single digit.
std::optional<int> digitOf(int key, const QString &text)
{
    if (text.size() == 1 && text.at(0).isDigit())
        return text.at(0).digitValue();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    return std::nullopt;
}

// "7" becomes "07"; two digits pass unchanged.
QString pad2(const QString &text)
{
    return text.rightJustified(2, u'0').left(2);
}

} // namespace

SegmentedEntry::SegmentedEntry(Kind kind, QObject *parent)
    : QObject(parent), m_kind(kind), m_today([] { return QDate::currentDate(); })
{
    // No time is stored yet, so this follows the 17:00 default and starts as PM.
    m_pm = defaultTime().hour() > 11;
    onLanguageSwitch(this, &SegmentedEntry::syncCollapsedText);
    m_text = displayText();
}

SegmentText::DateLayout SegmentedEntry::dateLayout() const
{
    return SegmentText::DateLayout::forLocale(Translator::instance().intlLocaleName());
}

// Dates and reminders answer false whatever the locale, so their hours never fall under the 1 to
// 12 rule.
bool SegmentedEntry::twelveHour() const
{
    return m_kind == Time && !PickerMetrics().uses24Hour(Translator::instance().intlLocaleName());
}

QString SegmentedEntry::displayText() const
{
    const QString locale = Translator::instance().intlLocaleName();
    switch (m_kind) {
    case Date:
        return m_date ? toFormattedShortDate(QDateTime(*m_date, QTime(0, 0), Qt::LocalTime), locale)
                      : QString();
    case Time:
        return m_time ? toFormattedTimeOfDay(*m_time, locale) : QString();
    case Reminder:
        return SegmentText::reminderLabel(m_minutes);
    }
    return {};
}

// The text an edit starts from. An unset date starts from today, so Enter on it untouched stores
// today, while merely leaving the field does not; an unset time starts from blanks, which takeText
// cannot read.
QString SegmentedEntry::editableStoredText() const
{
    switch (m_kind) {
    case Date:
        return SegmentText::editableDate(m_date.value_or(m_today()), dateLayout());
    case Time:
        return m_time ? SegmentText::editableTime(*m_time, !twelveHour())
                      : SegmentText::blankTime();
    case Reminder:
        return SegmentText::editableReminder(m_minutes);
    }
    return {};
}

// Must match how each kind writes an empty segment, because deleteSegment compares the text with
// it to tell whether there is still something to clear.
QString SegmentedEntry::emptySegment() const
{
    if (m_kind == Reminder && m_segment == hour)
        return u"0"_s;
    return m_kind == Time && !m_time ? SegmentText::blankSegment() : u"00"_s;
}

void SegmentedEntry::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

void SegmentedEntry::syncCollapsedText()
{
    if (!m_editing)
        setText(displayText());
}

void SegmentedEntry::setDate(std::optional<QDate> date)
{
    m_date = date;
    syncCollapsedText();
}

void SegmentedEntry::setTime(std::optional<QTime> time)
{
    m_time = time;
    // Noon counts as PM and 00:30 as AM. During an edit the half of the day belongs to the user,
    // so a new stored time leaves it alone.
    if (!m_editing)
        m_pm = m_time.value_or(defaultTime()).hour() > 11;
    syncCollapsedText();
    Q_EMIT stateChanged();
}

void SegmentedEntry::setMinutes(int minutes)
{
    m_minutes = minutes;
    syncCollapsedText();
}

void SegmentedEntry::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    // Turning the field off drops what was typed: the edit ends without takeText.
    if (!enabled && m_editing) {
        endEditing();
        Q_EMIT focusReleaseRequested();
    }
    Q_EMIT stateChanged();
}

void SegmentedEntry::beginEditing()
{
    // A second tap during an edit must not replace the text already typed.
    if (m_editing || (m_kind == Reminder && !m_enabled))
        return;
    m_editing = true;
    m_typed = false;
    // Starts again from the stored time, so a period toggled in an edit that was dropped does not
    // carry over.
    if (m_kind == Time)
        m_pm = m_time.value_or(defaultTime()).hour() > 11;
    m_draft.clear();
    setText(editableStoredText());
    Q_EMIT stateChanged();
}

// Shows the stored value, so a caller that wants to keep the typed text must run takeText first;
// otherwise that text is lost.
void SegmentedEntry::endEditing()
{
    m_editing = false;
    m_draft.clear();
    setText(displayText());
    Q_EMIT stateChanged();
}

// The range is worked out from the current text, so writeSegment has to come before this. Pass
// false for clearDraft after a first digit, or the second digit would start the segment over
// instead of extending it.
void SegmentedEntry::selectSegment(int segment, bool clearDraft)
{
    m_segment = segment;
    if (clearDraft)
        m_draft.clear();
    const SegmentText::Range range = m_kind == Date ? SegmentText::dateSegment(m_text, segment)
                                                    : SegmentText::timeSegment(m_text, segment);
    m_selection = {range.start, range.end};
    Q_EMIT stateChanged();
    Q_EMIT selectionRequested();
}

void SegmentedEntry::focusGained()
{
    // Focus that arrives while the picker button holds the field is handed back without starting
    // an edit.
    if (m_suppressed || (m_kind == Reminder && !m_enabled)) {
        Q_EMIT focusReleaseRequested();
        return;
    }
    beginEditing();
    selectSegment(0);
}

void SegmentedEntry::focusLost()
{
    if (!m_editing)
        return;
    // Leaving a field the user typed into takes what it holds, as Enter does; a field only
    // passed through keeps its value, and what cannot be taken is dropped.
    if (!takeTypedText())
        endEditing();
}

// Unlike focusLost, text that cannot be taken leaves the edit open here.
void SegmentedEntry::takeTyped()
{
    if (m_editing && takeTypedText())
        Q_EMIT focusReleaseRequested();
}

bool SegmentedEntry::takeTypedText()
{
    if (!m_typed)
        return false;
    // Completing comes first so that takeText reads the finished segment. The edit is closed
    // before committed is sent, so listeners find the new value and the collapsed text.
    completeSegment();
    if (!takeText())
        return false;
    endEditing();
    Q_EMIT committed();
    return true;
}

void SegmentedEntry::tapped()
{
    if (m_suppressed || (m_kind == Reminder && !m_enabled))
        return;
    beginEditing();
    selectSegment(0);
}

bool SegmentedEntry::handleKey(int key, const QString &text, bool isPress, bool isAutoRepeat)
{
    if (!m_editing)
        return false;
    // Releases and repeats are swallowed too, so holding a digit enters it once and the field
    // itself never handles the key.
    if (!isPress || isAutoRepeat)
        return true;
    const int last = segmentCount() - 1;
    switch (key) {
    case Qt::Key_Left:
        selectSegment(m_kind == Date ? std::max(0, m_segment - 1) : int(hour));
        break;
    case Qt::Key_Right:
        selectSegment(m_kind == Date ? std::min(last, m_segment + 1) : int(minute));
        break;
    // Selecting the same segment again keeps the selection on it and drops a half-typed digit.
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        selectSegment(m_segment);
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        completeSegmentAndMove();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        deleteSegment();
        break;
    default:
        if (const std::optional<int> digit = digitOf(key, text))
            applyDigit(*digit);
        break;
    }
    return true;
}

QString SegmentedEntry::segmentTextAt(int segment) const
{
    if (m_kind == Date)
        return SegmentText::dateParts(m_text).at(segment);
    const QStringList parts =
        m_kind == Time ? SegmentText::timeParts(m_text) : SegmentText::reminderParts(m_text);
    return parts.at(segment);
}

// Splits the text, replaces one part and joins it again. Date parts are in written order, so the
// segment number is their index in each language.
void SegmentedEntry::writeSegment(int segment, const QString &value)
{
    if (m_kind == Date) {
        QStringList parts = SegmentText::dateParts(m_text);
        parts[segment] = value;
        setText(SegmentText::joinDate(parts, dateLayout()));
        return;
    }
    QStringList parts =
        m_kind == Time ? SegmentText::timeParts(m_text) : SegmentText::reminderParts(m_text);
    parts[segment] = value;
    setText(m_kind == Time ? SegmentText::joinTime(parts.at(0), parts.at(1))
                           : SegmentText::joinReminder(parts.at(0), parts.at(1)));
}

// Looks up which field the segment holds: in "12/28/26" segment 0 is the month, so 13 fails there
// but passes in segment 1. The day is checked only against 31; dateOfText fits it to the month.
bool SegmentedEntry::isValidDateCandidate(int segment, int value) const
{
    switch (dateLayout().order.at(segment)) {
    case SegmentText::DateLayout::Day:
        return value >= 1 && value <= 31;
    case SegmentText::DateLayout::Month:
        return value >= 1 && value <= 12;
    case SegmentText::DateLayout::Year:
        return value >= 0 && value <= 99;
    }
    return false;
}

void SegmentedEntry::applyDigit(int digit)
{
    m_typed = true;
    if (m_kind == Date)
        applyDateDigit(digit);
    else
        applyTimeDigit(digit);
}

// The first digit replaces the segment, the second completes it and moves on. For a day, "2" then
// "8" gives "28"; "3" then "5" is ignored and the draft stays "3", waiting for a digit that fits.
// After the last segment the selection stays there, and a further digit starts it over.
void SegmentedEntry::applyDateDigit(int digit)
{
    const QString d = QString::number(digit);
    if (m_draft.isEmpty()) {
        // Set before the text changes, because dateShown relies on a filled draft to ignore a
        // half-typed date when textChanged is handled.
        m_draft = d;
        writeSegment(m_segment, d);
        selectSegment(m_segment, false);
        return;
    }
    const QString candidate = m_draft + d;
    if (!isValidDateCandidate(m_segment, candidate.toInt()))
        return;
    writeSegment(m_segment, pad2(candidate));
    selectSegment(std::min(m_segment + 1, lastDateSegment));
}

// Works like applyDateDigit, but a first minute digit is written at once as "05", so minutes are
// complete after one digit. A second digit replaces that text through the draft: "5" then "9"
// gives "59".
void SegmentedEntry::applyTimeDigit(int digit)
{
    const QString d = QString::number(digit);
    if (m_draft.isEmpty()) {
        m_draft = d;
        writeSegment(m_segment, m_segment == minute ? u"0"_s + d : d);
        selectSegment(m_segment, false);
        return;
    }
    const QString candidate = m_draft + d;
    const int value = candidate.toInt();
    if (m_segment == hour) {
        // On a 12-hour clock "1" then "3" is refused and "0" then "7" gives "07"; a 24-hour clock
        // takes up to 23 and a reminder up to 99 hours.
        const bool valid = m_kind == Reminder ? value <= 99
                           : twelveHour()     ? value >= 1 && value <= 12
                                              : value <= 23;
        if (!valid)
            return;
        writeSegment(hour, m_kind == Reminder ? candidate : pad2(candidate));
        selectSegment(minute);
        return;
    }
    if (value > 59)
        return;
    writeSegment(minute, m_kind == Reminder ? SegmentText::snappedReminderMinuteText(candidate)
                                            : candidate);
    selectSegment(minute);
}

// Finishes a segment left after one digit: "7" becomes "07" for a date part or an hour, while
// reminder hours stay unpadded. A time's minutes need nothing, since applyTimeDigit padded them.
// Reminder minutes are snapped even without a draft, so a lone 7 becomes 5.
void SegmentedEntry::completeSegment()
{
    if (m_draft.size() == 1) {
        if (m_kind == Date)
            writeSegment(m_segment, pad2(m_draft));
        else if (m_segment == hour)
            writeSegment(hour, m_kind == Reminder ? m_draft : pad2(m_draft));
    }
    if (m_kind == Reminder && m_segment == minute)
        writeSegment(minute, SegmentText::snappedReminderMinuteText(segmentTextAt(minute)));
    m_draft.clear();
}

void SegmentedEntry::completeSegmentAndMove()
{
    completeSegment();
    selectSegment(m_kind == Date ? std::min(m_segment + 1, lastDateSegment) : int(minute));
}

// The first press empties the segment, the next one steps back. With a stored time, minutes "30"
// become "00", and another press selects the hour. The hour has nothing before it, so it is always
// just emptied.
void SegmentedEntry::deleteSegment()
{
    m_typed = true;
    const QString zero = emptySegment();
    // The draft matters when "0" was typed into the minutes: the text already reads "00", yet the
    // press must clear that digit before any step back.
    const bool keepsSegment = (m_kind != Date && m_segment == hour) ||
                              segmentTextAt(m_segment) != zero || !m_draft.isEmpty();
    if (keepsSegment) {
        writeSegment(m_segment, zero);
        selectSegment(m_segment);
        return;
    }
    selectSegment(m_kind == Date ? std::max(0, m_segment - 1) : int(hour));
}

void SegmentedEntry::accept()
{
    if (!m_editing)
        return;
    completeSegment();
    commit();
}

void SegmentedEntry::submit()
{
    if (m_editing)
        commit();
}

// Does not ask whether anything was typed. Text that stands for no value puts the stored one back
// and keeps the edit open, so the user can try again.
void SegmentedEntry::commit()
{
    if (!takeText()) {
        reset();
        return;
    }
    endEditing();
    Q_EMIT committed();
    Q_EMIT focusReleaseRequested();
}

// Finds each field by its place in the language's order, which must therefore name all three.
// Two-digit years fall in 2000 to 2099.
std::optional<QDate> SegmentedEntry::dateOfText() const
{
    const QStringList parts = SegmentText::dateParts(m_text);
    const SegmentText::DateLayout layout = dateLayout();
    const auto value = [&](SegmentText::DateLayout::Field field) {
        return parts
            .at(int(std::find(layout.order.cbegin(), layout.order.cend(), field) -
                    layout.order.cbegin()))
            .toInt();
    };
    const int day = value(SegmentText::DateLayout::Day);
    const int month = value(SegmentText::DateLayout::Month);
    const int yearNumber = 2000 + value(SegmentText::DateLayout::Year);
    // Has to come before the month's length is asked for, since an invalid date has no days and
    // would clamp the day to 0.
    if (month < 1 || month > 12 || day < 1)
        return std::nullopt;
    // A day past the month's end moves back to its last: 31 February 2026 becomes the 28th.
    const int length = QDate(yearNumber, month, 1).daysInMonth();
    return QDate(yearNumber, month, std::min(day, length));
}

std::optional<QDate> SegmentedEntry::dateShown() const
{
    // A segment with one digit typed is not complete yet: the next digit may change it.
    if (m_kind == Date && m_editing && m_typed && m_draft.isEmpty()) {
        // A day or month emptied to "00" makes no date, so the stored one is shown.
        if (const std::optional<QDate> typed = dateOfText())
            return typed;
    }
    return m_date;
}

// Writes the stored value only on success. Blanks do not match the digits of the pattern, so
// "--:--" is refused, while "07:--" is read as 07:00.
bool SegmentedEntry::takeText()
{
    static const QRegularExpression pattern(u"^\\s*(\\d{1,2}):(\\d{1,2})\\s*\\z"_s);
    bool taken = false;
    // Minutes left blank after the hour was typed are on the hour.
    QString text = m_text;
    if (m_kind == Time) {
        const QStringList parts = SegmentText::timeParts(m_text);
        if (parts.at(1) == SegmentText::blankSegment())
            text = SegmentText::joinTime(parts.at(0), u"00"_s);
    }
    if (m_kind == Date) {
        if (const std::optional<QDate> date = dateOfText()) {
            m_date = date;
            taken = true;
        }
    } else if (const QRegularExpressionMatch match = pattern.match(text); match.hasMatch()) {
        const int h = match.captured(1).toInt();
        const int m = match.captured(2).toInt();
        if (m_kind == Time) {
            const bool valid = m <= 59 && (twelveHour() ? h >= 1 && h <= 12 : h <= 23);
            if (valid) {
                // Taking the hour modulo 12 puts 12 AM at 0 and 12 PM at 12; 5 PM becomes 17.
                m_time = QTime(twelveHour() ? h % 12 + (m_pm ? 12 : 0) : h, m);
                taken = true;
            }
        } else {
            // "1:58" gives 60 + 55 = 115 minutes. "0:02" snaps to 0 and is refused, as a reminder
            // needs a positive offset. The typed minutes are checked as well, because snapping
            // would turn 75 into 55.
            const int total = h * 60 + SegmentText::snapReminderMinutes(m);
            if (m <= 59 && total > 0) {
                m_minutes = total;
                taken = true;
            }
        }
    }
    return taken;
}

// Clears the typed mark, so leaving the field afterwards keeps the stored value.
void SegmentedEntry::reset()
{
    m_typed = false;
    setText(editableStoredText());
    selectSegment(0);
}

void SegmentedEntry::togglePeriod()
{
    if (m_kind != Time)
        return;
    // Must come before the flip: beginEditing sets the period from the stored time and clears the
    // typed mark.
    if (!m_editing)
        beginEditing();
    m_pm = !m_pm;
    m_typed = true;
    Q_EMIT focusRequested();
    // Keeps the draft, so a half-typed hour can still get its second digit.
    selectSegment(m_segment, false);
}

void SegmentedEntry::pickerPressed()
{
    // Makes an endSuppression still pending from an earlier release stale: a press gives 1, its
    // release hands out 1, a second press gives 2, and endSuppression(1) then does nothing.
    ++m_generation;
    m_suppressed = true;
    if (m_editing)
        endEditing();
    Q_EMIT focusReleaseRequested();
    Q_EMIT stateChanged();
}

void SegmentedEntry::endSuppression(int generation)
{
    // A later press keeps its own suppression.
    if (generation != m_generation || !m_suppressed)
        return;
    m_suppressed = false;
    Q_EMIT stateChanged();
}

void SegmentedEntry::pickerClosed()
{
    if (m_editing)
        endEditing();
    syncCollapsedText();
}

void SegmentedEntry::clearSuppression()
{
    // Counts on as well, so a pending endSuppression finds an outdated number.
    ++m_generation;
    m_suppressed = false;
    Q_EMIT stateChanged();
}

} // namespace melodeck
