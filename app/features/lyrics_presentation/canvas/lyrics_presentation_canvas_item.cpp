/*
 * Draws a presentation slide as two stacked painted items, the background and the content above
 * it, both steered by one canvas item. A new snapshot goes first to the items, which build their
 * layers and start fades, and then to the image loader, whose results are matched to the layers by
 * key. Time comes from the control clock: a single pending tick moves both items on and schedules
 * the next one while either still runs. Painting reads only the stored time, so a frame always
 * shows the state of the latest update.
 */
#include "features/lyrics_presentation/canvas/lyrics_presentation_canvas_item.h"

#include "async/background_work.h"
#include "components/control_clock.h"
#include "features/lyrics_presentation/canvas/presentation_background_painter.h"
#include "features/lyrics_presentation/canvas/presentation_canvas_rules.h"
#include "features/lyrics_presentation/canvas/presentation_glyph_cache.h"
#include "features/lyrics_presentation/media/presentation_media_cache.h"
#include "registry/provider_container.h"
#include "registry/qml_holder.h"
#include "theme/app_fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

// About 30 ticks a second (1000 / 33).
constexpr Milliseconds kFrame{33};
// A background image that arrives after its layer was first drawn fades in over this time.
constexpr int kImageFadeInMs = 320;
// The icon font's image glyph, drawn where a library picture failed to load.
constexpr char16_t kImageGlyph = 0xE2CA;

// Starts fast and slows towards the end: 0.5 gives 1 - 0.5³ = 0.875. The clamp makes times before
// the start count as 0 and times past the end as 1, so callers can pass raw quotients.
double easeOutCubic(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return 1 - std::pow(1 - t, 3);
}

// A song index of -1 marks a custom slide, one that belongs to no song.
bool isCustom(const std::optional<LyricsPresentationSlide> &slide)
{
    return slide && slide->songIndex() == -1;
}

QImage decodeImage(const QByteArray &bytes)
{
    return QImage::fromData(bytes);
}

// Which image a slot shows: 0 the background, 1 the slide's page.
QString backgroundImageKey(const LyricsPresentationStyle &style, bool *base64)
{
    *base64 = false;
    // An empty key means that there is no picture to load, as for a blanked surface or a mode
    // other than image.
    if (style.backgroundMode() != LyricsPresentationBackgroundMode::image || style.isBlanked())
        return {};
    if (style.backgroundImageSource() == LyricsPresentationBackgroundImageSource::uploaded) {
        // The address wins over the embedded text when both are present. The value_or test covers
        // an absent and an empty value alike, so the dereference below always has a value.
        if (!style.uploadedBackgroundImageUrl().value_or(QString()).isEmpty())
            return *style.uploadedBackgroundImageUrl();
        if (!style.uploadedBackgroundImageBase64().value_or(QString()).isEmpty()) {
            *base64 = true;
            return *style.uploadedBackgroundImageBase64();
        }
        return {};
    }
    return style.backgroundTemplateUrl().value_or(QString());
}

QString contentImageKey(const std::optional<LyricsPresentationSlide> &shown,
                        const LyricsPresentationStyle &style, bool *base64)
{
    *base64 = false;
    if (!shown || style.isBlanked())
        return {};
    const LyricsPresentationSlide &slide = *shown;
    // A video slide shows its thumbnail even if a page image is set too. Without a thumbnail the
    // key is empty, and the text item paints the play mark.
    if (!slide.videoPath().value_or(QString()).isEmpty())
        return slide.videoThumbnailUrl().value_or(QString());
    if (!slide.documentImageBase64().value_or(QString()).isEmpty()) {
        *base64 = true;
        return *slide.documentImageBase64();
    }
    return slide.documentImageUrl().value_or(QString());
}

// A decoded picture with the address it came from. A layer made for a change that keeps the
// address (a fit, a colour, a rename) takes the picture of the layer before it: nothing loads
// it again, since the address did not change.
struct HeldPicture
{
    // Either an address or the whole base64 text; in both cases it identifies the picture.
    QString key;
    QImage image;
    // Set by the text item only, when a load ended without an image.
    bool failed = false;
    // When it arrived after its layer was first drawn (invalid: shown from the start).
    QDateTime arrived;
};

