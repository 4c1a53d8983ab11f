#pragma once

#include "registry/async_notifier.h"
#include "registry/notifier.h"
#include "registry/ref.h"

#include <QJSEngine>
#include <QString>

#include <functional>
#include <memory>
#include <type_traits>

namespace melodeck {

template <typename T> class ValueElement final : public TypedElement<T>
{
public:
    using Create = std::function<T(Ref &)>;
    ValueElement(ProviderContainer &container, const ProviderBase &provider, Create create)
        : TypedElement<T>(container, provider), m_create(std::move(create))
    {
    }

    T value() override
    {
        this->ensureBuilt();
        if (m_error)
            std::rethrow_exception(m_error);
        return *m_value;
    }
    std::exception_ptr currentError() const override { return m_error; }

protected:
    void build(Ref &ref) override
    {
        try {
            m_value = m_create(ref);
            m_error = nullptr;
        } catch (...) {
            m_value.reset();
            m_error = std::current_exception();
            this->buildFailed(m_error);
        }
    }
    void clear() override
    {
        if (m_value)
            m_previous = std::move(m_value);
        m_value.reset();
        m_error = nullptr;
    }
    void afterRebuild() override
    {
        if (!m_previous || !m_value)
            return;
        auto previous = std::exchange(m_previous, std::nullopt);
        if constexpr (requires(const T &a, const T &b) { a == b; }) {
            if (*previous == *m_value)
                return;
        }
        const T current = *m_value;
        this->tellOrHold([this, previous, current] { this->tellListeners(previous, current); });
    }

private:
    Create m_create;
    std::optional<T> m_value;
    std::optional<T> m_previous;
    std::exception_ptr m_error;
};

// A value computed from other providers, created lazily on first use.
template <typename T> class Provider final : public ProviderBase
{
public:
    using State = T;
    using Element = ValueElement<T>;
    using Create = typename Element::Create;

    Provider(QString name, Create create, bool autoDispose = false)
        : ProviderBase(std::move(name), autoDispose), m_create(std::move(create))
    {
    }

    std::unique_ptr<ProviderElementBase> createElement(ProviderContainer &container) const override
    {
        return std::make_unique<Element>(container, *this, m_create);
    }

    Override overrideWithValue(T value) const
    {
        return overrideWith([value](Ref &) { return value; });
    }
    Override overrideWith(Create create) const
    {
        return Override{this, [this, create](ProviderContainer &container) {
                            return std::make_unique<Element>(container, *this, create);
                        }};
    }

private:
    Create m_create;
};

template <typename N> class NotifierElement final : public TypedElement<typename N::State>
{
public:
    using S = typename N::State;
    using Create = std::function<std::unique_ptr<N>(Ref &)>;

    NotifierElement(ProviderContainer &container, const ProviderBase &provider, Create create)
        : TypedElement<S>(container, provider), m_create(std::move(create))
    {
    }
    ~NotifierElement() override { release(); }

    S value() override
    {
        this->ensureBuilt();
        return m_notifier->state();
    }
    N &notifier()
    {
        this->ensureBuilt();
        return *m_notifier;
    }
    std::exception_ptr currentError() const override
    {
        if constexpr (std::is_base_of_v<AsyncNotifierMarker, N>)
            return m_notifier && m_notifier->state().hasError() ? m_notifier->state().error()
                                                                : nullptr;
        else
            return nullptr;
    }

protected:
    void build(Ref &ref) override
    {
        m_notifier = m_create(ref);
        // The registry owns its holders: a screen that receives one from an invokable
        // must never make the QML engine delete it.
        QJSEngine::setObjectOwnership(m_notifier.get(), QJSEngine::CppOwnership);
        if constexpr (std::is_base_of_v<AsyncNotifierMarker, N>) {
            m_notifier->start(m_previous, this->rebuiltBecauseDependencyChanged(),
                              [this](std::exception_ptr error) { this->buildFailed(error); });
        }
        m_notifier->m_onChange = [this](const S &previous) {
            this->emitChange(previous, m_notifier->state());
        };
    }
    void clear() override
    {
        if (m_notifier)
            m_previous = m_notifier->state();
        release();
    }
    void afterRebuild() override
    {
        if (!m_previous)
            return;
        auto previous = std::exchange(m_previous, std::nullopt);
        const S current = m_notifier->state();
        if constexpr (requires(const S &a, const S &b) { a == b; }) {
            if (*previous == current)
                return;
        }
        this->tellOrHold([this, previous, current] { this->tellListeners(previous, current); });
    }

private:
    void release()
    {
        if (!m_notifier)
            return;
        m_notifier->m_onChange = nullptr;
        if constexpr (std::is_base_of_v<AsyncNotifierMarker, N>)
            m_notifier->disposeWaiters();
        m_notifier->markDisposed();
        // Screens may still hold the object for a moment: delete on the next turn.
        m_notifier.release()->deleteLater();
    }

    Create m_create;
    std::unique_ptr<N> m_notifier;
    std::optional<S> m_previous;
};

// A provider of one state holder N (a Notifier or AsyncNotifier). Watching it
// yields N's state; `notifier()` on a container or ref yields N itself.
template <typename N> class NotifierProvider final : public ProviderBase
{
public:
    using Notifier = N;
    using State = typename N::State;
    using Element = NotifierElement<N>;
    using Create = typename Element::Create;

    NotifierProvider(QString name, Create create, bool autoDispose = false, RetryPolicy retry = {})
        : ProviderBase(std::move(name), autoDispose, std::move(retry)), m_create(std::move(create))
    {
    }
    explicit NotifierProvider(QString name, bool autoDispose = false)
        : NotifierProvider(
              std::move(name), [](Ref &ref) { return std::make_unique<N>(ref); }, autoDispose)
    {
    }

    std::unique_ptr<ProviderElementBase> createElement(ProviderContainer &container) const override
    {
        return std::make_unique<Element>(container, *this, m_create);
    }
    Override overrideWith(Create create) const
    {
        return Override{this, [this, create](ProviderContainer &container) {
                            return std::make_unique<Element>(container, *this, create);
                        }};
    }

private:
    Create m_create;
};

// An AsyncNotifier made from one coroutine: a future provider.
template <typename T> class FutureNotifier final : public AsyncNotifier<T>
{
public:
    using Build = std::function<QCoro::Task<T>(Ref &)>;
    FutureNotifier(Ref &ref, Build build) : AsyncNotifier<T>(ref), m_build(std::move(build)) {}

protected:
    QCoro::Task<T> build() override { return m_build(this->ref()); }

private:
    Build m_build;
};

template <typename T> using FutureProvider = NotifierProvider<FutureNotifier<T>>;

template <typename T>
FutureProvider<T> makeFutureProvider(QString name, typename FutureNotifier<T>::Build build,
                                     bool autoDispose = false, RetryPolicy retry = {})
{
    return FutureProvider<T>(
        std::move(name),
        [build](Ref &ref) { return std::make_unique<FutureNotifier<T>>(ref, build); }, autoDispose,
        std::move(retry));
}

} // namespace melodeck
