/*
 * Feeds one organisation list to a view from the provider that the source name selects. Attaching
 * or changing the source renews the subscription, and a report from the provider copies its state
 * into the members before signalling.
 */
#include "organizations/screens/organization_list_state.h"

#include "features/auth/application/app_text_lookup.h"
#include "localization/translator.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "organizations/application/organizations_notifier.h"
#include "organizations/screens/organization_variant.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The providers differ in type, hence the template. With a value held, a reload or a failure shows
// neither as loading nor as an error; the list simply stays.
template <typename Provider>
void applyState(const Provider &provider, ProviderContainer &container, QVariantList &list,
                bool &loading, bool &hasValue, QString &error)
{
    const auto value = container.read(provider);
    hasValue = value.hasValue();
    loading = value.isLoading() && !hasValue;
    list = hasValue ? organizationRecordsToVariant(*value.valueOrNull()) : QVariantList();
    error = value.hasError() && !hasValue ? apiFailureMessage(value.error()) : QString();
}

} // namespace

void OrganizationListState::setSource(const QString &source)
{
    if (source == m_source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
    subscribe();
}

void OrganizationListState::attached()
{
    subscribe();
}

void OrganizationListState::subscribe()
{
    // Old subscriptions are dropped before the registry check, so a changed source leaves none
    // behind. Without a registry nothing more happens until attached() calls again.
    m_subscriptions.clear();
    if (!registry())
        return;
    withProvider([this](const auto &provider) {
        m_subscriptions.push_back(
            registry()->listen(provider, [this](const auto &, const auto &) { update(); }));
    });
    // Reads the present state at once instead of waiting for a first change.
    update();
}

void OrganizationListState::update()
{
    if (!registry())
        return;
    withProvider([this](const auto &provider) {
        applyState(provider, *registry(), m_organizations, m_loading, m_hasValue, m_errorMessage);
    });
    Q_EMIT changed();
}

// The visitor is called with exactly one provider. An unknown source name falls through to the
// accessible list.
template <typename F> void OrganizationListState::withProvider(F visit)
{
    if (m_source == u"all"_s)
        visit(organizationsApiProvider);
    else if (m_source == u"editableSongs"_s)
        visit(editableSongOrganizationsProvider);
    else if (m_source == u"editableSongbooks"_s)
        visit(editableSongbookOrganizationsProvider);
    else if (m_source == u"editableSetlists"_s)
        visit(editableSetlistOrganizationsProvider);
    else
        visit(accessibleOrganizationsProvider);
}

// Searches the list currently held, so an id outside this source, or one not loaded yet, gives
// null.
QVariant OrganizationListState::organization(qint64 id) const
{
    for (const QVariant &item : m_organizations) {
        if (item.toMap().value(u"id"_s).toLongLong() == id)
            return item;
    }
    return QVariant::fromValue(nullptr);
}

} // namespace melodeck
