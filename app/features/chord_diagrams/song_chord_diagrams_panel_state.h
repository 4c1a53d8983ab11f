/*
 * Exposes one chord of the song to QML as a ready-to-draw detail panel. QML sets the requested
 * chord and calls the step methods; the results are plain cached fields that rebuild fills, so the
 * getters do no chord work. The detail string tells the view which of the diagram values is
 * meaningful. Remembered picks, the request and the help flag persist across rebuilds, while the
 * result fields are derived anew.
 */
#pragma once

#include "features/chord_diagrams/chord_diagram_host.h"
#include "features/chords/chord_formula.h"

#include <QHash>

namespace melodeck {

// The chord detail panel: one chord of the song (the tapped one, else the first) as a
// guitar or piano diagram, with its readings, voicings and help.
class SongChordDiagramsPanelState : public ChordDiagramHost
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QVariant requestedChord READ requestedChord WRITE setRequestedChord NOTIFY inputsChanged)
    Q_PROPERTY(int requestNumber READ requestNumber WRITE setRequestNumber NOTIFY inputsChanged)

    Q_PROPERTY(bool hasChord READ hasChord NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool showsReadings READ showsReadings NOTIFY changed)
    Q_PROPERTY(QString readingLabel READ readingLabel NOTIFY changed)
    Q_PROPERTY(bool canPreviousReading READ canPreviousReading NOTIFY changed)
    Q_PROPERTY(bool canNextReading READ canNextReading NOTIFY changed)
    Q_PROPERTY(QString noteNames READ noteNames NOTIFY changed)
    // "", "loading", "error", "arpeggio" or "voicing" (guitar); "piano".
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(QString externalText READ externalText NOTIFY changed)
    Q_PROPERTY(QVariant voicing READ voicing NOTIFY changed)
    Q_PROPERTY(QVariant arpeggio READ arpeggio NOTIFY changed)
    Q_PROPERTY(QVariant pianoVoicing READ pianoVoicing NOTIFY changed)
    Q_PROPERTY(QString diagramLabel READ diagramLabel NOTIFY changed)
    Q_PROPERTY(int voicingIndex READ voicingIndex NOTIFY changed)
    Q_PROPERTY(int voicingCount READ voicingCount NOTIFY changed)
    Q_PROPERTY(QString pianoLegend READ pianoLegend NOTIFY changed)
    Q_PROPERTY(bool helpOpen READ helpOpen NOTIFY changed)
public:
    explicit SongChordDiagramsPanelState(QObject *parent = nullptr) : ChordDiagramHost(parent) {}

    QVariant requestedChord() const;
    void setRequestedChord(const QVariant &chord);
    int requestNumber() const { return m_requestNumber; }
    void setRequestNumber(int number);

    bool hasChord() const { return m_hasChord; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }
    // An ambiguous chord shows the readings area even with one reading or none.
    bool showsReadings() const { return m_readingCount > 1 || m_ambiguous; }
    QString readingLabel() const { return m_readingLabel; }
    bool canPreviousReading() const { return m_readingIndex > 0; }
    // With no readings both index and count are 0, so this and canPreviousReading are false and
    // both steps are disabled.
    bool canNextReading() const { return m_readingIndex + 1 < m_readingCount; }
    QString noteNames() const { return m_noteNames; }
    QString detail() const { return m_detail; }
    QString externalText() const { return m_externalText; }
    QVariant voicing() const { return m_voicing; }
    QVariant arpeggio() const { return m_arpeggio; }
    QVariant pianoVoicing() const { return m_pianoVoicing; }
    QString diagramLabel() const { return m_diagramLabel; }
    int voicingIndex() const { return m_voicingIndex; }
    int voicingCount() const { return m_voicingCount; }
    QString pianoLegend() const { return m_pianoLegend; }
    bool helpOpen() const { return m_helpOpen; }

    Q_INVOKABLE void previousReading() { stepReading(-1); }
    Q_INVOKABLE void nextReading() { stepReading(1); }
    Q_INVOKABLE void previousVoicing() { stepVoicing(-1); }
    Q_INVOKABLE void nextVoicing() { stepVoicing(1); }
    Q_INVOKABLE void toggleHelp();

protected:
    void rebuild() override;
    void queryChanged(bool textChanged) override;
    // Forgets the picks without rebuilding, so the next rebuild takes the voicing from
    // variantIndex again. Reading picks are kept.
    void difficultyChanged() override { m_voicingChoices.clear(); }
    Subscription watchQuery() override;

private:
    // Both step methods take a relative move and ignore one that would leave the range, so the
    // invokables above need no checks of their own.
    void stepReading(int delta);
    void stepVoicing(int delta);
    void showRequested();
    void clearDetail();
    // Expects clearDetail to have run, since it sets only the fields its outcome needs, and leaves
    // emitting changed to rebuild.
    void buildGuitar(const ChordFormula &reading, const QString &readingLabel);

    // What QML last asked for. rebuild does not read it; showRequested copies it to m_shownChord
    // first.
    std::optional<QString> m_requestedChord;
    // Compared only with the next number to detect a new request.
    int m_requestNumber = 0;
    std::optional<QString> m_shownChord;
    // Maps a reading identity to the voicing index picked by the user; no entry means the default
    // variant.
    QHash<QString, int> m_voicingChoices;
    // Maps a chord symbol to the picked reading index; no entry means the first reading.
    QHash<QString, int> m_readingChoices;
    bool m_helpOpen = false;

    bool m_hasChord = false;
    bool m_ambiguous = false;
    // Key into m_readingChoices. It can keep an old symbol when no chord is found, so check
    // m_hasChord before using it.
    QString m_shownSymbol;
    QString m_title;
    QString m_message;
    // The index after clamping, which may differ from the stored pick. Stepping starts from this
    // value.
    int m_readingIndex = 0;
    int m_readingCount = 0;
    QString m_readingLabel;
    QString m_noteNames;
    QString m_detail;
    QString m_externalText;
    // At most one of the three diagram values is set at a time, matching m_detail; the others are
    // invalid variants, which QML sees as undefined.
    QVariant m_voicing;
    QVariant m_arpeggio;
    QVariant m_pianoVoicing;
    QString m_diagramLabel;
    // Filled only while m_detail is "voicing", as the key under which stepVoicing stores its pick.
    QString m_readingIdentity;
    int m_voicingIndex = 0;
    int m_voicingCount = 0;
    QString m_pianoLegend;
};

} // namespace melodeck
