#include "organizations/screens/profile_refresh.h"

#include "features/auth/application/user_invitations_notifier.h"
#include "features/auth/application/user_me_notifier.h"
#include "organizations/application/organization_members_notifier.h"
#include "organizations/application/organizations_notifier.h"
#include "registry/provider_container.h"

#include <QCoroSignal>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace melodeck {

namespace {

constexpr Milliseconds kStepLimit = 6s;

// Counts steps down; a step ends once, by finishing or by running out of time.
class StepLatch : public QObject
{
    Q_OBJECT
public:
    explicit StepLatch(int steps) : m_ended(size_t(steps), false), m_remaining(steps) {}
    void end(size_t step)
    {
        if (m_ended[step])
            return;
        m_ended[step] = true;
        if (--m_remaining == 0)
            Q_EMIT allEnded();
    }
    bool done() const { return m_remaining == 0; }

Q_SIGNALS:
    void allEnded();

private:
    std::vector<bool> m_ended;
    int m_remaining;
};

using Step = std::function<QCoro::Task<void>()>;

QCoro::Task<void> runStep(std::shared_ptr<StepLatch> latch, size_t index, Step step)
{
    try {
        co_await step();
    } catch (...) {
        // A failed step is as good as a finished one here.
    }
    latch->end(index);
}

QCoro::Task<void> runBounded(Clock &clock, std::vector<Step> steps)
{
    if (steps.empty())
        co_return;
    auto latch = std::make_shared<StepLatch>(int(steps.size()));
    std::vector<Clock::TimerId> timers;
    for (size_t i = 0; i < steps.size(); ++i) {
        timers.push_back(clock.schedule(kStepLimit, [latch, i] { latch->end(i); }));
        runStep(latch, i, steps[i]);
    }
    if (!latch->done())
        co_await qCoro(latch.get(), &StepLatch::allEnded);
    for (Clock::TimerId timer : timers)
        clock.cancel(timer);
}

} // namespace

QCoro::Task<void> refreshProfileData(ProviderContainer &container)
{
    QPointer<ProviderContainer> registry(&container);
    auto organizations = std::make_shared<std::optional<QList<OrganizationResponse>>>();
    std::vector<Step> first;
    first.push_back([registry]() -> QCoro::Task<void> {
        if (registry)
            const auto user = co_await registry->notifier(userMeProvider).refresh();
    });
    first.push_back([registry]() -> QCoro::Task<void> {
        if (registry)
            const auto invitations = co_await registry->notifier(userInvitationsProvider).refresh();
    });
    first.push_back([registry, organizations]() -> QCoro::Task<void> {
        if (registry)
            *organizations = co_await registry->notifier(organizationsApiProvider).refresh();
    });
    co_await runBounded(container.clock(), std::move(first));
    if (!registry)
        co_return;
    QList<OrganizationResponse> list;
    if (*organizations)
        list = **organizations;
    else if (const auto &loaded =
                 registry->notifier(organizationsApiProvider).state().valueOrNull())
        list = *loaded;
    std::vector<Step> members;
    for (const OrganizationResponse &organization : list) {
        const qint64 id = organization.id();
        members.push_back([registry, id]() -> QCoro::Task<void> {
            if (registry)
                const auto members =
                    co_await registry->notifier(organizationMembersApiProvider(id)).refresh();
        });
    }
    co_await runBounded(registry->clock(), std::move(members));
}

} // namespace melodeck

#include "profile_refresh.moc"