template <typename Layer>
HeldPicture carriedPicture(const std::optional<Layer> &current, const QString &key)
{
    // The whole record is taken over, including the arrival time, so a fade-in already under way
    // continues instead of starting again.
    if (current && current->picture.key == key)
        return current->picture;
    return {key, {}, false, {}};
}

} // namespace

// The background: the current surface and, while a cross-fade runs, the previous one under it.
class PresentationBackgroundItem final : public QQuickPaintedItem
{
public:
    explicit PresentationBackgroundItem(QQuickItem *parent) : QQuickPaintedItem(parent)
    {
        setAntialiasing(true);
    }

    // All that is needed to paint one surface, so the outgoing one can still be drawn after the
    // style has changed.
    struct Layer
    {
        LyricsPresentationStyle style;
        bool useStyleImageFit = false;
        HeldPicture picture;
    };

    void show(const LyricsPresentationStyle &style, bool custom, bool wasCustom, bool framed,
              bool animated, const QDateTime &now)
    {
        bool base64 = false;
        // Built while m_current is still the old layer, since the picture is carried over from it.
        Layer next{style, custom, carriedPicture(m_current, backgroundImageKey(style, &base64))};
        // Only differences that show on the surface count; a style changed elsewhere, say in its
        // text, replaces the layer without a cross-fade.
        const bool same =
            m_current &&
            backgroundRenderSignature(m_current->style) == backgroundRenderSignature(style) &&
            m_current->useStyleImageFit == custom &&
            m_current->style.isBlanked() == style.isBlanked();
        if (m_current && animated && !same) {
            // There are at most two layers: a change during a cross-fade drops the older one and
            // fades from the layer that was coming in.
            m_previous = m_current;
            m_transitionStart = now;
            // A change to or from a custom slide takes 280 ms, any other 1000 ms. The canvas also
            // passes custom as true when its own style image fit is set.
            m_transitionMs = (custom || wasCustom) ? 280 : 1000;
        } else if (!animated) {
            m_previous.reset();
            m_transitionMs = 0;
        }
        m_current = next;
        m_now = now;
        m_framed = framed;
        m_animated = animated;
        // Only an animated, generated background that is not blanked moves; this flag decides on
        // the coarse texture and on endless ticking.
        m_moving = animated && !style.isBlanked() &&
                   style.backgroundMode() == LyricsPresentationBackgroundMode::generated;
        syncTextureSize();
        update();
    }
    // A drifting background is all soft gradients: a quarter of the resolution looks the
    // same and keeps a frame within a few milliseconds.
    void syncTextureSize()
    {
        // 1920 × 1080 becomes a texture of 480 × 270, while 960 and narrower stay at full size. An
        // empty size gives the texture the item's own size again. Painting still uses item
        // coordinates, so paint needs no scaling. Call this after a change of size or of m_moving.
        const QSizeF full = size();
        setTextureSize(m_moving && full.width() > 960
                           ? QSize(int(full.width() / 4), int(full.height() / 4))
                           : QSize());
    }
    // The picture of `key` arrived; it fades in on an animated surface.
    void setImage(const QString &key, const QImage &image, const QDateTime &now)
    {
        // A picture for a layer that has since been replaced by one with another key is dropped.
        if (!m_current || m_current->picture.key != key)
            return;
        m_current->picture.image = image;
        // An invalid arrival time means full opacity at once, which is used for a surface without
        // animation and for a failed load.
        m_current->picture.arrived = m_animated && !image.isNull() ? now : QDateTime();
        m_now = now;
        update();
    }
    // Moves the motion, the cross-fade and the image's fade-in on; true while one still runs.
    bool advance(const QDateTime &now, qint64 elapsedMs)
    {
        // Counts only time spent moving and is not reset by a new style, so the motion goes on
        // where it was instead of jumping.
        if (m_moving)
            m_motionMs += elapsedMs;
        if (m_previous && m_transitionStart.msecsTo(now) >= m_transitionMs) {
            m_previous.reset();
            m_transitionMs = 0;
        }
        m_now = now;
        const bool fading = imageOpacity(m_current) < 1;
        if (m_moving || m_previous || fading)
            update();
        return m_moving || m_previous || fading;
    }
    int transitionMs() const { return m_previous ? m_transitionMs : 0; }
    std::optional<double> shownImageOpacity() const
    {
        // No value tells a missing picture apart from one that is just starting to fade in at 0.
        if (!m_current || m_current->picture.image.isNull())
            return std::nullopt;
        return imageOpacity(m_current);
    }
    bool moving() const { return m_moving; }
    double motion() const { return m_moving ? presentationMotionValue(m_motionMs) : 0; }

