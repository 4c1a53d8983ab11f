#include "components/screen_state.h"
#include "localization/app_locale.h"
#include "localization/translator.h"
#include "registry/provider.h"

#include <QScopeGuard>
#include <QTest>

#include <memory>

using namespace melodeck;
using namespace Qt::StringLiterals;

namespace {

class Counter : public Notifier<int>
{
public:
    explicit Counter(Ref &ref) : Notifier<int>(ref, 0) {}
    void increment() { setState(state() + 1); }
};
const NotifierProvider<Counter> counterProvider{u"screenStateCounterProvider"_s};
// Outside the state, so that a handler called after it is gone is counted too.
int g_heardChanges = 0;

// Counts what the base hands its subclass.
class CountingState : public ScreenState
{
public:
    int attachedCount = 0;
    int languageSwitches = 0;
    ProviderContainer *registryWhenAttached = nullptr;

private:
    void attached() override
    {
        ++attachedCount;
        registryWhenAttached = registry();
        listen(counterProvider, [this](const auto &, const auto &) { ++g_heardChanges; });
    }
    void languageSwitched() override { ++languageSwitches; }
};

} // namespace

class ScreenStateTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void completedOutsideAnEngineAttachesNothing()
    {
        CountingState state;
        state.componentComplete();
        QCOMPARE(state.attachedCount, 0);
    }

    void attachStartsTheStateOnTheGivenRegistry()
    {
        ProviderContainer container;
        CountingState state;
        g_heardChanges = 0;
        state.attach(container);
        QCOMPARE(state.attachedCount, 1);
        QCOMPARE(state.registryWhenAttached, &container);
        container.notifier(counterProvider).increment();
        QCOMPARE(g_heardChanges, 1);
    }

    void aDestroyedStateHearsNothingAndItsGuardSaysSo()
    {
        ProviderContainer container;
        auto state = std::make_unique<CountingState>();
        state->attach(container);
        const ScreenState::AliveGuard alive = state->aliveGuard();
        QVERIFY(bool(alive));
        state.reset();
        QVERIFY(!alive);
        g_heardChanges = 0;
        container.notifier(counterProvider).increment();
        QCOMPARE(g_heardChanges, 0);
    }

    void aLanguageSwitchReachesTheState()
    {
        CountingState state;
        const auto restore =
            qScopeGuard([] { Translator::instance().setLocale(AppLocale::english()); });
        Translator::instance().setLocale(AppLocale::fromTag(u"de"_s));
        QCOMPARE(state.languageSwitches, 1);
    }
};

QTEST_GUILESS_MAIN(ScreenStateTest)
#include "screen_state_test.moc"
