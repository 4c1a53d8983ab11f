/*
 * Loads the signed-in user's notification switches and lets them be changed one group at a time.
 * build() fills the list from the repository; updatePreference() publishes the changed list before
 * asking the service, then corrects it with the service's record or, on failure, the former one.
 * Each correction starts from the list held at that moment, so changes made to other groups during
 * the wait are kept.
 */
#include "notifications/application/notification_preferences_notifier.h"

#include "features/auth/application/auth_notifier.h"
#include "notifications/data/notification_repository.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

qsizetype indexOfGroup(const QList<NotificationPreferenceResponse> &list,
                       NotificationPreferenceGroup group)
{
    const auto found = std::find_if(list.begin(), list.end(), [group](const auto &preference) {
        return preference.group() == group;
    });
    return found == list.end() ? -1 : std::distance(list.begin(), found);
}

// `list` with the group's record replaced by `record`, appended when absent, removed when none.
QList<NotificationPreferenceResponse>
withRecord(QList<NotificationPreferenceResponse> list, NotificationPreferenceGroup group,
           const std::optional<NotificationPreferenceResponse> &record)
{
    const qsizetype index = indexOfGroup(list, group);
    if (!record) {
        if (index >= 0)
            list.removeAt(index);
    } else if (index >= 0) {
        list[index] = *record;
    } else {
        list.append(*record);
    }
    return list;
}

} // namespace

QCoro::Task<QList<NotificationPreferenceResponse>> NotificationPreferencesNotifier::build()
{
    // The session is watched, so a sign-in or sign-out builds the list anew; the repository below
    // is only read.
    const AsyncValue<AuthState> session = ref().watch(authProvider);
    // A session without a value counts as signed out: the list is empty and no request is made.
    if (!session.hasValue() || !session.value().isAuthenticated)
        co_return {};
    co_return co_await ref().read(notificationRepositoryProvider)->listPreferences();
}

NotificationPreferenceResponse
NotificationPreferencesNotifier::preferenceOf(const QList<NotificationPreferenceResponse> &list,
                                              NotificationPreferenceGroup group)
{
    const qsizetype index = indexOfGroup(list, group);
    if (index >= 0)
        return list[index];
    return NotificationPreferenceResponse({group, true, true});
}

QList<NotificationPreferenceResponse> NotificationPreferencesNotifier::currentList() const
{
    // Without a loaded list this is empty, so lookups find no record and preferenceOf() falls back
    // to both switches on.
    return state().valueOrNull().value_or(QList<NotificationPreferenceResponse>());
}

void NotificationPreferencesNotifier::publishList(QList<NotificationPreferenceResponse> list)
{
    setState(AsyncValue<QList<NotificationPreferenceResponse>>::data(std::move(list)));
}

QCoro::Task<> NotificationPreferencesNotifier::updatePreference(NotificationPreferenceGroup group,
                                                                std::optional<bool> inboxEnabled,
                                                                std::optional<bool> pushEnabled)
{
    auto alive = aliveGuard();
    const QList<NotificationPreferenceResponse> before = currentList();
    const qsizetype beforeIndex = indexOfGroup(before, group);
    // Stays empty for a group that was not listed, so a rollback removes the record added below
    // instead of leaving one the service never sent.
    const std::optional<NotificationPreferenceResponse> previous =
        beforeIndex >= 0 ? std::optional(before[beforeIndex]) : std::nullopt;
    const NotificationPreferenceResponse changed =
        preferenceOf(before, group).copyWith(inboxEnabled, pushEnabled);
    publishList(withRecord(before, group, changed));
    try {
        // Both switches of the changed record are sent, not just the argument given: turning push
        // off for an unlisted group starts from on and on and sends inbox on, push off.
        auto request = ref()
                           .read(notificationRepositoryProvider)
                           ->updatePreference(group, changed.inboxEnabled(), changed.pushEnabled());
        const NotificationPreferenceResponse saved = co_await request;
        // The notifier may have been destroyed during the wait, so its state is touched only while
        // the guard holds.
        if (alive)
            publishList(withRecord(currentList(), group, saved));
    } catch (...) {
        // Only this group goes back: another group's change may have landed meanwhile.
        if (alive)
            publishList(withRecord(currentList(), group, previous));
        // Raised even when the notifier is gone and nothing was put back.
        throw;
    }
}

const NotifierProvider<NotificationPreferencesNotifier> notificationPreferencesProvider{
    u"notificationPreferencesProvider"_s};

} // namespace melodeck