    void paint(QPainter *painter) override
    {
        const QRectF area = boundingRect();
        // Blanked and not yet set look the same, plain black; a framed surface keeps its rounded
        // corners.
        if (!m_current || m_current->style.isBlanked()) {
            painter->save();
            if (m_framed) {
                QPainterPath rounded;
                rounded.addRoundedRect(area, 16, 16);
                painter->setRenderHint(QPainter::Antialiasing);
                painter->fillPath(rounded, Qt::black);
            } else {
                painter->fillRect(area, Qt::black);
            }
            painter->restore();
            return;
        }
        if (m_previous) {
            // The outgoing layer reads the same motion time as the current one. If the new
            // background does not move, that time stands still and the old one is drawn frozen at
            // its last position.
            const double previousMotion =
                m_previous->style.backgroundMode() == LyricsPresentationBackgroundMode::generated
                    ? presentationMotionValue(m_motionMs)
                    : 0;
            paintPresentationBackground(*painter, area, m_previous->style, previousMotion, m_framed,
                                        m_previous->useStyleImageFit, m_previous->picture.image,
                                        imageOpacity(m_previous));
            // The old layer stays fully opaque below while the new one covers it: 500 of 1000 ms
            // give an opacity of 0.875. m_transitionMs is nonzero whenever m_previous is set,
            // since both are set and reset together, so the division is sound.
            const double t = double(m_transitionStart.msecsTo(m_now)) / m_transitionMs;
            painter->setOpacity(easeOutCubic(t));
        }
        paintPresentationBackground(*painter, area, m_current->style, motion(), m_framed,
                                    m_current->useStyleImageFit, m_current->picture.image,
                                    imageOpacity(m_current));
        painter->setOpacity(1);
    }

private:
    double imageOpacity(const std::optional<Layer> &layer) const
    {
        if (!layer || !layer->picture.arrived.isValid())
            return 1;
        return easeOutCubic(double(layer->picture.arrived.msecsTo(m_now)) / kImageFadeInMs);
    }

    std::optional<Layer> m_current;
    std::optional<Layer> m_previous;
    QDateTime m_transitionStart;
    QDateTime m_now;
    int m_transitionMs = 0;
    qint64 m_motionMs = 0;
    bool m_moving = false;
    bool m_framed = false;
    bool m_animated = true;
};

// The slide's content in the content box: text, or a page, or a video's picture; custom slide
// contents cross-fade when their signature changes.
class PresentationTextItem final : public QQuickPaintedItem
{
public:
    explicit PresentationTextItem(QQuickItem *parent) : QQuickPaintedItem(parent)
    {
        setAntialiasing(true);
    }

    // Holds the input next to the layout made from it, so advance can lay the text out again with
    // a new countdown progress.
    struct Content
    {
        PresentationTextInput input;
        PresentationTextSurfaceLayout layout;
        QString signature;
        HeldPicture picture;
        PresentationImageFit fit = PresentationImageFit::fill;
        bool media = false;
        bool video = false;
        // A library picture (by address), whose failure shows the image icon.
        bool addressed = false;
    };

