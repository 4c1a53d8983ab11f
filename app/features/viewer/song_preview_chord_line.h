#pragma once

#include "features/viewer/song_preview_chord_line_layout.h"
#include "theme/text_style.h"

#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// Paints one song line: each row's chords over its lyric text. Its implicit height
// follows the wrapped rows for its width; hitRegions lists the chords' tap areas.
class SongPreviewChordLine : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY inputsChanged)
    // Maps with offset, chordIndex, chord and placement (0 over, 1 after, 2 chord-only).
    Q_PROPERTY(QVariantList chordAnchors READ anchors WRITE setAnchors NOTIFY inputsChanged)
    Q_PROPERTY(
        melodeck::TextStyle lyricStyle READ lyricStyle WRITE setLyricStyle NOTIFY inputsChanged)
    Q_PROPERTY(
        melodeck::TextStyle chordStyle READ chordStyle WRITE setChordStyle NOTIFY inputsChanged)
    // 0 left, 1 right, 2 centre, 3 justify, 4 start, 5 end.
    Q_PROPERTY(int textAlign READ textAlign WRITE setTextAlign NOTIFY inputsChanged)
    // 1 lyrics, 2 chords only.
    Q_PROPERTY(int lineType READ lineType WRITE setLineType NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList hitRegions READ hitRegions NOTIFY layoutChanged)

public:
    explicit SongPreviewChordLine(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QVariantList anchors() const { return m_anchorList; }
    void setAnchors(const QVariantList &anchors);
    TextStyle lyricStyle() const { return m_lyricStyle; }
    void setLyricStyle(const TextStyle &style);
    TextStyle chordStyle() const { return m_chordStyle; }
    void setChordStyle(const TextStyle &style);
    int textAlign() const { return int(m_align); }
    void setTextAlign(int align);
    int lineType() const { return int(m_lineType); }
    void setLineType(int type);
    QVariantList hitRegions() const;

    const SongPreviewChordLineLayout &lineLayout() const { return m_layout; }
    void paint(QPainter *painter) override;

    // Paints a laid-out line; also used off screen.
    static void paintLayout(QPainter *painter, const SongPreviewChordLineLayout &layout,
                            const TextStyle &lyricStyle, PreviewTextAlign align);

signals:
    void inputsChanged();
    void layoutChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void relayout();

    QString m_text;
    QVariantList m_anchorList;
    QList<PreviewChordAnchor> m_anchors;
    TextStyle m_lyricStyle;
    TextStyle m_chordStyle;
    PreviewTextAlign m_align = PreviewTextAlign::left;
    PreviewLineType m_lineType = PreviewLineType::lyrics;
    SongPreviewChordLineLayout m_layout;
};

} // namespace melodeck
