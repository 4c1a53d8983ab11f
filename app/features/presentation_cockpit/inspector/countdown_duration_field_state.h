#pragma once

#include "async/clock.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

class LyricsPresentationNotifier;

// The countdown duration field of the inspector: "HH:MM:SS" typed segment by segment (two
// digits fill a segment and move on, a digit that cannot start a valid value waits), committed
// on Enter, the check button or a focus loss, and stored on the countdown slide through the
// presentation. The view hands it key presses by logical key and shows its text, selection and
// suffix; a pointer on the picker button keeps the field from starting to edit.
class CountdownDurationFieldState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *notifier READ notifier WRITE setNotifier NOTIFY inputsChanged)
    Q_PROPERTY(int slideIndex READ slideIndex WRITE setSlideIndex NOTIFY inputsChanged)
    Q_PROPERTY(qint64 durationMs READ durationMs WRITE setDurationMs NOTIFY inputsChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool inlineEditing READ inlineEditing NOTIFY editingChanged)
    Q_PROPERTY(int activeSegment READ activeSegment NOTIFY selectionChanged)
    Q_PROPERTY(int selectionStart READ selectionStart NOTIFY selectionChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd NOTIFY selectionChanged)
    Q_PROPERTY(bool pickerGuard READ pickerGuard NOTIFY editingChanged)
public:
    enum Segment { Hours, Minutes, Seconds };
    Q_ENUM(Segment)

    explicit CountdownDurationFieldState(QObject *parent = nullptr);

    QObject *notifier() const;
    void setNotifier(QObject *notifier);
    int slideIndex() const { return m_slideIndex; }
    void setSlideIndex(int index);
    qint64 durationMs() const { return m_duration.count(); }
    void setDurationMs(qint64 ms);

    QString text() const { return m_text; }
    bool inlineEditing() const { return m_inlineEditing; }
    int activeSegment() const { return m_activeSegment; }
    int selectionStart() const { return m_activeSegment * 3; }
    int selectionEnd() const { return m_activeSegment * 3 + 2; }
    bool pickerGuard() const { return m_pickerGuard; }

    // A tap on the field, and its focus coming or going.
    Q_INVOKABLE void tap();
    Q_INVOKABLE void focusChanged(bool hasFocus);
    // A key event while the field has the focus: true when the field took it (every key while
    // editing; none otherwise). `text` is the event's character, `autoRepeat` a held key.
    Q_INVOKABLE bool handleKey(int key, const QString &text, bool isPress, bool autoRepeat);
    // The check button, and the keyboard's done action.
    Q_INVOKABLE void acceptInline();
    Q_INVOKABLE bool commitTextOrReset(bool unfocusAfterCommit = true);

    // The picker button: pressed, released (the view lowers the guard after the next frame
    // with the generation it got), and the dialog's way.
    Q_INVOKABLE void suppressInlineFocusForPickerButton();
    Q_INVOKABLE int pickerGuardGeneration() const { return m_pickerGuardGeneration; }
    Q_INVOKABLE void releasePickerGuard(int generation);
    // The dialog opens at the shown duration (the slide's when the text does not read).
    Q_INVOKABLE qint64 pickerInitialMs() const;
    // The dialog closed: with a duration (ms) or with nothing (a negative value).
    Q_INVOKABLE void pickerClosed(qint64 chosenMs);
    // The frame after the dialog closed: the guard goes, whatever release came meanwhile.
    Q_INVOKABLE void endPickerDialog();

Q_SIGNALS:
    void inputsChanged();
    void textChanged();
    void editingChanged();
    void selectionChanged();
    // The view drops the field's focus.
    void unfocusRequested();

private:
    struct Parts
    {
        QString hours, minutes, seconds;
    };
    Parts editableParts() const;
    void setEditableParts(const QString &hours, const QString &minutes, const QString &seconds);
    void setText(const QString &text);
    void setEditing(bool editing);
    void beginInlineEditing();
    void selectSegment(Segment segment);
    void selectSegmentKeepingDraft(Segment segment);
    void applyDigit(QChar digit);
    void deleteSegment();
    void completeSegment();
    void completeSegmentAndMove();
    void setDuration(Milliseconds duration);
    QString formattedInput() const;

    QPointer<LyricsPresentationNotifier> m_notifier;
    int m_slideIndex = -1;
    Milliseconds m_duration{0};
    QString m_text = QStringLiteral("00:00:00");
    bool m_inlineEditing = false;
    bool m_pickerGuard = false;
    int m_pickerGuardGeneration = 0;
    Segment m_activeSegment = Hours;
    QString m_segmentDraft;
};

} // namespace melodeck
