#pragma once

#include "components/deferred_loading_overlay_controller.h"
#include "components/loading_dialog_presenter.h"

#include <QDateTime>

#include <exception>
#include <functional>
#include <optional>

namespace melodeck {

struct DeferredLoadingOptions
{
    Milliseconds showDelay{1000};
    Milliseconds minimumVisibleDuration{1000};
};

// One run of the deferred loading overlay: the dialog opens only when the operation is
// still running after `showDelay` (and the caller is still shown), and once open it stays
// at least `minimumVisibleDuration`. The run closes its own dialog when the operation ends,
// whatever has become of the caller.
class DeferredLoadingRun
{
public:
    DeferredLoadingRun(Clock &clock, LoadingDialogPresenter &presenter,
                       QList<DeferredLoadingMessage> messages, DeferredLoadingOptions options = {});
    ~DeferredLoadingRun();
    DeferredLoadingRun(const DeferredLoadingRun &) = delete;
    DeferredLoadingRun &operator=(const DeferredLoadingRun &) = delete;

    DeferredLoadingOverlayController &controller() { return *m_controller; }
    bool dialogVisible() const { return m_dialog != nullptr; }

    // After the operation, with a result or an error alike: stops the schedule and, when the
    // dialog is shown, keeps it for the rest of its minimum time and waits until it has gone.
    QCoro::Task<> finish();

private:
    void showDialog();

    Clock &m_clock;
    LoadingDialogPresenter &m_presenter;
    DeferredLoadingOptions m_options;
    // Views may still hold the controller while they go, so it is deleted on a later turn.
    struct LaterDeleter
    {
        void operator()(QObject *object) const { object->deleteLater(); }
    };
    std::unique_ptr<DeferredLoadingOverlayController, LaterDeleter> m_controller;
    Clock::TimerId m_showTimer = 0;
    std::unique_ptr<LoadingDialogPresenter::Dialog> m_dialog;
    QDateTime m_shownAt;
    bool m_completed = false;
};

// Runs `operation` with the overlay and gives its result, or raises its error again, only
// after the dialog has gone.
template <typename T>
QCoro::Task<T> runWithControlledDeferredLoadingOverlay(
    Clock &clock, LoadingDialogPresenter &presenter,
    std::function<QCoro::Task<T>(DeferredLoadingOverlayController &)> operation,
    QList<DeferredLoadingMessage> messages, DeferredLoadingOptions options = {})
{
    DeferredLoadingRun run(clock, presenter, std::move(messages), options);
    std::exception_ptr error;
    if constexpr (std::is_void_v<T>) {
        try {
            co_await operation(run.controller());
        } catch (...) {
            error = std::current_exception();
        }
        co_await run.finish();
        if (error)
            std::rethrow_exception(error);
    } else {
        std::optional<T> result;
        try {
            result.emplace(co_await operation(run.controller()));
        } catch (...) {
            error = std::current_exception();
        }
        co_await run.finish();
        if (error)
            std::rethrow_exception(error);
        co_return std::move(*result);
    }
}

template <typename T>
QCoro::Task<T> runWithDeferredLoadingOverlay(Clock &clock, LoadingDialogPresenter &presenter,
                                             std::function<QCoro::Task<T>()> operation,
                                             QList<DeferredLoadingMessage> messages)
{
    return runWithControlledDeferredLoadingOverlay<T>(
        clock, presenter,
        [operation = std::move(operation)](DeferredLoadingOverlayController &) {
            return operation();
        },
        std::move(messages));
}

} // namespace melodeck
