#pragma once

#include "async/clock.h"
#include "features/lyrics_presentation/canvas/presentation_text_layout.h"
#include "features/lyrics_presentation/lyrics_presentation_output_snapshot.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

Q_DECLARE_METATYPE(melodeck::LyricsPresentationOutputSnapshot)

namespace melodeck {

class PresentationBackgroundItem;
class PresentationTextItem;

// Draws one slide as the audience sees it: the background surface (cross-faded on a change,
// drifting while generated) and above it, in a box of the frame's ratio, the lyrics, note,
// countdown or page. `snapshot` holds a LyricsPresentationOutputSnapshot (empty: nothing shown).
class LyricsPresentationCanvasItem : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LyricsPresentationCanvasView)
    Q_PROPERTY(QVariant snapshot READ snapshot WRITE setSnapshot NOTIFY snapshotChanged)
    Q_PROPERTY(bool framed READ framed WRITE setFramed NOTIFY framedChanged)
    Q_PROPERTY(bool animated READ animated WRITE setAnimated NOTIFY animatedChanged)
    // The background's image keeps the style's fit also without a custom slide: a countdown's
    // tile draws its slide's style alone as the slide shows it.
    Q_PROPERTY(
        bool styleImageFit READ styleImageFit WRITE setStyleImageFit NOTIFY styleImageFitChanged)
    // The video slide's source ("" otherwise) and its box, for the player layered above.
    Q_PROPERTY(QString videoSource READ videoSource NOTIFY snapshotChanged)
    Q_PROPERTY(QString videoCommand READ videoCommand NOTIFY snapshotChanged)
    Q_PROPERTY(qint64 videoCommandNonce READ videoCommandNonce NOTIFY snapshotChanged)
    // 0 stretch, 1 fit the width, 2 fit the height (the slide's video fit).
    Q_PROPERTY(int videoFit READ videoFit NOTIFY snapshotChanged)
    Q_PROPERTY(QRectF contentRect READ contentRect NOTIFY contentRectChanged)
    // The cross-fade of the background that runs (0: none) and whether motion runs.
    Q_PROPERTY(int backgroundTransitionMs READ backgroundTransitionMs NOTIFY animationChanged)
    Q_PROPERTY(bool backgroundMoving READ backgroundMoving NOTIFY animationChanged)
public:
    explicit LyricsPresentationCanvasItem(QQuickItem *parent = nullptr);
    ~LyricsPresentationCanvasItem() override;

    QVariant snapshot() const { return QVariant::fromValue(m_snapshot); }
    void setSnapshot(const QVariant &snapshot);
    void show(const LyricsPresentationOutputSnapshot &snapshot);
    bool framed() const { return m_framed; }
    void setFramed(bool framed);
    bool animated() const { return m_animated; }
    void setAnimated(bool animated);
    bool styleImageFit() const { return m_styleImageFit; }
    void setStyleImageFit(bool styleImageFit);
    QString videoSource() const;
    QString videoCommand() const;
    qint64 videoCommandNonce() const;
    int videoFit() const;
    QRectF contentRect() const { return m_contentRect; }
    int backgroundTransitionMs() const;
    bool backgroundMoving() const;

    // The text of the slide as it is laid out now (for the tests and the benchmark).
    const PresentationTextSurfaceLayout &textLayout() const;
    double motionValue() const;
    // How far the background's picture has faded in (1: whole); none while it holds none.
    std::optional<double> backgroundImageOpacity() const;

Q_SIGNALS:
    void snapshotChanged();
    void framedChanged();
    void animatedChanged();
    void styleImageFitChanged();
    void contentRectChanged();
    void animationChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void relayout();
    // Whether the background takes the style's image fit for this slide.
    bool usesStyleImageFit(const std::optional<LyricsPresentationSlide> &slide) const;
    void tick();
    void scheduleTick();
    Clock &clock() const;
    void loadImages();
    void requestImage(int slot, const QString &key, bool base64);

    LyricsPresentationOutputSnapshot m_snapshot;
    bool m_framed = false;
    bool m_animated = true;
    bool m_styleImageFit = false;
    QRectF m_contentRect;
    PresentationBackgroundItem *m_background = nullptr;
    PresentationTextItem *m_text = nullptr;
    std::optional<Clock::TimerId> m_tick;
    QDateTime m_lastTick;
    QString m_imageKeys[2];
    quint64 m_imageGeneration[2] = {0, 0};
};

} // namespace melodeck
