#pragma once

#include "registry/provider_container.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

#include <memory>
#include <utility>
#include <vector>

namespace melodeck {

// Base of the states that a screen creates in QML: it finds the engine's registry once the
// component is complete (or takes one from attach(), as tests and C++ owners do), keeps the
// state's subscriptions while it lives and tells it of every switch of the interface language.
// docs/architecture.md ("QML access") shows one.
//
// Lifetime rules the base keeps, so that no state keeps flags of its own for them:
// - attached() runs once per registry: a second attach() to the same registry does nothing,
//   and one to another registry ends the first one's subscriptions before attached() runs
//   again.
// - A destructor that ends work which resumes coroutines or fires handlers (a player it
//   stops, a provider it changes) calls endOfLife() first: from then on aliveGuard() reads
//   "gone" and the base's subscriptions have ended, while the derived members still exist.
//   Without it the guard turns only in ~ScreenState, after the derived members are gone.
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
        explicit AliveGuard(std::shared_ptr<const bool> living) : m_living(std::move(living)) {}
        explicit operator bool() const { return *m_living; }

    private:
        std::shared_ptr<const bool> m_living;
    };
    AliveGuard aliveGuard() const { return AliveGuard(m_living); }

protected:
    explicit ScreenState(QObject *parent = nullptr);

    // Null until attached, and once the registry is gone.
    QPointer<ProviderContainer> registry() const { return m_container; }
    // attached() has run and the registry still lives.
    bool isAttached() const { return !m_container.isNull(); }

    // Calls `handler` on every change of `provider` while the state lives.
    template <typename P, typename F> void listen(const P &provider, F &&handler)
    {
        keep(m_container->listen(provider, std::forward<F>(handler)));
    }
    // Keeps `subscription` while the state lives.
    void keep(Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); }

    // The state's end begins: see the rules above.
    void endOfLife();

    // The registry is known: start watching it.
    virtual void attached() {}
    // The interface language switched: texts built in C++ read again.
    virtual void languageSwitched() {}

private:
    QPointer<ProviderContainer> m_container;
    std::vector<Subscription> m_subscriptions;
    std::shared_ptr<bool> m_living = std::make_shared<bool>(true);
};

} // namespace melodeck
