/*
 * Tells QML whether a set list's presentation settings can be saved as organisation defaults or
 * restored, and starts either operation. Setting an id or attaching renews the subscriptions, and
 * their callback emits the single `changed` signal that the properties share. The getters keep no
 * copy of the watched state but read it from the registry, so a binding woken by `changed` gets
 * the current answer.
 */
#include "features/presentation_cockpit/inspector/presentation_settings_actions.h"

#include "features/lyrics_presentation/lyrics_presentation_notifier.h"
#include "features/presentation_media/application/presentation_settings_controller.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "registry/provider_container.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {
Q_LOGGING_CATEGORY(lcSettingsActions, "melodeck.presentation.settings_actions", QtInfoMsg)

// A refused or failed action is told by the settings status bar; the log keeps the cause.
QCoro::Task<> logFailure(QCoro::Task<bool> action, const char *what)
{
    // The task was passed by value, so this coroutine's frame owns it until the operation ends.
    try {
        const bool done = co_await action;
        if (!done)
            qCInfo(lcSettingsActions) << what << "was refused";
    } catch (const std::exception &error) {
        qCWarning(lcSettingsActions) << what << "failed:" << error.what();
    }
}
} // namespace

PresentationSettingsActions::PresentationSettingsActions(QObject *parent) : ScreenState(parent) {}

PresentationSettingsActions::~PresentationSettingsActions() = default;

void PresentationSettingsActions::setSetlistId(qint64 id)
{
    if (id == m_setlistId)
        return;
    m_setlistId = id;
    resubscribe();
}

void PresentationSettingsActions::setOrganizationId(qint64 id)
{
    if (id == m_organizationId)
        return;
    m_organizationId = id;
    resubscribe();
}

void PresentationSettingsActions::resubscribe()
{
    // Emptied before the checks, so an id set back to 0 doesn't keep the subscription made for the
    // earlier one.
    m_settings = {};
    m_presentation = {};
    m_policy = {};
    if (registry() && m_setlistId > 0) {
        auto tell = [this] { Q_EMIT changed(); };
        m_settings =
            registry()->subscribe(presentationSettingsControllerProvider(m_setlistId), tell);
        m_presentation =
            registry()->subscribe(lyricsPresentationNotifierProvider(m_setlistId), tell);
        if (m_organizationId > 0)
            m_policy =
                registry()->subscribe(organizationAccessPolicyProvider(m_organizationId), tell);
    }
    // Emitted even when nothing was subscribed, because the ids, `showsSave` and `restoreLabelKey`
    // change with the ids alone.
    Q_EMIT changed();
}

bool PresentationSettingsActions::isEditMode() const
{
    return registry() && m_setlistId > 0 &&
           registry()->read(lyricsPresentationNotifierProvider(m_setlistId)).isEditMode();
}

bool PresentationSettingsActions::canEditSetlists() const
{
    if (!registry() || m_organizationId <= 0)
        return false;
    const auto policy = registry()->read(organizationAccessPolicyProvider(m_organizationId));
    // A policy that is still loading or has failed grants nothing; an error counts as a refusal
    // even if a value is present.
    return policy.hasValue() && !policy.hasError() && policy.value().canEditSetlists();
}

bool PresentationSettingsActions::canSave() const
{
    if (!showsSave() || !registry() || m_setlistId <= 0)
        return false;
    // Read once, so `loaded` and `isSaving` are judged from the same state.
    const PresentationSettingsState settings =
        registry()->read(presentationSettingsControllerProvider(m_setlistId));
    return canEditSetlists() && !isEditMode() && settings.loaded && !settings.isSaving;
}

bool PresentationSettingsActions::showsRestore() const
{
    return registry() && m_setlistId > 0 &&
           registry()->read(presentationSettingsControllerProvider(m_setlistId)).source ==
               u"setlist"_s;
}

bool PresentationSettingsActions::canRestore() const
{
    // `showsRestore` must come first: it proves that the registry exists and the set list id is
    // positive before the registry is read again.
    return showsRestore() && !isEditMode() &&
           !registry()->read(presentationSettingsControllerProvider(m_setlistId)).isSaving;
}

QString PresentationSettingsActions::restoreLabelKey() const
{
    return m_organizationId > 0 ? u"presentation.restore_org_defaults"_s
                                : u"presentation.restore_defaults"_s;
}

void PresentationSettingsActions::saveOrganizationDefaults()
{
    // The right may have gone while the confirmation was open.
    if (!registry() || !canEditSetlists())
        return;
    // `canEditSetlists` is false for organisation id 0, so a personal set list never gets this
    // far.
    auto saving = registry()
                      ->notifier(presentationSettingsControllerProvider(m_setlistId))
                      .saveOrganization(m_organizationId);
    auto logging = logFailure(std::move(saving), "saving the organisation's defaults");
    Q_UNUSED(logging);
}

void PresentationSettingsActions::restoreDefaults()
{
    if (!registry() || m_setlistId <= 0)
        return;
    auto restoring =
        registry()->notifier(presentationSettingsControllerProvider(m_setlistId)).reset();
    // A QCoro task keeps running after its handle is destroyed, so the restore and its logging
    // outlast this call.
    auto logging = logFailure(std::move(restoring), "restoring the defaults");
    Q_UNUSED(logging);
}

} // namespace melodeck
