/*
 * Works out what the screen of one organisation shows and how its navigation answers, reading the
 * providers on demand. The list, policy and busy listeners store nothing: they ask for a change
 * signal, after which the getters read again. An exit request freezes the organisation and its
 * policy, so the content can stay up once the live list no longer holds it. `select` and `back`
 * answer with a word that tells the view what to do, and refuse while media work is busy.
 */
#include "organizations/screens/organization_screen_state.h"

#include "components/toast_feedback.h"
#include "features/auth/application/app_text_lookup.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_loss_notifier.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/screens/organization_neighbours_port.h"
#include "organizations/screens/organization_variant.h"
#include "organizations/screens/permission_flags.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace melodeck {

void OrganizationScreenState::attached()
{
    // An id set before the registry was there left `subscribe` with nothing to listen to, so it
    // runs again here.
    subscribe();
}

void OrganizationScreenState::setOrganizationId(qint64 id)
{
    if (id == m_organizationId)
        return;
    // The id has to be stored first, since `subscribe` picks the policy and busy providers by it.
    m_organizationId = id;
    subscribe();
}

void OrganizationScreenState::setSection(const QString &section)
{
    if (section == m_section)
        return;
    m_section = section;
    Q_EMIT changed();
}

void OrganizationScreenState::setPresentationBusy(bool busy)
{
    if (busy == m_presentationBusy)
        return;
    m_presentationBusy = busy;
    Q_EMIT changed();
}

// Either source is enough: the flag set from outside, or the media provider for this organisation.
// The provider is asked only with a registry and a positive id.
bool OrganizationScreenState::busy() const
{
    return m_presentationBusy ||
           (registry() && m_organizationId > 0 &&
            registry()->read(organizationMediaBusyProvider(m_organizationId)));
}

void OrganizationScreenState::subscribe()
{
    // Runs on attaching and on each new id, so the earlier listeners go first; otherwise they
    // would pile up and still report the previous organisation.
    m_subscriptions.clear();
    if (!registry() || m_organizationId <= 0)
        return;
    const auto onChange = [this](const auto &, const auto &) { m_changedLater.request(); };
    m_subscriptions.push_back(registry()->listen(accessibleOrganizationsProvider, onChange));
    m_subscriptions.push_back(
        registry()->listen(organizationAccessPolicyProvider(m_organizationId), onChange));
    m_subscriptions.push_back(
        registry()->listen(organizationMediaBusyProvider(m_organizationId), onChange));
    m_subscriptions.push_back(
        listenForAccessLoss(*registry(), [this](const OrganizationAccessLoss &loss) {
            if (loss.organizationId == m_organizationId && m_closesOnAccessLoss)
                scheduleClose();
        }));
    m_subscriptions.push_back(
        listenForExitRequests(*registry(), [this](const OrganizationExitRequest &request) {
            // Requests for other organisations are ignored. For this one the freeze happens
            // whether or not the screen closes itself, and comes before the close is scheduled.
            if (request.organizationId != m_organizationId)
                return;
            freeze();
            if (m_closesOnAccessLoss)
                scheduleClose();
        }));
    Q_EMIT changed();
}

void OrganizationScreenState::freeze()
{
    // The list may already have dropped the organisation; a null result then leaves an earlier
    // frozen copy in place.
    const QVariant live = liveOrganization();
    if (!live.isNull())
        m_frozenOrganization = live;
    // Read before the flag is set, because `currentPolicy` returns the frozen policy once the flag
    // stands. A second freeze therefore keeps the first policy.
    m_frozenPolicy = currentPolicy();
    // A flag apart from the optional, since the policy may not be loaded at this moment: "none" is
    // then frozen too, and the live policy is no longer consulted.
    m_frozenPolicyKnown = true;
    Q_EMIT changed();
}

void OrganizationScreenState::scheduleClose()
{
    // After the current frame; a screen that goes first closes nothing.
    QTimer::singleShot(0, this, [this] { Q_EMIT closeRequested(); });
}

QVariant OrganizationScreenState::liveOrganization() const
{
    if (!registry())
        return QVariant::fromValue(nullptr);
    const auto &list = registry()->notifier(accessibleOrganizationsProvider).state().valueOrNull();
    if (list) {
        for (const OrganizationResponse &organization : *list) {
            if (organization.id() == m_organizationId)
                return organizationRecordToVariant(organization);
        }
    }
    // A null pointer value reaches QML as null, where an invalid QVariant would be undefined.
    return QVariant::fromValue(nullptr);
}

