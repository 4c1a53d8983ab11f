/*
 * Follows the translation and test push of one announcement: it asks the service for newer copies
 * while a job is pending and derives chips and notes from the newest copy. The setters, the
 * lifecycle signal and the end of a request lead to schedule(), which decides afresh whether the
 * timer runs. The timer calls tick(), tick() calls request(), and request() stores the reply in
 * m_item and calls schedule() again. reset() starts over for another announcement and raises
 * m_generation, by which a reply to the earlier one is recognised and dropped.
 */
#include "admin_announcement_job_status_state.h"

#include "admin_announcement_test_result.h"
#include "core/api_error_message.h"
#include "features/admin/application/admin_access.h"
#include "features/admin/application/admin_announcement_providers.h"
#include "features/admin/data/admin_announcement_repository.h"
#include "features/admin/presentation/admin_announcement_view.h"
#include "features/auth/application/app_text_lookup.h"
#include "lifecycle/app_lifecycle.h"
#include "localization/translator.h"
#include "platform_providers.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QString jobText(const QString &key, const QVariantMap &args = {})
{
    return Tr::t(u"admin."_s + key, args);
}

// The key stays the raw state while label and candidates are translated on each call, so after a
// language switch a new read is enough.
QVariantMap chip(const QString &key, const QString &label, const QString &tone,
                 const QStringList &candidates)
{
    return {{u"key"_s, key},
            {u"label"_s, jobText(label)},
            {u"tone"_s, tone},
            {u"candidates"_s, [&] {
                 QStringList texts;
                 for (const QString &candidate : candidates)
                     texts.append(jobText(candidate));
                 return texts;
             }()}};
}

} // namespace

AdminAnnouncementJobStatusState::AdminAnnouncementJobStatusState(QObject *parent)
    : AdminAnnouncementDialogHost(parent)
{
}

AdminAnnouncementJobStatusState::~AdminAnnouncementJobStatusState()
{
    ++m_generation;
    // The handler uses m_timer through schedule(). QObject would cut the connection only in its
    // own destructor, after the members of this class are gone.
    QObject::disconnect(m_lifecycle);
}

void AdminAnnouncementJobStatusState::attached()
{
    ProviderContainer &container = *registry();
    // The timer runs on the clock that now() reads, so the delay and the poll window are measured
    // alike. Until it exists schedule() does nothing.
    m_timer = std::make_unique<ClockTimer>(container.clock());
    m_adminId = adminId();
    if (const auto lifecycle = container.read(appLifecycleProvider)) {
        // The signal tells of later changes only, so the present state is read once here. Without
        // a lifecycle object m_inForeground keeps its initial true.
        m_inForeground = lifecycle->state() == AppLifecycle::State::Resumed;
        m_lifecycle = connect(lifecycle.get(), &AppLifecycle::stateChanged, this,
                              [this](AppLifecycle::State state) {
                                  m_inForeground = state == AppLifecycle::State::Resumed;
                                  schedule();
                              });
    }
    m_adminSubscription = container.listen(adminUiUserIdProvider,
                                           [this](const auto &, const auto &) { adminSeen(); });
    // An announcement set before this point was only stored, because reset() needs the registry
    // for now(). It is turned into m_item here, and schedule() must come after that.
    reset();
    schedule();
}

// Adopts the first admin seen and keeps that one. If 7 signs in and later 9, m_adminId stays 7, so
// canRequest() and shown() turn false instead of passing to 9.
void AdminAnnouncementJobStatusState::adminSeen()
{
    if (!m_adminId && adminId()) {
        m_adminId = adminId();
        schedule();
    }
    Q_EMIT changed();
}

void AdminAnnouncementJobStatusState::setAnnouncement(const QVariant &announcement)
{
    m_announcement = announcement;
    const auto record = adminAnnouncementOf(announcement);
    const quint64 serial = record ? record->serial : 0;
    Q_EMIT inputsChanged();
    // The serial is compared with that of the last card given, not with the fetched m_item.
    // Setting the same card again therefore keeps the fetched copy, the pause and the running poll
    // window.
    if (serial != m_serial && registry()) {
        m_serial = serial;
        reset();
    }
    m_serial = serial;
    schedule();
}

void AdminAnnouncementJobStatusState::setAllowRequests(bool allow)
{
    if (m_allowRequests == allow)
        return;
    m_allowRequests = allow;
    Q_EMIT inputsChanged();
    // Withdrawing permission stops the timer but not a request already sent; its answer is still
    // taken.
    schedule();
    // buttonsEnabled depends on this flag but is notified through changed, so inputsChanged alone
    // would leave it outdated.
    Q_EMIT changed();
}

