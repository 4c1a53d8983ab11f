/*
 * Runs a group of refresh calls side by side, each with its own 6 s limit, and lets one coroutine
 * wait until a chosen part of them has ended. BoundedSteps keeps the books: a step is entered,
 * given a timer and started, and whichever of work and timer comes first ends it.
 * refreshOrganizationsAndMembers waits twice, first for the organisations, which tell it whose
 * member lists to fetch, then for everything. Both public functions hand it a fresh BoundedSteps,
 * so steps that refreshProfileData started earlier count in the last wait.
 */
#include "organizations/screens/profile_refresh.h"

#include "features/auth/application/user_invitations_notifier.h"
#include "features/auth/application/user_me_notifier.h"
#include "organizations/application/organization_members_notifier.h"
#include "organizations/application/organizations_notifier.h"
#include "registry/provider_container.h"

#include <QPointer>
#include <QSet>

#include <coroutine>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace melodeck {

namespace {

constexpr Milliseconds kStepLimit = 6s;

// Steps started one by one, each ending once, by finishing or by running out of its 6 s.
class BoundedSteps
{
public:
    explicit BoundedSteps(Clock &clock) : m_clock(clock) {}
    // A step that ran out of time keeps running in its own coroutine and may finish after this
    // object is gone; the cleared flag, shared with it, keeps it from calling end() then.
    ~BoundedSteps()
    {
        *m_alive = false;
        for (const Clock::TimerId timer : m_timers)
            m_clock.cancel(timer);
    }

    using Step = std::function<QCoro::Task<void>()>;

    // Returns the step's number.
    size_t start(Step step)
    {
        // The entry, the count and the timer come before run(), because a step that finishes
        // without suspending calls end() from inside run(). The timer is not cancelled when the
        // work ends first; its later call finds the entry set and does nothing.
        const size_t index = m_ended.size();
        m_ended.push_back(false);
        ++m_running;
        m_timers.push_back(m_clock.schedule(kStepLimit, [this, alive = m_alive, index] {
            if (*alive)
                end(index);
        }));
        run(this, m_alive, index, std::move(step));
        return index;
    }
    bool ended(size_t index) const { return m_ended.at(index); }
    bool allEnded() const { return m_running == 0; }

    // Resumes the awaiting coroutine once `done` holds.
    struct Wait
    {
        BoundedSteps *steps;
        std::function<bool()> done;
        bool await_ready() const { return done(); }
        void await_suspend(std::coroutine_handle<> handle)
        {
            // There is room for one waiter: a second wait begun before the first has resumed would
            // replace it.
            steps->m_waiter = handle;
            steps->m_done = done;
        }
        void await_resume() const noexcept {}
    };

private:
    // Takes the step by value, so that the coroutine's frame keeps the lambda and its captures
    // alive until the work is done, even when that is after the owner's end.
    static QCoro::Task<void> run(BoundedSteps *self, std::shared_ptr<bool> alive, size_t index,
                                 Step step)
    {
        try {
            auto work = step();
            co_await work;
        } catch (...) {
            // A failed step is as good as a finished one here.
        }
        if (*alive)
            self->end(index);
    }
    void end(size_t index)
    {
        // Work and timer both arrive here; the first one counts, so m_running drops once per step.
        if (m_ended[index])
            return;
        m_ended[index] = true;
        --m_running;
        if (m_waiter && m_done && m_done()) {
            m_done = {};
            // Must stay last: the resumed coroutine can run to its end and drop the last reference
            // to this object. The waiter and its condition are emptied beforehand, so the
            // coroutine can wait again.
            std::exchange(m_waiter, {}).resume();
        }
    }

    Clock &m_clock;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::vector<bool> m_ended;
    std::vector<Clock::TimerId> m_timers;
    int m_running = 0;
    std::coroutine_handle<> m_waiter;
    std::function<bool()> m_done;
};

// The organisations step among `steps`, then one step per organisation's member list; ends
// once every step of `steps` has ended.
QCoro::Task<void> refreshOrganizationsAndMembers(std::shared_ptr<BoundedSteps> steps,
                                                 QPointer<ProviderContainer> registry)
{
    // Shared with the step, which may still write its result after its time is up. No value means
    // the refresh gave nothing; an empty list is a valid answer and starts no member steps.
    auto organizations = std::make_shared<std::optional<QList<OrganizationResponse>>>();
    const size_t organizationsStep = steps->start([registry, organizations]() -> QCoro::Task<void> {
        if (registry)
            *organizations = co_await registry->notifier(organizationsApiProvider).refresh();
    });
    BoundedSteps::Wait organizationsEnded{
        steps.get(), [&steps, organizationsStep] { return steps->ended(organizationsStep); }};
    co_await organizationsEnded;
    if (registry) {
        QList<OrganizationResponse> list;
        if (*organizations)
            list = **organizations;
        else if (const auto &loaded =
                     registry->notifier(organizationsApiProvider).state().valueOrNull())
            list = *loaded;
        // A repeated id gets one step: ids 7, 7 and 9 start two.
        QSet<qint64> seen;
        for (const OrganizationResponse &organization : list) {
            const qint64 id = organization.id();
            if (seen.contains(id))
                continue;
            seen.insert(id);
            steps->start([registry, id]() -> QCoro::Task<void> {
                if (registry)
                    const auto members =
                        co_await registry->notifier(organizationMembersApiProvider(id)).refresh();
            });
        }
    }
    // With 6 s spent on the organisations and another 6 s on a member list, this wait ends after
    // about 12 s.
    BoundedSteps::Wait everythingEnded{steps.get(), [&steps] { return steps->allEnded(); }};
    co_await everythingEnded;
}

} // namespace

QCoro::Task<void> refreshProfileData(ProviderContainer &container)
{
    QPointer<ProviderContainer> registry(&container);
    auto steps = std::make_shared<BoundedSteps>(container.clock());
    // The user and the invitations run beside the rest and are not waited for before it.
    steps->start([registry]() -> QCoro::Task<void> {
        if (registry)
            const auto user = co_await registry->notifier(userMeProvider).refresh();
    });
    steps->start([registry]() -> QCoro::Task<void> {
        if (registry)
            const auto invitations = co_await registry->notifier(userInvitationsProvider).refresh();
    });
    auto rest = refreshOrganizationsAndMembers(steps, registry);
    co_await rest;
}

QCoro::Task<void> refreshOrganizationAccess(ProviderContainer &container)
{
    QPointer<ProviderContainer> registry(&container);
    auto steps = std::make_shared<BoundedSteps>(container.clock());
    auto refreshing = refreshOrganizationsAndMembers(steps, registry);
    co_await refreshing;
}

} // namespace melodeck
