/*
 * Turns taps and keys into steps on a presentation notifier and offers that notifier's output
 * snapshot to QML. The notifier is held weakly, so reads and steps check it first and give an
 * empty snapshot or no step without it. Apart from that, a listener taken from the registry waits
 * for access to the set list to be lost and passes this on as leaveRequested.
 */
#include "features/lyrics_presentation/output/lyrics_presentation_screen_state.h"

#include "features/lyrics_presentation/canvas/lyrics_presentation_canvas_item.h"
#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/lyrics_presentation/output/presentation_access_loss_port.h"
#include "features/lyrics_presentation/output/presentation_keys.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

LyricsPresentationScreenState::LyricsPresentationScreenState(QObject *parent) : ScreenState(parent)
{
}

QObject *LyricsPresentationScreenState::notifier() const
{
    return m_notifier.data();
}

void LyricsPresentationScreenState::setNotifier(QObject *notifier)
{
    auto *presentation = qobject_cast<LyricsPresentationNotifier *>(notifier);
    // An object of another type casts to null here, so it clears the notifier just as null does.
    if (presentation == m_notifier)
        return;
    // Without this the replaced notifier's changes would still emit snapshotChanged.
    if (m_notifier)
        disconnect(m_notifier, nullptr, this, nullptr);
    m_notifier = presentation;
    if (m_notifier)
        connect(m_notifier, &NotifierBase::stateChanged, this,
                &LyricsPresentationScreenState::snapshotChanged);
    Q_EMIT notifierChanged();
    Q_EMIT snapshotChanged();
}

void LyricsPresentationScreenState::setSetlistId(qint64 setlistId)
{
    if (setlistId == m_setlistId)
        return;
    m_setlistId = setlistId;
    watchAccessLoss();
    Q_EMIT notifierChanged();
}

void LyricsPresentationScreenState::attached()
{
    // An id set while there was no registry started no listener, so listening starts here.
    if (m_setlistId != 0)
        watchAccessLoss();
}

void LyricsPresentationScreenState::watchAccessLoss()
{
    // Ends the previous set list's listener before the registry check, so it goes even when no new
    // one can start.
    m_accessLoss = {};
    if (!registry())
        return;
    const PresentationAccessLossListener listen =
        registry()->read(presentationAccessLossPortProvider);
    m_accessLoss = listen(*registry(), m_setlistId, [this] { Q_EMIT leaveRequested(); });
}

QVariant LyricsPresentationScreenState::snapshot() const
{
    if (!m_notifier)
        return QVariant::fromValue(LyricsPresentationOutputSnapshot{});
    return QVariant::fromValue(m_notifier->state().outputSnapshot());
}

bool LyricsPresentationScreenState::hasSlide() const
{
    return m_notifier && m_notifier->state().outputSnapshot().slide.has_value();
}

void LyricsPresentationScreenState::tap(double x, double width)
{
    if (!m_notifier)
        return;
    // With a width of 1000, x = 300 goes back and x = 400 goes forward.
    if (x < 0.32 * width)
        m_notifier->previousSlide();
    else
        m_notifier->nextSlide();
}

QString LyricsPresentationScreenState::handleKey(int key)
{
    // Answered before the notifier check, so Escape works with no presentation set.
    if (key == Qt::Key_Escape)
        return u"leave"_s;
    if (!m_notifier)
        return {};
    if (isPresentationNextKey(key)) {
        m_notifier->nextSlide();
        return u"next"_s;
    }
    if (isPresentationPreviousKey(key)) {
        m_notifier->previousSlide();
        return u"previous"_s;
    }
    return {};
}

const Provider<PresentationAccessLossListener> presentationAccessLossPortProvider{
    u"presentationAccessLossPortProvider"_s, [](Ref &) -> PresentationAccessLossListener {
        return [](ProviderContainer &, qint64, std::function<void()>) { return Subscription(); };
    }};

} // namespace melodeck
