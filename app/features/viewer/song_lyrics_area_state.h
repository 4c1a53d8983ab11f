#pragma once

#include "features/chords/preview_song_document.h"
#include "features/viewer/song_chord_diagram_focus.h"
#include "features/viewer/song_chord_diagram_inputs.h"
#include "theme/text_style.h"

#include <QColor>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The lyric area of one viewer: the song's sections with their lines and chords as the
// viewer state wants them shown, in one or two columns, what its chord diagrams are given,
// and the chord diagram requests of chord taps. Rebuilt from the song and the state on every
// change.
class SongLyricsAreaState : public SongChordDiagramInputs
{
    Q_OBJECT
    QML_ELEMENT
    // The lyrics' width (0 when unbounded) and the height they may take on one screen.
    Q_PROPERTY(
        qreal availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY inputsChanged)
    Q_PROPERTY(
        qreal availableHeight READ availableHeight WRITE setAvailableHeight NOTIFY inputsChanged)
    Q_PROPERTY(QColor accentColor READ accentColor WRITE setAccentColor NOTIFY inputsChanged)
    Q_PROPERTY(melodeck::SongChordDiagramFocus *diagramFocus READ diagramFocus WRITE setDiagramFocus
                   NOTIFY inputsChanged)

    Q_PROPERTY(int shownColumns READ shownColumns NOTIFY changed)
    // Sections as maps: index, title, hasTitle, isChorus and lines (kind "blank", "plain",
    // "chords" or "none"; text, lineType, anchors, line).
    Q_PROPERTY(QVariantList leftSections READ leftSections NOTIFY changed)
    Q_PROPERTY(QVariantList rightSections READ rightSections NOTIFY changed)
    Q_PROPERTY(melodeck::TextStyle sectionTitleStyle READ sectionTitleStyle NOTIFY changed)
    Q_PROPERTY(melodeck::TextStyle lyricStyle READ lyricStyle NOTIFY changed)
    Q_PROPERTY(melodeck::TextStyle chorusLyricStyle READ chorusLyricStyle NOTIFY changed)
    Q_PROPERTY(melodeck::TextStyle chordStyle READ chordStyle NOTIFY changed)
    Q_PROPERTY(int textAlign READ textAlign NOTIFY changed)
    Q_PROPERTY(double fontSize READ fontSize NOTIFY changed)
    Q_PROPERTY(bool showLyrics READ showLyrics NOTIFY changed)
    Q_PROPERTY(bool uppercaseLyrics READ uppercaseLyrics NOTIFY changed)

public:
    static constexpr qreal columnGap = 32;

    explicit SongLyricsAreaState(QObject *parent = nullptr);
    ~SongLyricsAreaState() override;

    qreal availableWidth() const { return m_availableWidth; }
    void setAvailableWidth(qreal width);
    qreal availableHeight() const { return m_availableHeight; }
    void setAvailableHeight(qreal height);
    QColor accentColor() const { return m_accentColor; }
    void setAccentColor(const QColor &color);
    SongChordDiagramFocus *diagramFocus() const;
    void setDiagramFocus(SongChordDiagramFocus *focus);

    int shownColumns() const { return m_shownColumns; }
    QVariantList leftSections() const { return m_leftSections; }
    QVariantList rightSections() const { return m_rightSections; }
    TextStyle sectionTitleStyle() const { return m_sectionTitleStyle; }
    TextStyle lyricStyle() const { return m_lyricStyle; }
    TextStyle chorusLyricStyle() const { return m_chorusLyricStyle; }
    TextStyle chordStyle() const { return m_chordStyle; }
    int textAlign() const { return m_textAlign; }
    double fontSize() const { return m_fontSize; }
    bool showLyrics() const { return m_showLyrics; }
    bool uppercaseLyrics() const { return m_uppercaseLyrics; }

    // A tap on a shown chord: asks for the diagrams of the chord as stored in the song,
    // unless it is a bar line, an annotation or rhythm slashes.
    Q_INVOKABLE void openDiagramForAnchor(int section, int line, int chordIndex);
    // Records the focus and asks the host to show the diagrams; nothing while the
    // diagram dialog is open.
    Q_INVOKABLE void showChordDiagrams(const QString &chord, const QString &detail = {});

Q_SIGNALS:
    // The focus moved: the host shows the diagrams in its panel or the dialog.
    void chordDiagramsRequested();

protected:
    void rebuild() override;

private:
    qreal m_availableWidth = 0;
    qreal m_availableHeight = 0;
    QColor m_accentColor = QColor(0x8c, 0x9e, 0xff);
    QPointer<SongChordDiagramFocus> m_focus;
    SongChordDiagramFocus m_ownFocus;

    PreviewSongDocument m_document;
    int m_shownColumns = 1;
    QVariantList m_leftSections;
    QVariantList m_rightSections;
    TextStyle m_sectionTitleStyle;
    TextStyle m_lyricStyle;
    TextStyle m_chorusLyricStyle;
    TextStyle m_chordStyle;
    int m_textAlign = 0;
    double m_fontSize = 18;
    bool m_showLyrics = true;
    bool m_uppercaseLyrics = false;
};

} // namespace melodeck
