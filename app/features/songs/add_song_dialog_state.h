#pragma once

#include "features/songs/add_song_target.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The add-song dialog: where the new song goes (starting from the library's scope) and, once
// a target is set, the way it comes in. The desktop cannot take photos.
class AddSongDialogState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // [{ id, name }]: the organisations the user may create songs in.
    Q_PROPERTY(QVariantList organizations READ organizations WRITE setOrganizations NOTIFY changed)
    // The library's scope: null, -1 (personal) or an organisation id.
    Q_PROPERTY(QVariant initialOrganizationId READ initialOrganizationId WRITE
                   setInitialOrganizationId NOTIFY changed)
    Q_PROPERTY(bool hasTarget READ hasTarget NOTIFY changed)
    Q_PROPERTY(bool personalTarget READ personalTarget NOTIFY changed)
    Q_PROPERTY(QString targetLabel READ targetLabel NOTIFY changed)
    // The chosen organisation's map as given in `organizations`; null otherwise.
    Q_PROPERTY(QVariant selectedOrganization READ selectedOrganization NOTIFY changed)
    Q_PROPERTY(bool canTakePhotos READ canTakePhotos CONSTANT)
public:
    explicit AddSongDialogState(QObject *parent = nullptr) : QObject(parent) {}

    QVariantList organizations() const { return m_organizationMaps; }
    void setOrganizations(const QVariantList &organizations);
    QVariant initialOrganizationId() const { return m_initial; }
    void setInitialOrganizationId(const QVariant &id);
    bool hasTarget() const { return m_target.has_value(); }
    bool personalTarget() const { return m_target && !m_target->organizationId; }
    QString targetLabel() const;
    QVariant selectedOrganization() const;
    bool canTakePhotos() const { return false; }

    // The organisation filter dialog's answer: -1 personal, else an organisation id.
    Q_INVOKABLE void chooseTarget(const QVariant &value);
    // The current choice for that dialog: -1, the organisation id, or null.
    Q_INVOKABLE QVariant currentChoice() const;
    // { mode, organizationId } for a tile, or null while there is no target.
    Q_INVOKABLE QVariant resultFor(const QString &mode) const;

Q_SIGNALS:
    void changed();

private:
    void resetTarget();

    QVariantList m_organizationMaps;
    QList<OrganizationResponse> m_organizations;
    QVariant m_initial;
    std::optional<SongImportTarget> m_target;
};

} // namespace melodeck
