#include "registry/family.h"
#include "test_registry.h"

#include <QTest>

using namespace melodeck;
using namespace melodeck::test;

namespace {

int g_counterBuilds = 0;

class Counter : public Notifier<int>
{
public:
    explicit Counter(Ref &ref) : Notifier<int>(ref, 0) { ++g_counterBuilds; }
    void increment() { setState(state() + 1); }
};

const NotifierProvider<Counter> counterProvider{QStringLiteral("counterProvider")};
const Provider<int> doubledProvider{QStringLiteral("doubledProvider"),
                                   [](Ref &ref) { return ref.watch(counterProvider) * 2; }};

} // namespace

class RegistryTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void watchRebuildsDependents()
    {
        TestRegistry r;
        QCOMPARE(r.container->read(doubledProvider), 0);
        r.container->notifier(counterProvider).increment();
        QCOMPARE(r.container->read(doubledProvider), 2);
    }
};

QTEST_GUILESS_MAIN(RegistryTest)
#include "registry_test.moc"