void AdminAnnouncementJobStatusState::setTickersEnabled(bool enabled)
{
    if (m_tickersEnabled == enabled)
        return;
    m_tickersEnabled = enabled;
    Q_EMIT inputsChanged();
    schedule();
}

QDateTime AdminAnnouncementJobStatusState::now() const
{
    return registry()->clock().now();
}

void AdminAnnouncementJobStatusState::reset()
{
    // Makes a reply still on its way stale. m_loading is left as it is: the old request clears it
    // when it ends and then calls schedule(), which starts polling the new item.
    ++m_generation;
    if (m_timer)
        m_timer->stop();
    m_item = adminAnnouncementOf(m_announcement);
    m_serial = m_item ? m_item->serial : 0;
    m_pollUntil = now().addMSecs(kPollWindow.count());
    m_paused = false;
    m_failed = false;
    m_errorText.clear();
    Q_EMIT changed();
}

bool AdminAnnouncementJobStatusState::canRequest() const
{
    // The test for a present m_adminId is needed because two empty optionals compare equal, which
    // would allow requests with nobody signed in.
    return registry() && m_allowRequests && m_tickersEnabled && m_inForeground && m_adminId &&
           adminId() == m_adminId;
}

void AdminAnnouncementJobStatusState::schedule()
{
    if (!m_timer)
        return;
    // Stopping first means each call either starts the full delay again or leaves the timer off.
    // While a request is out it stays off, and the end of that request schedules the next one.
    m_timer->stop();
    if (canRequest() && !m_loading && !m_paused && !m_failed && m_item && m_item->hasPendingJobs())
        m_timer->start(kPollDelay, [this] { tick(); });
}

void AdminAnnouncementJobStatusState::tick()
{
    if (!canRequest())
        return;
    // A tick exactly at the limit still asks. With instant answers the ticks come at 2, 4 and so
    // on up to 120 s, and the one at 122 s pauses. m_paused then holds schedule() back until
    // refresh(), a retry or another announcement.
    if (now() > m_pollUntil) {
        m_paused = true;
        Q_EMIT changed();
        return;
    }
    // The coroutine starts at once and goes on after the task object is destroyed, so the result
    // can be dropped; request() reports through members and signals.
    auto requesting = request(false, false);
    static_cast<void>(requesting);
}

void AdminAnnouncementJobStatusState::refresh()
{
    auto requesting = request(true, false);
    static_cast<void>(requesting);
}

void AdminAnnouncementJobStatusState::retryTranslation()
{
    auto requesting = request(false, true);
    static_cast<void>(requesting);
}

void AdminAnnouncementJobStatusState::toggleDetails()
{
    m_detailsOpen = !m_detailsOpen;
    Q_EMIT changed();
}

QCoro::Task<> AdminAnnouncementJobStatusState::request(bool manual, bool translate)
{
    // A call made while another request is out is dropped, not queued, so there is at most one at
    // a time.
    if (!canRequest() || m_loading || !m_item)
        co_return;
    // Taken before the first suspension, as are the copies below: while the reply is awaited the
    // object can go and its members can change.
    const auto life = aliveGuard();
    const std::optional<qint64> adminId = m_adminId;
    const int generation = m_generation;
    const AdminAnnouncement previous = *m_item;
    ProviderContainer &container = *registry();
    m_timer->stop();
    m_loading = true;
    m_errorText.clear();
    m_failed = false;
    // A plain poll leaves the window alone, or polling would extend itself without end. Only a
    // request by the admin opens a new one.
    if (manual || translate) {
        m_paused = false;
        m_pollUntil = now().addMSecs(kPollWindow.count());
    }
    Q_EMIT changed();
    // life has to be tested first, since the other two conditions read members.
    auto current = [&] { return life && m_generation == generation && this->adminId() == adminId; };
    try {
        auto repository = container.read(adminAnnouncementRepositoryProvider);
        auto fetching =
            translate ? repository->translate(previous.id) : repository->get(previous.id);
        const AdminAnnouncement reply = co_await fetching;
        if (current()) {
            m_item = reply;
            Q_EMIT reported(adminAnnouncementCard(reply, container.clock().now()));
            if (translate)
                container.invalidate(adminAnnouncementsProvider);
            // Only the step from pending to finished counts, and only if users can be affected: an
            // enabled announcement whose translation goes from pending to done refreshes their
            // list, a disabled one without a running test does not.
            if (previous.hasPendingJobs() && !reply.hasPendingJobs() &&
                (reply.enabled || reply.testRunning()))
                refreshUserAnnouncements(container);
        }
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (current()) {
            reportAdminWidgetError(container, error, *adminId);
            // Checked again because reporting runs other code, after which the object or the admin
            // may no longer be the same.
            if (current()) {
                // Keeps schedule() from arming the timer, so a failure ends polling until the next
                // refresh, retry or announcement.
                m_failed = true;
                m_errorText = translate ? buildApiErrorMessage(error, jobText(u"request_failed"_s),
                                                               appTextLookup())
                                        : jobText(u"job_status_unavailable"_s);
            }
        }
    }
    if (!life)
        co_return;
    // Done for stale replies too: this request set the flag, and if it stayed true neither polling
    // nor the buttons would work again.
    m_loading = false;
    Q_EMIT changed();
    schedule();
}

