/*
 * Exposes a two-sided tone range to QML. The letter, accidental and octave properties describe the
 * side chosen by editingHigh, and the choose methods write to that same side, so one set of
 * controls serves both tones. Input properties announce inputsChanged, which leads to a rebuild;
 * all derived properties share changed. Indexes passed in from QML refer to the lists as they
 * stand at the time of the call.
 */
#pragma once

#include "features/chords/pickers/catalog_bound_object.h"
#include "features/chords/pickers/song_range_choice.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The tone range picker: a low and a high tone, edited one side at a time, read once
// from the range texts when the catalogue is first there. `status` is "loading",
// "unavailable" or "ready".
class SongRangePickerModel : public CatalogBoundObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lowText MEMBER m_lowText NOTIFY inputsChanged)
    Q_PROPERTY(QString highText MEMBER m_highText NOTIFY inputsChanged)
    Q_PROPERTY(QString notationSystem MEMBER m_system NOTIFY inputsChanged)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QStringList noteLabels READ noteLabels NOTIFY changed)
    Q_PROPERTY(bool editingHigh READ editingHigh WRITE setEditingHigh NOTIFY changed)
    Q_PROPERTY(QString lowDisplay READ lowDisplay NOTIFY changed)
    Q_PROPERTY(QString highDisplay READ highDisplay NOTIFY changed)
    Q_PROPERTY(int letterIndex READ letterIndex NOTIFY changed)
    Q_PROPERTY(int accidental READ accidental NOTIFY changed)
    Q_PROPERTY(QStringList octaveLabels READ octaveLabels NOTIFY changed)
    Q_PROPERTY(int octaveIndex READ octaveIndex NOTIFY changed)
    Q_PROPERTY(bool valid READ valid NOTIFY changed)
    Q_PROPERTY(QString low READ low NOTIFY changed)
    Q_PROPERTY(QString high READ high NOTIFY changed)
public:
    explicit SongRangePickerModel(QObject *parent = nullptr);

    QString status() const { return m_status; }
    QStringList noteLabels() const { return m_labels; }
    bool editingHigh() const { return m_choice.editingHigh; }
    void setEditingHigh(bool high);
    QString lowDisplay() const { return display(m_choice.low); }
    QString highDisplay() const { return display(m_choice.high); }
    // Gives -1 while m_naturals is empty, that is, before the first ready rebuild.
    int letterIndex() const { return int(m_naturals.indexOf(m_choice.active().letter)); }
    int accidental() const { return m_choice.active().accidental; }
    QStringList octaveLabels() const;
    int octaveIndex() const
    {
        // Always finds an entry, because octaveChoices() adds the active octave when it lies
        // outside 1 to 7.
        return int(m_choice.octaveChoices().indexOf(m_choice.active().octave));
    }
    // False without a catalogue, since pitches cannot be compared then. The status is not
    // consulted, so an unknown notation alone does not make a range invalid.
    bool valid() const { return catalog() && m_choice.isValid(*catalog()); }
    QString low() const { return m_choice.low.value(); }
    QString high() const { return m_choice.high.value(); }

    Q_INVOKABLE void chooseLetter(int index);
    Q_INVOKABLE void chooseAccidental(int accidental);
    Q_INVOKABLE void chooseOctave(int index);

Q_SIGNALS:
    void inputsChanged();
    void changed();

protected:
    void rebuild() override;

private:
    QString display(const RangeTone &tone) const;

    // Both texts are copied into m_choice once; writing them later runs rebuild() again but leaves
    // the chosen tones alone.
    QString m_lowText;
    QString m_highText;
    QString m_system = QStringLiteral("standard");
    QString m_status = QStringLiteral("loading");
    // letterIndex() and chooseLetter() count positions in this list; m_labels is made from it for
    // display, so the two must be refreshed together.
    QStringList m_naturals;
    QStringList m_labels;
    SongRangeChoice m_choice;
    // Set after the range texts have been read, so that a new catalogue or notation does not
    // overwrite the user's choice.
    bool m_read = false;
};

} // namespace melodeck
