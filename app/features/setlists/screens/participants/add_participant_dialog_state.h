#pragma once

#include "components/screen_state.h"
#include "registry/subscription.h"

#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

class ProviderContainer;

// Which accepted members of the set's organisation take part: the current participants
// ticked, a search by name, and the final list of user ids handed to the caller's save. The
// member list shows from the cache at once and reloads after the first frame.
class AddParticipantDialogState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant organizationId MEMBER m_organizationIdArgument NOTIFY changed)
    Q_PROPERTY(QVariantList participantUserIds MEMBER m_participantArgument NOTIFY changed)
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY changed)
    // { value, title, selected, leadingData: { firstName, lastName, email, photoUrl, themeValue }
    // }.
    Q_PROPERTY(QVariantList options READ options NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    Q_PROPERTY(QVariantList selectedIds READ selectedIds NOTIFY changed)
public:
    explicit AddParticipantDialogState(QObject *parent = nullptr);

    QString searchQuery() const { return m_searchQuery; }
    QVariantList options() const;
    bool isLoading() const;
    bool hasError() const;
    QString emptyText() const;
    bool hasChanges() const;
    bool isSaving() const { return m_isSaving; }
    // The ticked ids: the kept participants in their order, then those ticked here.
    QVariantList selectedIds() const;

    Q_INVOKABLE void setSearchQuery(const QString &text);
    Q_INVOKABLE void toggle(const QVariant &userId);
    // Starts a save: the ids to hand over, or undefined while one runs.
    Q_INVOKABLE QVariant beginSave();
    // The save failed (its action told the user): back to editing with the choice intact.
    Q_INVOKABLE void saveFailed();

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    void refreshMembers();

    QVariant m_organizationIdArgument;
    QVariantList m_participantArgument;
    std::optional<qint64> m_organizationId;
    QList<qint64> m_initial;
    QList<qint64> m_selected;
    QString m_searchQuery;
    bool m_isSaving = false;
    Subscription m_members;
};

} // namespace melodeck
