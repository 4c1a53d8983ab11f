#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

class ChordTextLayout;

// Draws lyric text with chords inside it, or one chord, through ChordTextLayout.
// `segments`: [{ text, chord }] (a plain string is lyric text). Without a width of its
// own (implicit sizing) the text stays on one line; given a width it wraps.
class ChordTextItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ChordTextView)
    Q_PROPERTY(QVariantList segments READ segments WRITE setSegments NOTIFY layoutInputsChanged)
    Q_PROPERTY(QString fontFamily MEMBER m_fontFamily NOTIFY layoutInputsChanged)
    Q_PROPERTY(QString symbolFontFamily MEMBER m_symbolFontFamily NOTIFY layoutInputsChanged)
    Q_PROPERTY(double fontSize MEMBER m_fontSize NOTIFY layoutInputsChanged)
    Q_PROPERTY(int fontWeight MEMBER m_fontWeight NOTIFY layoutInputsChanged)
    Q_PROPERTY(int horizontalAlignment MEMBER m_alignment NOTIFY layoutInputsChanged)
    Q_PROPERTY(int maximumLineCount MEMBER m_maxLines NOTIFY layoutInputsChanged)
    Q_PROPERTY(bool elide MEMBER m_elide NOTIFY layoutInputsChanged)
    Q_PROPERTY(bool wrap MEMBER m_wrap NOTIFY layoutInputsChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY colorsChanged)
    Q_PROPERTY(QColor chordColor MEMBER m_chordColor NOTIFY colorsChanged)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY laidOut)
    Q_PROPERTY(bool truncated READ truncated NOTIFY laidOut)
    // What is drawn: the signs in place ("E♭"), cut with "…" where it does not fit.
    Q_PROPERTY(QString text READ text NOTIFY laidOut)
public:
    explicit ChordTextItem(QQuickItem *parent = nullptr);
    ~ChordTextItem() override;

    QVariantList segments() const { return m_segments; }
    void setSegments(const QVariantList &segments);
    int lineCount() const;
    bool truncated() const;
    QString text() const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void layoutInputsChanged();
    void colorsChanged();
    void laidOut();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void relayout();

    QVariantList m_segments;
    QString m_fontFamily;
    QString m_symbolFontFamily;
    double m_fontSize = 14;
    int m_fontWeight = 400;
    int m_alignment = Qt::AlignLeft;
    int m_maxLines = 0;
    bool m_elide = true;
    bool m_wrap = true;
    QColor m_color = Qt::white;
    QColor m_chordColor = Qt::white;
    std::unique_ptr<ChordTextLayout> m_layout;
};

} // namespace melodeck