    void show(PresentationTextInput input, const QRectF &box, const QDateTime &now)
    {
        const QString text = input.slide ? input.slide->lyrics() : QString();
        // The countdown restarts only when the lyrics change. A resize or a style change calls
        // show too, and must leave the running progress alone.
        if (!m_current || text != m_countdownText) {
            m_countdownText = text;
            m_countdownStart = now;
        }
        input.countdownProgress = progress(now);
        Content next;
        next.signature = customSlideContentSignature(input.slide);
        next.media = isPresentationMediaSlide(input.slide) && !input.style.isBlanked();
        next.video = next.media && !input.slide->videoPath().value_or(QString()).isEmpty();
        if (next.media) {
            const auto fitId = next.video ? input.slide->videoFit() : input.slide->documentFit();
            next.fit = presentationImageFit(documentFitFromId(fitId));
        }
        bool base64 = false;
        // Reads the input and the old content, so it must come before the input is moved away and
        // m_current is replaced.
        next.picture =
            carriedPicture(m_current, contentImageKey(input.slide, input.style, &base64));
        next.addressed = next.media && !next.video && !base64;
        next.layout = layoutPresentationText(input);
        next.input = std::move(input);
        const bool customNow = isCustom(next.input.slide);
        // A custom slide on either side of the change fades; one song slide follows another
        // without a fade. The signature keeps a mere resize or restyle from starting one.
        if (m_current && (customNow || isCustom(m_current->input.slide)) &&
            m_current->signature != next.signature) {
            m_previous = m_current;
            m_fadeStart = now;
        }
        m_current = std::move(next);
        m_box = box;
        m_now = now;
        update();
    }
    void setImage(const QString &key, const QImage &image)
    {
        if (!m_current || m_current->picture.key != key)
            return;
        m_current->picture.image = image;
        // Tells a failed load from one still under way: the icon is painted only after a failure,
        // and a page still loading paints nothing.
        m_current->picture.failed = image.isNull();
        update();
    }
    bool advance(const QDateTime &now)
    {
        bool running = false;
        if (m_previous) {
            if (m_fadeStart.msecsTo(now) >= 280)
                m_previous.reset();
            else
                running = true;
        }
        // Only a layout with a highlight depends on the countdown. The text is laid out again when
        // the progress has moved, so once it stays at 1 that work ends.
        if (m_current && m_current->layout.highlight) {
            const double before = m_current->input.countdownProgress;
            const double after = progress(now);
            if (after != before) {
                m_current->input.countdownProgress = after;
                m_current->layout = layoutPresentationText(m_current->input);
            }
            running = running || after < 1;
        }
        m_now = now;
        if (running || m_previous)
            update();
        return running;
    }
    void setBox(const QRectF &box)
    {
        m_box = box;
        update();
    }
    const PresentationTextSurfaceLayout &layout() const
    {
        // Static because a reference is returned; it stands in until the first content is set.
        static const PresentationTextSurfaceLayout empty;
        return m_current ? m_current->layout : empty;
    }

    void paint(QPainter *painter) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
        if (m_previous) {
            // The old content is gone after 200 ms, the new one is full after 280 ms. At 100 ms
            // the old one is at 1 - 0.875 = 0.125 and the new one at about 0.73.
            const double t = double(m_fadeStart.msecsTo(m_now));
            paintContent(*painter, *m_previous, 1 - easeOutCubic(t / 200));
            if (m_current)
                paintContent(*painter, *m_current, easeOutCubic(t / 280));
            return;
        }
        if (m_current)
            paintContent(*painter, *m_current, 1);
    }

private:
    double progress(const QDateTime &now) const
    {
        // The countdown runs for 900 ms, so 450 ms after the lyrics changed the progress is 0.5.
        return std::clamp(double(m_countdownStart.msecsTo(now)) / 900, 0.0, 1.0);
    }

    void paintContent(QPainter &painter, const Content &content, double opacity)
    {
        if (opacity <= 0)
            return;
        // Text takes the opacity as an argument and returns before the painter is saved, clipped
        // or made transparent; those steps are for pictures only.
        if (!content.media) {
            paintPresentationText(painter, m_glyphs, content.layout, m_box, opacity);
            return;
        }
        painter.save();
        painter.setOpacity(opacity);
        // A fit may give a rectangle larger than the box; the clip cuts off what lies outside it.
        painter.setClipRect(m_box);
        const QImage &image = content.picture.image;
        if (!image.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(fittedImageRect(image.size(), m_box, content.fit), image);
        } else if (content.addressed && content.picture.failed) {
            // The library picture could not be had: its image icon, grey, 32 px.
            QFont icon(AppFonts::icons());
            icon.setPixelSize(32);
            painter.setFont(icon);
            painter.setPen(QColor(0x85, 0x85, 0xA5));
            painter.drawText(m_box, Qt::AlignCenter, QString(QChar(kImageGlyph)));
        } else if (content.video) {
            // The video placeholder: a play mark, white at 54 %.
            const double size = 54;
            const QPointF c = m_box.center();
            QPainterPath triangle;
            // Measured from the centre, the mark reaches from -18.9 to 27 across and 24.3 up and
            // down. It shows while the thumbnail is missing, still loading or failed.
            triangle.moveTo(c + QPointF(-size * 0.35, -size * 0.45));
            triangle.lineTo(c + QPointF(size * 0.5, 0));
            triangle.lineTo(c + QPointF(-size * 0.35, size * 0.45));
            triangle.closeSubpath();
            painter.fillPath(triangle, QColor(255, 255, 255, 138));
        }
        painter.restore();
    }

    std::optional<Content> m_current;
    std::optional<Content> m_previous;
    QRectF m_box;
    // Painting runs on the window's render thread; the glyphs are this item's alone.
    PresentationGlyphCache m_glyphs;
    QDateTime m_fadeStart;
    QDateTime m_now;
    QString m_countdownText;
    QDateTime m_countdownStart;
};

