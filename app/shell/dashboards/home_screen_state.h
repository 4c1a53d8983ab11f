#pragma once

#include "components/screen_state.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "registry/provider_container.h"
#include "shell/dashboards/home_sources.h"
#include "shell/dashboards/home_summary.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// What both homes share: they own no data, they watch the library, set lists,
// organisations, user and attention sources, derive from them on every change and tell the
// screen (`changed`) only when what it shows differs. Counts that are unknown read null.
// The create actions open their dialogs through `dialogRequested`, which the screen
// answers with showAppDialog.
class HomeScreenState : public ScreenState
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString greetingTitle READ greetingTitle NOTIFY changed)
    Q_PROPERTY(QString greetingDescription READ greetingDescription NOTIFY changed)
    Q_PROPERTY(qint64 currentUserId READ currentUserId NOTIFY changed)
    // { songs, songbooks, upcomingSets (null while unknown), songsUnknown,
    //   songbooksUnknown, setsUnknown, setsAvailable, hasOrganizations }
    Q_PROPERTY(QVariantMap counts READ counts NOTIFY changed)
    // { list, loading, errorMessage, offline } of the accessible organisations.
    Q_PROPERTY(QVariantMap organizations READ organizations NOTIFY changed)
    // { shown, digest, visibility (addresses, empty when not built), unreadChatCount,
    //   notifications, liveSessions, pendingInvitationCount }
    Q_PROPERTY(QVariantMap attention READ attention NOTIFY changed)
    // The set lists' and live sessions' views: { summaryCard, heroSurface, liveBadge }.
    Q_PROPERTY(QVariantMap setlistViews READ setlistViews NOTIFY changed)
    Q_PROPERTY(bool canCreateSetlist READ canCreateSetlist NOTIFY changed)
    Q_PROPERTY(bool canCreateSongbook READ canCreateSongbook NOTIFY changed)
public:
    explicit HomeScreenState(QObject *parent = nullptr);
    ~HomeScreenState() override;

    QString greetingTitle() const { return m_greetingTitle; }
    QString greetingDescription() const { return m_greetingDescription; }
    qint64 currentUserId() const { return m_currentUserId; }
    std::optional<qint64> signedInUserId() const
    {
        return m_currentUserId >= 0 ? std::optional(m_currentUserId) : std::nullopt;
    }
    QVariantMap counts() const { return m_counts; }
    QVariantMap organizations() const { return m_organizations; }
    QVariantMap attention() const { return m_attention; }
    QVariantMap setlistViews() const { return m_setlistViews; }
    bool canCreateSetlist() const { return m_canCreateSetlist; }
    bool canCreateSongbook() const { return m_canCreateSongbook; }

    // Every home source discarded, so each loads again.
    Q_INVOKABLE void retry();
    // The create dialogs, once the scope they start with is known; none opens when the
    // home has gone meanwhile.
    Q_INVOKABLE void showCreateOrganization();
    Q_INVOKABLE void showCreateSetlist();
    Q_INVOKABLE void showCreateSongbook();

Q_SIGNALS:
    void changed();
    // Open `dialog` with showAppDialog and these properties.
    void dialogRequested(const QUrl &dialog, const QVariantMap &properties);

protected:
    // The screen's own part of a new derivation.
    virtual void derive(const HomeSources &sources, const HomeCounts &counts,
                        const QDateTime &now) = 0;

private:
    void attached() override;
    // The greeting and every text built here follow the interface language.
    void languageSwitched() override { update(); }
    void update();
    // Every property `changed` announces, in the form two derivations compare.
    QVariantList shownValues() const;
    QCoro::Task<void>
    requestCreateDialog(QUrl dialog,
                        const NotifierProvider<DerivedOrganizationsNotifier> &editable);

    QString m_greetingTitle;
    QString m_greetingDescription;
    qint64 m_currentUserId = -1;
    QVariantMap m_counts;
    QVariantMap m_organizations;
    QVariantMap m_attention;
    QVariantMap m_setlistViews;
    bool m_canCreateSetlist = false;
    bool m_canCreateSongbook = false;
    QVariantList m_shown;
};

// The scope a create dialog starts with, from the organisations in which the user may
// create that kind: -1 (personal) when there are none, else absent (an invalid QVariant: the
// user chooses); a failed read counts as some.
QCoro::Task<QVariant>
createDialogPreset(ProviderContainer &container,
                   const NotifierProvider<DerivedOrganizationsNotifier> &editable);

} // namespace melodeck
