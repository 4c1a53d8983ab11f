#include "components/screen_state.h"
#include "localization/app_locale.h"
#include "localization/translator.h"
#include "registry/provider.h"

#include <QScopeGuard>
#include <QTest>

#include <map>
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

// What one registry's listeners of the state heard, and what the guard read as the derived
// state's members ended.
std::map<const ProviderContainer *, int> g_heardBy;
bool g_aliveAsMembersEnd = true;

// A state whose last member, as it ends, reads the guard and changes the provider the state
// watches: what a player stopped in a destructor does.
class EndingState : public ScreenState
{
public:
    ~EndingState() override { endOfLife(); }
    int attachedCount = 0;

private:
    void attached() override
    {
        ++attachedCount;
        listen(counterProvider, [registry = registry().data()](const auto &, const auto &) {
            ++g_heardBy[registry];
        });
    }

    struct LastMember
    {
        EndingState *state;
        ~LastMember()
        {
            g_aliveAsMembersEnd = bool(state->aliveGuard());
            if (ProviderContainer *container = state->registry())
                container->notifier(counterProvider).increment();
        }
    };
    LastMember m_last{this};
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

    // `attaches` names the registries attached in turn (0 or 1); then each registry's counter
    // changes once, and the state ends.
    void attachRunsOncePerRegistryAndTheEndIsMarkedFirst_data()
    {
        QTest::addColumn<QList<int>>("attaches");
        QTest::addColumn<int>("attachedRuns");
        QTest::addColumn<int>("heardFromFirst");
        QTest::addColumn<int>("heardFromSecond");
        QTest::newRow("attached once") << QList<int>{0} << 1 << 1 << 0;
        QTest::newRow("attached twice to one registry") << QList<int>{0, 0} << 1 << 1 << 0;
        QTest::newRow("attached again to another registry") << QList<int>{0, 1} << 2 << 0 << 1;
    }
    void attachRunsOncePerRegistryAndTheEndIsMarkedFirst()
    {
        QFETCH(QList<int>, attaches);
        QFETCH(int, attachedRuns);
        QFETCH(int, heardFromFirst);
        QFETCH(int, heardFromSecond);
        ProviderContainer first;
        ProviderContainer second;
        ProviderContainer *registries[] = {&first, &second};
        g_heardBy.clear();
        g_aliveAsMembersEnd = true;

        auto state = std::make_unique<EndingState>();
        for (int index : attaches)
            state->attach(*registries[index]);
        first.notifier(counterProvider).increment();
        second.notifier(counterProvider).increment();
        QCOMPARE(state->attachedCount, attachedRuns);
        QCOMPARE(g_heardBy[&first], heardFromFirst);
        QCOMPARE(g_heardBy[&second], heardFromSecond);

        state.reset();
        QVERIFY(!g_aliveAsMembersEnd);
        // The last member's change came after the mark: nobody heard it.
        QCOMPARE(g_heardBy[&first], heardFromFirst);
        QCOMPARE(g_heardBy[&second], heardFromSecond);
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