LyricsPresentationCanvasItem::LyricsPresentationCanvasItem(QQuickItem *parent)
    : QQuickItem(parent), m_background(new PresentationBackgroundItem(this)),
      m_text(new PresentationTextItem(this))
{
    setClip(false);
}

LyricsPresentationCanvasItem::~LyricsPresentationCanvasItem()
{
    // A pending callback must not stay in the clock once the item is gone.
    if (m_tick)
        clock().cancel(*m_tick);
}

Clock &LyricsPresentationCanvasItem::clock() const
{
    return controlClock(this);
}

void LyricsPresentationCanvasItem::setSnapshot(const QVariant &snapshot)
{
    show(snapshot.value<LyricsPresentationOutputSnapshot>());
}

bool LyricsPresentationCanvasItem::usesStyleImageFit(
    const std::optional<LyricsPresentationSlide> &slide) const
{
    // A custom slide uses the fit of its style in any case; the property extends this to all
    // slides.
    return m_styleImageFit || isCustom(slide);
}

void LyricsPresentationCanvasItem::show(const LyricsPresentationOutputSnapshot &snapshot)
{
    // Read before m_snapshot is replaced, since it describes the slide that is leaving.
    const bool wasCustom = usesStyleImageFit(m_snapshot.slide);
    const bool sameBackground =
        m_snapshot.style == snapshot.style && wasCustom == usesStyleImageFit(snapshot.slide);
    m_snapshot = snapshot;
    const QDateTime now = clock().now();
    // The background is left alone when neither its style nor its fit changed. m_lastTick stays
    // invalid until a tick is first scheduled; until then the layer is built in any case, so a
    // first snapshot equal to the default one still gets a layer.
    if (!sameBackground || !m_lastTick.isValid())
        m_background->show(snapshot.style, usesStyleImageFit(snapshot.slide), wasCustom, m_framed,
                           m_animated, now);
    // Relayout gives the text item its new content, whose key must be in place before loadImages
    // runs, because setImage ignores a picture whose key is not the current one.
    relayout();
    loadImages();
    scheduleTick();
    Q_EMIT snapshotChanged();
    Q_EMIT animationChanged();
}

void LyricsPresentationCanvasItem::setFramed(bool framed)
{
    if (m_framed == framed)
        return;
    m_framed = framed;
    m_background->show(m_snapshot.style, usesStyleImageFit(m_snapshot.slide),
                       usesStyleImageFit(m_snapshot.slide), m_framed, false, clock().now());
    Q_EMIT framedChanged();
}

void LyricsPresentationCanvasItem::setAnimated(bool animated)
{
    if (m_animated == animated)
        return;
    m_animated = animated;
    // Switching animation off drops the outgoing layer and stops the motion; switching it on may
    // start the motion, which needs the tick scheduled below.
    m_background->show(m_snapshot.style, usesStyleImageFit(m_snapshot.slide),
                       usesStyleImageFit(m_snapshot.slide), m_framed, m_animated, clock().now());
    scheduleTick();
    Q_EMIT animatedChanged();
}

void LyricsPresentationCanvasItem::setStyleImageFit(bool styleImageFit)
{
    if (m_styleImageFit == styleImageFit)
        return;
    m_styleImageFit = styleImageFit;
    m_background->show(m_snapshot.style, usesStyleImageFit(m_snapshot.slide),
                       usesStyleImageFit(m_snapshot.slide), m_framed, false, clock().now());
    Q_EMIT styleImageFitChanged();
}

