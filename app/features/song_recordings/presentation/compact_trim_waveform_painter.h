#pragma once

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace melodeck {

// What the trim editor's waveform shows: the bars, the trimmed-off shade, the handles and the
// playhead.
struct TrimWaveformPicture
{
    QList<double> waveform;
    QColor waveColor;
    double startFraction = 0;
    double endFraction = 1;
    double playbackFraction = 0;
};

// Paints it on a canvas of that size: max(floor(W ÷ 2.7), 60) bars 2.7 px apart whatever the
// width, the shade outside the trim, the two handles and the playhead.
void paintTrimWaveform(QPainter &painter, QSizeF size, const TrimWaveformPicture &picture);

class CompactTrimWaveformPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<double> waveform READ waveform WRITE setWaveform NOTIFY pictureChanged)
    Q_PROPERTY(QColor waveColor READ waveColor WRITE setWaveColor NOTIFY pictureChanged)
    Q_PROPERTY(double startFraction READ startFraction WRITE setStartFraction NOTIFY pictureChanged)
    Q_PROPERTY(double endFraction READ endFraction WRITE setEndFraction NOTIFY pictureChanged)
    Q_PROPERTY(double playbackFraction READ playbackFraction WRITE setPlaybackFraction NOTIFY
                   pictureChanged)
public:
    explicit CompactTrimWaveformPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    QList<double> waveform() const { return m_picture.waveform; }
    void setWaveform(const QList<double> &waveform);
    QColor waveColor() const { return m_picture.waveColor; }
    void setWaveColor(const QColor &color);
    double startFraction() const { return m_picture.startFraction; }
    void setStartFraction(double fraction);
    double endFraction() const { return m_picture.endFraction; }
    void setEndFraction(double fraction);
    double playbackFraction() const { return m_picture.playbackFraction; }
    void setPlaybackFraction(double fraction);

Q_SIGNALS:
    void pictureChanged();

private:
    template <typename T> void change(T &field, const T &value);

    TrimWaveformPicture m_picture;
};

} // namespace melodeck
