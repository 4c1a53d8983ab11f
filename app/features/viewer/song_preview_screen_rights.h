#pragma once

#include "async/coalesced_call.h"
#include "registry/provider_container.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace melodeck {

class SongPreviewScreenState;

// What the user may do with the shown song and its set list: edit, fill a set list or a
// songbook with it, copy it out. Each right is watched, so the frame and the menus follow
// it. The screen owns it; QML reaches it as `viewer.rights`.
class SongPreviewScreenRights : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)
    Q_PROPERTY(bool canEditCurrentSetlist READ canEditCurrentSetlist NOTIFY changed)
    Q_PROPERTY(bool hasSongbookTarget READ hasSongbookTarget NOTIFY changed)
    Q_PROPERTY(bool hasSetlistTarget READ hasSetlistTarget NOTIFY changed)
    Q_PROPERTY(bool hasValidCopyTarget READ hasValidCopyTarget NOTIFY changed)
public:
    explicit SongPreviewScreenRights(SongPreviewScreenState &screen);

    bool canEdit() const;
    bool canEditCurrentSetlist() const;
    bool hasSongbookTarget() const;
    bool hasSetlistTarget() const;
    bool canCopySong() const;
    bool hasValidCopyTarget() const;
    // The organisations a copy of the shown song may go to (all but its own).
    Q_INVOKABLE QVariantList copyTargetOrganizationIds() const;

    // Listens to every right of the shown song and set list again.
    void watch();

Q_SIGNALS:
    // Follows the screen's `changed`.
    void changed();

private:
    SongPreviewScreenState &m_screen;
    std::vector<Subscription> m_subscriptions;
    CoalescedCall m_changed;
};

} // namespace melodeck