// The one gate for everything shown about a test: without a running test the chip, the details and
// their note are empty.
std::optional<AdminAnnouncementTestPush> AdminAnnouncementJobStatusState::testPush() const
{
    if (!m_item || !m_item->testRunning())
        return std::nullopt;
    return m_item->testPush;
}

bool AdminAnnouncementJobStatusState::shown() const
{
    if (!m_adminId || adminId() != m_adminId)
        return false;
    return !translationChip().isEmpty() || hasTestPush() || !m_errorText.isEmpty() || m_paused;
}

QVariantMap AdminAnnouncementJobStatusState::translationChip() const
{
    const QString state = m_item ? m_item->translationStatus.value_or(QString()) : QString();
    const QStringList both{u"job_translated"_s, u"job_translating"_s};
    if (state == u"done"_s)
        return chip(state, u"job_translated"_s, u"done"_s, both);
    if (state == u"failed"_s)
        return chip(state, u"job_translation_failed"_s, u"failed"_s, {u"job_translation_failed"_s});
    if (state == u"pending"_s)
        return chip(state, u"job_translating"_s, u"pending"_s, both);
    // A missing or unknown state gives no chip.
    return {};
}

QVariantMap AdminAnnouncementJobStatusState::testChip() const
{
    const auto push = testPush();
    if (!push)
        return {};
    const bool failures = push->failed.value_or(0) > 0;
    const QStringList all{u"job_test_failed"_s, u"job_test_done"_s, u"job_test_queued"_s,
                          u"job_test_sending"_s};
    // A sent push with failed = 2 gives the key "sent-true" and the failed chip; with failed
    // missing or 0 it gives "sent-false" and the done chip.
    const QString key = push->status + u'-' + (failures ? u"true"_s : u"false"_s);
    if (push->status == u"sent"_s)
        return failures ? chip(key, u"job_test_failed"_s, u"failed"_s, all)
                        : chip(key, u"job_test_done"_s, u"done"_s, all);
    // Any status other than sent and queued is shown as sending.
    return chip(key, push->status == u"queued"_s ? u"job_test_queued"_s : u"job_test_sending"_s,
                u"pending"_s, all);
}

bool AdminAnnouncementJobStatusState::showRetry() const
{
    return m_item && m_item->translationStatus == u"failed"_s;
}

QString AdminAnnouncementJobStatusState::detailsText() const
{
    const auto push = testPush();
    if (!push || push->status != u"sent"_s)
        return {};
    // Missing counts are taken as 0. The recipients also choose the plural form: with 12
    // recipients, 10 notified and 2 failed, the form is the one for 12.
    const auto recipients = push->recipients.value_or(0);
    return Tr::plural(u"admin.test_started"_s, double(recipients),
                      {{u"notified"_s, push->notified.value_or(0)},
                       {u"recipients"_s, recipients},
                       {u"failed"_s, push->failed.value_or(0)}});
}

QString AdminAnnouncementJobStatusState::detailsNote() const
{
    const auto push = testPush();
    if (!push)
        return {};
    if (push->status == u"sent"_s)
        return jobText(u"test_delivery_note"_s);
    return jobText(push->status == u"queued"_s ? u"test_push_queued"_s : u"test_push_sending"_s);
}

QString AdminAnnouncementJobStatusState::note() const
{
    // An error hides the pause text.
    if (!m_errorText.isEmpty())
        return m_errorText;
    return m_paused ? jobText(u"job_status_paused"_s) : QString();
}

} // namespace melodeck
