/*
 * Decides whether and for how long a loading dialog appears around one operation. Construction
 * starts both the texts and the show timer, so text delays count from there and not from the
 * dialog's opening. When the timer fires first, showDialog opens the dialog; finish stops both and
 * closes an open dialog.
 */
#include "components/deferred_loading_run.h"

namespace melodeck {

DeferredLoadingRun::DeferredLoadingRun(Clock &clock, LoadingDialogPresenter &presenter,
                                       QList<DeferredLoadingMessage> messages,
                                       DeferredLoadingOptions options)
    : m_clock(clock), m_presenter(presenter), m_options(options),
      m_controller(new DeferredLoadingOverlayController(clock))
{
    m_controller->showMessages(std::move(messages));
    m_showTimer = m_clock.schedule(m_options.showDelay, [this] {
        m_showTimer = 0;
        showDialog();
    });
}

DeferredLoadingRun::~DeferredLoadingRun()
{
    if (m_showTimer)
        m_clock.cancel(m_showTimer);
}

void DeferredLoadingRun::showDialog()
{
    if (m_completed || !m_presenter.callerShown())
        return;
    m_shownAt = m_clock.now();
    m_dialog = m_presenter.open(*m_controller);
}

QCoro::Task<> DeferredLoadingRun::finish()
{
    m_completed = true;
    m_controller->complete();
    if (m_showTimer) {
        m_clock.cancel(m_showTimer);
        m_showTimer = 0;
    }
    if (!m_dialog)
        co_return;
    // With a minimum of 1000 ms, a dialog opened 400 ms ago stays another 600 ms; one opened 1200
    // ms ago closes without a wait.
    const Milliseconds shownFor(m_shownAt.msecsTo(m_clock.now()));
    const Milliseconds remaining = m_options.minimumVisibleDuration - shownFor;
    if (remaining.count() > 0)
        co_await m_clock.sleep(remaining);
    auto dialog = std::move(m_dialog);
    co_await dialog->close();
}

} // namespace melodeck
