/*
 * Holds which library a new song will go to and turns that into the dialog's result. Either setter
 * recomputes the target from both inputs, so they can arrive in any order, but setting one after
 * chooseTarget discards the pick. No target is distinct from a target without an id, which means
 * personal.
 */
#include "features/songs/add_song_dialog_state.h"

#include "organizations/application/workspace_scope_preferences.h"

using namespace Qt::StringLiterals;

namespace melodeck {

void AddSongDialogState::setOrganizations(const QVariantList &organizations)
{
    // The maps are kept beside the typed list because selectedOrganization returns the whole
    // entry, including keys the typed copy drops, such as imageUrl.
    m_organizationMaps = organizations;
    m_organizations.clear();
    for (const QVariant &entry : organizations) {
        const QVariantMap map = entry.toMap();
        m_organizations.append(OrganizationResponse(
            {.id = map.value(u"id"_s).toLongLong(), .name = map.value(u"name"_s).toString()}));
    }
    resetTarget();
}

void AddSongDialogState::setInitialOrganizationId(const QVariant &id)
{
    m_initial = id;
    resetTarget();
}

void AddSongDialogState::resetTarget()
{
    const std::optional<qint64> scope = m_initial.isNull() || !m_initial.isValid()
                                            ? std::nullopt
                                            : std::optional<qint64>(m_initial.toLongLong());
    m_target = initialAddSongTarget(m_organizations, scope);
    Q_EMIT changed();
}

QString AddSongDialogState::targetLabel() const
{
    return addSongTargetLabel(m_target, m_organizations);
}

QVariant AddSongDialogState::selectedOrganization() const
{
    if (!m_target || !m_target->organizationId)
        return {};
    for (const QVariant &entry : m_organizationMaps) {
        if (entry.toMap().value(u"id"_s).toLongLong() == *m_target->organizationId)
            return entry;
    }
    return {};
}

void AddSongDialogState::chooseTarget(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return;
    const qint64 id = value.toLongLong();
    // The personal marker becomes an empty target, so it is not stored as an organisation id; 12
    // gives a target with id 12.
    m_target = id == personalWorkspaceScope ? SongImportTarget{} : SongImportTarget{id};
    Q_EMIT changed();
}

QVariant AddSongDialogState::currentChoice() const
{
    if (!m_target)
        return {};
    return m_target->organizationId ? QVariant(*m_target->organizationId)
                                    : QVariant(personalWorkspaceScope);
}

// Personal is written as a null id here, unlike in currentChoice, because addSongChoiceOf would
// read the marker as a real organisation id.
QVariant AddSongDialogState::resultFor(const QString &mode) const
{
    if (!m_target)
        return {};
    return QVariantMap{{u"mode"_s, mode},
                       {u"organizationId"_s, m_target->organizationId
                                                 ? QVariant(*m_target->organizationId)
                                                 : QVariant()}};
}

} // namespace melodeck