QVariant OrganizationScreenState::organization() const
{
    return m_frozenOrganization.isValid() && !m_frozenOrganization.isNull() ? m_frozenOrganization
                                                                            : liveOrganization();
}

// An organisation at hand, frozen or live, wins over the state of the list. After that a value is
// tested before an error: a list holding ids 3 and 5 gives "missing" for id 7, even if the state
// also carries an error.
QString OrganizationScreenState::body() const
{
    if (!organization().isNull())
        return u"content"_s;
    if (!registry())
        return u"loading"_s;
    const auto state = registry()->notifier(accessibleOrganizationsProvider).state();
    if (state.hasValue())
        return u"missing"_s;
    return state.hasError() ? u"error"_s : u"loading"_s;
}

QString OrganizationScreenState::errorMessage() const
{
    if (!registry())
        return {};
    const auto state = registry()->notifier(accessibleOrganizationsProvider).state();
    return state.hasError() ? apiFailureMessage(state.error()) : QString();
}

std::optional<OrganizationAccessPolicy> OrganizationScreenState::currentPolicy() const
{
    if (m_frozenPolicyKnown)
        return m_frozenPolicy;
    if (!registry() || m_organizationId <= 0)
        return std::nullopt;
    return registry()
        ->notifier(organizationAccessPolicyProvider(m_organizationId))
        .state()
        .valueOrNull();
}

// Null stands both for "not frozen" and for "frozen without a policy"; a map is given only when a
// policy was there to freeze.
QVariant OrganizationScreenState::frozenPolicy() const
{
    if (!m_frozenPolicyKnown || !m_frozenPolicy)
        return QVariant::fromValue(nullptr);
    return QVariantMap{{u"isOwner"_s, m_frozenPolicy->isOwner},
                       {u"isMember"_s, m_frozenPolicy->isMember},
                       {u"permissions"_s, permissionsToVariant(m_frozenPolicy->permissions)}};
}

bool OrganizationScreenState::canInviteMembers() const
{
    const auto policy = currentPolicy();
    return policy && policy->canInviteMembers();
}

bool OrganizationScreenState::canEditOrganization() const
{
    const auto policy = currentPolicy();
    return policy && policy->canEditOrganization();
}

// One of the two rights is enough, so a member who may edit set lists can upload without the right
// to edit the organisation.
bool OrganizationScreenState::canUpload() const
{
    const auto policy = currentPolicy();
    return policy && (policy->canEditOrganization() || policy->canEditSetlists());
}

QUrl OrganizationScreenState::venueDialog() const
{
    return registry() ? registry()->read(organizationNeighboursPortProvider).venueDialog : QUrl();
}

QUrl OrganizationScreenState::presentationPanel() const
{
    return registry() ? registry()->read(organizationNeighboursPortProvider).presentationPanel
                      : QUrl();
}

// On a compact layout a section other than the overview is left to the view to push, and
// `m_section` stays as it was: `select("members", true)` returns "push", while `select("members",
// false)` switches and returns "inPlace".
QString OrganizationScreenState::select(const QString &section, bool compact)
{
    if (busy())
        return u"none"_s;
    if (!compact || section == u"overview"_s) {
        setSection(section);
        return u"inPlace"_s;
    }
    return u"push"_s;
}

// With "members" shown in place on a compact layout the answer is false, as the overview comes
// first; a section route or a wide layout may pop at once.
bool OrganizationScreenState::canPop(bool compact) const
{
    return !busy() && (m_isSectionRoute || !compact || m_section == u"overview"_s);
}

QString OrganizationScreenState::back(bool fromCompactHeader, bool compact)
{
    if (busy())
        return u"none"_s;
    // Tested before `canPop`, so the compact header returns to the overview even where a pop would
    // be allowed, as with `compact` false.
    if (fromCompactHeader && !m_isSectionRoute && m_section != u"overview"_s) {
        setSection(u"overview"_s);
        return u"overview"_s;
    }
    if (canPop(compact))
        return u"pop"_s;
    // A refused pop on a compact layout goes back to the overview instead.
    if (compact && !m_isSectionRoute && m_section != u"overview"_s) {
        setSection(u"overview"_s);
        return u"overview"_s;
    }
    return u"none"_s;
}

} // namespace melodeck