QString LyricsPresentationCanvasItem::videoSource() const
{
    // A blanked surface gives no source, although the slide still has its video.
    if (!m_snapshot.slide || m_snapshot.style.isBlanked())
        return {};
    return m_snapshot.slide->videoPath().value_or(QString());
}

QString LyricsPresentationCanvasItem::videoCommand() const
{
    return m_snapshot.slide ? m_snapshot.slide->videoCommand().value_or(QString()) : QString();
}

qint64 LyricsPresentationCanvasItem::videoCommandNonce() const
{
    return m_snapshot.slide ? m_snapshot.slide->videoCommandNonce() : 0;
}

int LyricsPresentationCanvasItem::videoFit() const
{
    return m_snapshot.slide ? int(documentFitFromId(m_snapshot.slide->videoFit())) : 0;
}

int LyricsPresentationCanvasItem::backgroundTransitionMs() const
{
    return m_background->transitionMs();
}

bool LyricsPresentationCanvasItem::backgroundMoving() const
{
    return m_background->moving();
}

const PresentationTextSurfaceLayout &LyricsPresentationCanvasItem::textLayout() const
{
    return m_text->layout();
}

double LyricsPresentationCanvasItem::motionValue() const
{
    return m_background->motion();
}

std::optional<double> LyricsPresentationCanvasItem::backgroundImageOpacity() const
{
    return m_background->shownImageOpacity();
}

void LyricsPresentationCanvasItem::geometryChange(const QRectF &newGeometry,
                                                  const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move changes nothing inside the item, so only a new size causes a layout.
    if (newGeometry.size() != oldGeometry.size())
        relayout();
}

void LyricsPresentationCanvasItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    // Without a window nothing is shown, so the pending tick is cancelled. The handle is reset as
    // well, or scheduleTick would take it for a running tick and never start again.
    if (value.window == nullptr && m_tick) {
        clock().cancel(*m_tick);
        m_tick.reset();
    } else if (value.window != nullptr) {
        // A snapshot set before the item had a window started a fade that only ticks move on.
        scheduleTick();
    }
}

// Fits both items to the canvas and lays the slide out again. It runs for each snapshot and each
// new size, so what it calls must cope with unchanged content.
void LyricsPresentationCanvasItem::relayout()
{
    const QSizeF available = size();
    m_background->setSize(available);
    m_background->syncTextureSize();
    m_text->setSize(available);
    const double ratio =
        presentationFrameAspectRatio(m_snapshot.slide, m_snapshot.style, available);
    const QSizeF content = contentLayoutSize(available, ratio);
    // The frame (ratio × 1000 by 1000) fitted into the content box, centred.
    const double frameRatio = ratio;
    // Full height is tried first, then the width limits it. A ratio of 16:9 in 1600 × 1000 gives
    // about 1778 × 1000, which is too wide, so the frame becomes 1600 × 900.
    QSizeF frame(content.height() * frameRatio, content.height());
    if (frame.width() > content.width())
        frame = QSizeF(content.width(), content.width() / frameRatio);
    const QRectF box(
        QPointF((available.width() - frame.width()) / 2, (available.height() - frame.height()) / 2),
        frame);
    PresentationTextInput input{m_snapshot.slide, std::nullopt, m_snapshot.style, ratio, 1.0};
    m_text->show(std::move(input), box, clock().now());
    // The signal is sent only for a real change, so bindings on the rectangle are not run for each
    // snapshot.
    if (box != m_contentRect) {
        m_contentRect = box;
        Q_EMIT contentRectChanged();
    }
}

void LyricsPresentationCanvasItem::scheduleTick()
{
    // At most one tick is pending, so several calls in a row do not speed the animation up.
    // Without a window none starts; itemChange calls again when one arrives.
    if (m_tick || window() == nullptr)
        return;
    // Set when the tick is scheduled, so the elapsed time covers this wait alone and an idle pause
    // does not make the motion leap.
    m_lastTick = clock().now();
    const QPointer<LyricsPresentationCanvasItem> alive(this);
    m_tick = clock().schedule(kFrame, [this, alive] {
        if (!alive)
            return;
        // Reset before tick runs, because tick schedules the next one and scheduleTick returns
        // early while a handle is set.
        m_tick.reset();
        tick();
    });
}

