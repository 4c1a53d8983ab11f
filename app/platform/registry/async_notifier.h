#pragma once

#include "registry/async_value.h"
#include "registry/notifier.h"
#include "registry/provider_errors.h"

#include <QCoroTask>

#include <coroutine>
#include <vector>

namespace melodeck {

class AsyncNotifierMarker
{
};

// A state holder whose state is an AsyncValue<T>, built by the coroutine `build()`.
// A failed build is retried by the registry's policy.
template <typename T>
class AsyncNotifier : public Notifier<AsyncValue<T>>, public AsyncNotifierMarker
{
public:
    using Value = T;

    // The first settled value of the current build; throws its error.
    QCoro::Task<T> future()
    {
        QPointer<AsyncNotifier> self(this);
        while (self && self->mounted() && self->state().isLoading())
            co_await SettledAwaiter{self.data()};
        if (!self || !self->mounted())
            throw ProgrammingError("The state holder was disposed before it settled");
        co_return *self->state().requireValue();
    }

protected:
    explicit AsyncNotifier(Ref &ref) : Notifier<AsyncValue<T>>(ref, AsyncValue<T>::loading()) {}

    virtual QCoro::Task<T> build() = 0;

private:
    template <typename N> friend class NotifierElement;

    struct SettledAwaiter
    {
        AsyncNotifier *notifier;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle)
        {
            notifier->m_waiters.push_back(handle);
        }
        void await_resume() const noexcept {}
    };

    void start(const std::optional<AsyncValue<T>> &previous, bool dependencyChanged,
               std::function<void(std::exception_ptr)> onFailure)
    {
        m_onFailure = std::move(onFailure);
        if (previous && previous->hasValue())
            this->publish(dependencyChanged ? previous->asReloading() : previous->asRefreshing());
        QObject::connect(this, &NotifierBase::stateChanged, this, [this] {
            if (!this->state().isLoading())
                wakeWaiters();
        });
        run();
    }

    QCoro::Task<> run()
    {
        auto alive = this->aliveGuard();
        try {
            T value = co_await build();
            if (!alive)
                co_return;
            this->setState(AsyncValue<T>::data(std::move(value)));
        } catch (...) {
            if (!alive)
                co_return;
            auto error = std::current_exception();
            this->setState(AsyncValue<T>::error(error, this->state().valueOrNull()));
            if (m_onFailure)
                m_onFailure(error);
        }
    }

    void wakeWaiters()
    {
        // Resumed on the next turn, not inside the publish that settled the state.
        for (auto handle : std::exchange(m_waiters, {}))
            this->ref().scheduler().post([handle] { handle.resume(); });
    }

    void disposeWaiters()
    {
        for (auto handle : std::exchange(m_waiters, {}))
            this->ref().scheduler().post([handle] { handle.resume(); });
    }

    std::vector<std::coroutine_handle<>> m_waiters;
    std::function<void(std::exception_ptr)> m_onFailure;
};

} // namespace melodeck
