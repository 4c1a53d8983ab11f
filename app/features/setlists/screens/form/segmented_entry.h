#pragma once

#include "features/setlists/screens/form/segment_text.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QTime>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace melodeck {

// One field of the set-list form whose text the user never types freely: the performance day,
// the time of day or the reminder offset. While it is being edited its keys change the text one
// segment at a time (day, month and year; hours and minutes), and the value is taken when the
// entry is committed (Enter, the accept button, leaving a field typed into, or saving the form).
// Otherwise it shows its value in the interface locale's form. A time of day not chosen yet is
// entered from blanks ("--:--"), so the field never shows a time that would not be saved. A press
// on the field's picker button must not start entry there, so it suppresses the field until the
// frame after the button lets go.
class SegmentedEntry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The set-list form makes its entries")
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY stateChanged)
    Q_PROPERTY(bool suppressed READ suppressed NOTIFY stateChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY stateChanged)
    Q_PROPERTY(int activeSegment READ activeSegment NOTIFY stateChanged)
    Q_PROPERTY(bool pm READ pm NOTIFY stateChanged)
    Q_PROPERTY(bool twelveHour READ twelveHour NOTIFY stateChanged)
    Q_PROPERTY(int selectionStart READ selectionStart NOTIFY selectionRequested)
    Q_PROPERTY(int selectionEnd READ selectionEnd NOTIFY selectionRequested)
public:
    enum Kind { Date, Time, Reminder };
    Q_ENUM(Kind)
    // The 17:00 the time picker starts from, and whose PM time entry starts with, when no time
    // is chosen.
    static QTime defaultTime() { return QTime(17, 0); }

    explicit SegmentedEntry(Kind kind, QObject *parent = nullptr);

    Kind kind() const { return m_kind; }
    QString text() const { return m_text; }
    bool editing() const { return m_editing; }
    bool suppressed() const { return m_suppressed; }
    // The reminder field is off while the reminder is.
    bool enabled() const { return m_enabled; }
    int activeSegment() const { return m_segment; }
    bool pm() const { return m_pm; }
    bool twelveHour() const;
    int selectionStart() const { return m_selection.first; }
    int selectionEnd() const { return m_selection.second; }

    std::optional<QDate> date() const { return m_date; }
    // The date the field stands for: while it is being edited, the complete, valid date typed
    // into it; else the stored one.
    std::optional<QDate> dateShown() const;
    void setDate(std::optional<QDate> date);
    std::optional<QTime> time() const { return m_time; }
    void setTime(std::optional<QTime> time);
    int minutes() const { return m_minutes; }
    void setMinutes(int minutes);
    void setEnabled(bool enabled);
    // Where "today" comes from (the registry's clock).
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    // The field's focus and taps.
    Q_INVOKABLE void focusGained();
    Q_INVOKABLE void focusLost();
    Q_INVOKABLE void tapped();
    // A key event while the field has focus; true when the field must not see it.
    Q_INVOKABLE bool handleKey(int key, const QString &text, bool isPress, bool isAutoRepeat);
    // The accept button: completes the active segment, then commits.
    Q_INVOKABLE void accept();
    // The keyboard's done action: commits the text as it stands.
    Q_INVOKABLE void submit();
    // The form is saved while the field is being edited: takes what was typed, as leaving the
    // field does.
    void takeTyped();
    // The AM/PM button of 12-hour entry.
    Q_INVOKABLE void togglePeriod();
    // The picker button: pressed, let go (the returned generation ends the suppression with
    // endSuppression after the frame), and a picker shown from it that has closed.
    Q_INVOKABLE void pickerPressed();
    Q_INVOKABLE int pickerReleased() const { return m_generation; }
    Q_INVOKABLE void endSuppression(int generation);
    Q_INVOKABLE void pickerClosed();
    Q_INVOKABLE void clearSuppression();
    // Shows the stored value again in the current locale, unless the field is being edited.
    Q_INVOKABLE void syncCollapsedText();

Q_SIGNALS:
    void textChanged();
    void stateChanged();
    // Select selectionStart..selectionEnd after the frame, while the field still has focus.
    void selectionRequested();
    void focusReleaseRequested();
    void focusRequested();
    // A value was taken by a commit.
    void committed();

private:
    SegmentText::DateLayout dateLayout() const;
    QString displayText() const;
    QString editableStoredText() const;
    void setText(const QString &text);
    void beginEditing();
    void endEditing();
    void selectSegment(int segment, bool clearDraft = true);
    int segmentCount() const { return m_kind == Date ? 3 : 2; }
    QString segmentTextAt(int segment) const;
    void writeSegment(int segment, const QString &value);
    void applyDigit(int digit);
    void applyDateDigit(int digit);
    void applyTimeDigit(int digit);
    void completeSegment();
    void completeSegmentAndMove();
    void deleteSegment();
    void commit();
    // Stores the value the text stands for; false when it stands for none.
    bool takeText();
    // Takes what was typed, completing the segment typed into; false when nothing was typed or
    // it stands for no value.
    bool takeTypedText();
    std::optional<QDate> dateOfText() const;
    // What an emptied segment reads: the blanks of a time not chosen yet, else zeros.
    QString emptySegment() const;
    bool isValidDateCandidate(int segment, int value) const;
    void reset();

    Kind m_kind;
    QString m_text;
    bool m_editing = false;
    // A key changed the text since editing began.
    bool m_typed = false;
    bool m_suppressed = false;
    int m_generation = 0;
    bool m_enabled = true;
    QString m_draft;
    int m_segment = 0;
    bool m_pm = false;
    std::pair<int, int> m_selection{0, 0};
    std::optional<QDate> m_date;
    std::optional<QTime> m_time;
    int m_minutes = 60;
    std::function<QDate()> m_today;
};

} // namespace melodeck