void LyricsPresentationCanvasItem::tick()
{
    const QDateTime now = clock().now();
    const qint64 elapsed = m_lastTick.isValid() ? m_lastTick.msecsTo(now) : 0;
    const int before = m_background->transitionMs();
    // Both items are advanced before the results are combined; a short-circuit in one condition
    // would leave the text standing while the background moves.
    const bool background = m_background->advance(now, elapsed);
    const bool text = m_text->advance(now);
    // The transition time falls to 0 when a cross-fade ends, for example from 1000, and only then
    // do the bindings need to hear of it.
    if (before != m_background->transitionMs())
        Q_EMIT animationChanged();
    if (background || text)
        scheduleTick();
}

void LyricsPresentationCanvasItem::loadImages()
{
    bool base64 = false;
    const QString background = backgroundImageKey(m_snapshot.style, &base64);
    // Compares with the last key requested, not with what has arrived, so a load under way is not
    // started twice and a failed one is not repeated for the same key.
    if (background != m_imageKeys[0])
        requestImage(0, background, base64);
    const QString content = contentImageKey(m_snapshot.slide, m_snapshot.style, &base64);
    if (content != m_imageKeys[1])
        requestImage(1, content, base64);
}

void LyricsPresentationCanvasItem::requestImage(int slot, const QString &key, bool base64)
{
    m_imageKeys[slot] = key;
    // Raised even for an empty key, so a load still running for the former picture finds its
    // number outdated.
    const quint64 generation = ++m_imageGeneration[slot];
    if (key.isEmpty())
        return;
    ProviderContainer *container = containerForEngine(qmlEngine(this));
    std::shared_ptr<PresentationMediaCache> cache =
        container ? container->read(presentationMediaCacheProvider) : nullptr;
    const QPointer<LyricsPresentationCanvasItem> alive(this);
    // The lambda captures nothing and gets its values as parameters. A coroutine keeps its
    // parameters in its own frame, while captures would go with the lambda object when this
    // function returns.
    auto load = [](LyricsPresentationCanvasItem *self, QPointer<LyricsPresentationCanvasItem> alive,
                   int slot, quint64 generation, QString key, bool base64,
                   std::shared_ptr<PresentationMediaCache> cache) -> QCoro::Task<> {
        QImage image;
        try {
            QByteArray bytes;
            if (base64) {
                // Pages of several megabytes decode on a worker, once per text.
                auto decode = [key] {
                    // The key is itself the picture's data here. It is captured by value because
                    // the decoding runs on a worker, and base64 is plain ASCII, so Latin-1 loses
                    // nothing.
                    return QImage::fromData(QByteArray::fromBase64(key.toLatin1()));
                };
                auto decoding = runInBackground(decode);
                image = co_await decoding;
            } else {
                // The shared memory is asked first, and the cache only if that gave no bytes. With
                // neither, the empty bytes decode to a null image, which counts as a failed load.
                bytes = PresentationMediaImageMemory::shared().take(key);
                if (bytes.isEmpty() && cache) {
                    auto fetching = cache->imageBytes(key);
                    bytes = co_await fetching;
                    PresentationMediaImageMemory::shared().remember(key, bytes);
                }
                auto decode = [bytes] { return decodeImage(bytes); };
                auto decoding = runInBackground(decode);
                image = co_await decoding;
            }
        } catch (const std::exception &) {
            // A failed load goes on as a null image, so the item is still told and can show its
            // substitute.
            image = QImage();
        }
        // The item may be gone or may want another picture after the wait, and self may be used
        // only once alive has been checked. If A was requested as number 1 and B as number 2, A's
        // late result carries 1 and is dropped.
        if (!alive || self->m_imageGeneration[slot] != generation)
            co_return;
        if (slot == 0) {
            self->m_background->setImage(key, image, self->clock().now());
            // Ticking may have stopped long before the picture came, and its fade-in moves only
            // with ticks. The text item shows its picture without a fade and needs none.
            self->scheduleTick();
        } else {
            self->m_text->setImage(key, image);
        }
    };
    // The task is not kept: the coroutine starts at once and runs on by itself, which is why it
    // checks the item after its waits.
    load(this, alive, slot, generation, key, base64, cache);
}

} // namespace melodeck
