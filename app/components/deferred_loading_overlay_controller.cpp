/*
 * Plays a schedule of loading texts on a Clock and publishes the current one as the label. Both
 * showMessages and setLabel drop the pending timers first, so a new text or schedule is not
 * overwritten by an old one. Texts go through applyLabel, which signals only real changes. After
 * complete, scheduled callbacks change nothing.
 */
#include "components/deferred_loading_overlay_controller.h"

#include <QPointer>

#include <algorithm>

namespace melodeck {

DeferredLoadingOverlayController::DeferredLoadingOverlayController(Clock &clock, QObject *parent)
    : QObject(parent), m_clock(clock)
{
}

DeferredLoadingOverlayController::~DeferredLoadingOverlayController()
{
    cancelTimers();
}

void DeferredLoadingOverlayController::cancelTimers()
{
    // The list also holds ids of timers that have already fired, since the callbacks do not remove
    // theirs.
    for (Clock::TimerId id : m_timers)
        m_clock.cancel(id);
    m_timers.clear();
}

void DeferredLoadingOverlayController::applyLabel(const QString &label)
{
    if (label == m_label)
        return;
    m_label = label;
    Q_EMIT labelChanged();
}

void DeferredLoadingOverlayController::setLabel(const QString &label)
{
    cancelTimers();
    applyLabel(label);
}

void DeferredLoadingOverlayController::showMessages(QList<DeferredLoadingMessage> messages)
{
    cancelTimers();
    if (messages.isEmpty())
        return;
    // Stable, so texts with equal delays keep the caller's order; of several due at once, the last
    // one stays.
    std::stable_sort(messages.begin(), messages.end(),
                     [](const auto &a, const auto &b) { return a.delay < b.delay; });
    applyLabel(messages.first().loadingLabel);
    for (qsizetype i = 1; i < messages.size(); ++i) {
        const DeferredLoadingMessage &message = messages[i];
        if (message.delay.count() <= 0) {
            applyLabel(message.loadingLabel);
            continue;
        }
        QPointer<DeferredLoadingOverlayController> self(this);
        m_timers.push_back(m_clock.schedule(message.delay, [self, label = message.loadingLabel] {
            if (self && !self->m_completed)
                self->applyLabel(label);
        }));
    }
}

void DeferredLoadingOverlayController::showMessages(const QVariantList &messages)
{
    showMessages(deferredLoadingMessagesFromVariant(messages));
}

void DeferredLoadingOverlayController::complete()
{
    m_completed = true;
    cancelTimers();
}

} // namespace melodeck
