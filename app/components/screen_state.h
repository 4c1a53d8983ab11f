#pragma once

#include "registry/provider_container.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

#include <utility>
#include <vector>

namespace melodeck {

// Base of the states that a screen creates in QML: it finds the engine's registry once the
// component is complete (or takes one from attach(), as tests and C++ owners do), keeps the
// state's subscriptions while it lives and tells it of every switch of the interface language.
// docs/architecture.md ("QML access") shows one.
class ScreenState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
public:
    ~ScreenState() override;

    void classBegin() override {}
    // Outside an engine with a registry nothing is attached.
    void componentComplete() override;
    // The registry to read in place of the engine's.
    void attach(ProviderContainer &container);

    // Stays valid after the state is gone and says whether it still lives: a coroutine
    // checks it after every co_await before touching the state.
    class AliveGuard
    {
    public:
        explicit AliveGuard(const ScreenState *state) : m_state(state) {}
        explicit operator bool() const { return !m_state.isNull(); }

    private:
        QPointer<const ScreenState> m_state;
    };
    AliveGuard aliveGuard() const { return AliveGuard(this); }

protected:
    explicit ScreenState(QObject *parent = nullptr);

    // Null until attached, and once the registry is gone.
    QPointer<ProviderContainer> registry() const { return m_container; }

    // Calls `handler` on every change of `provider` while the state lives.
    template <typename P, typename F> void listen(const P &provider, F &&handler)
    {
        keep(m_container->listen(provider, std::forward<F>(handler)));
    }
    // Keeps `subscription` while the state lives.
    void keep(Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); }

    // The registry is known: start watching it.
    virtual void attached() {}
    // The interface language switched: texts built in C++ read again.
    virtual void languageSwitched() {}

private:
    QPointer<ProviderContainer> m_container;
    std::vector<Subscription> m_subscriptions;
};

} // namespace melodeck
