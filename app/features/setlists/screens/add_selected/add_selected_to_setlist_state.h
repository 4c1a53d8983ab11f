#pragma once

#include "components/screen_state.h"
#include "models/api/setlist_detail_response.h"
#include "models/api/setlist_response.h"
#include "registry/subscription.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace melodeck {

class ProviderContainer;

// Which upcoming set lists take songs chosen elsewhere: those of the songs' one library in
// which the user may edit set lists, dated today or later. The songs go to every ticked set in
// the order ticked; repeats are confirmed once first.
class AddSelectedToSetlistState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList songIds MEMBER m_songIdsArgument NOTIFY changed)
    Q_PROPERTY(QVariant compatibleOrganizationId MEMBER m_organizationArgument NOTIFY changed)
    Q_PROPERTY(bool hasKnownCompatibleOrganizationId MEMBER m_hasKnownOrganization NOTIFY changed)
    // "loading", "error" or "list".
    Q_PROPERTY(QString view READ view NOTIFY changed)
    // Each { id, setlist, organizationName, selected }, earliest first.
    Q_PROPERTY(QVariantList candidates READ candidates NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    Q_PROPERTY(QVariantList selectedIds READ selectedIds NOTIFY changed)
public:
    explicit AddSelectedToSetlistState(QObject *parent = nullptr);
    ~AddSelectedToSetlistState() override;

    QString view() const;
    QVariantList candidates() const;
    QString emptyText() const;
    bool canConfirm() const;
    bool isSaving() const { return m_isSaving; }
    QVariantList selectedIds() const;

    Q_INVOKABLE void toggle(qint64 setlistId);
    // Loads the ticked sets and asks `duplicatesFound` when one holds a song already, else adds.
    Q_INVOKABLE void save();
    // The answer to `duplicatesFound`: true adds the songs, repeats included.
    Q_INVOKABLE void answerDuplicates(bool confirmed);

Q_SIGNALS:
    void changed();
    void duplicatesFound();
    // Every ticked set received the songs.
    void added();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    // The songs' library: none for personal, an organisation id, or open (no set matches).
    struct Target
    {
        bool fixed = false;
        std::optional<qint64> organizationId;
    };
    Target target() const;
    QList<qint64> songIds() const;
    std::vector<SetlistResponse> candidateSetlists() const;
    void watch();
    static QCoro::Task<void> runCheck(QPointer<AddSelectedToSetlistState> self,
                                      QPointer<ProviderContainer> container, QList<qint64> setIds,
                                      QList<qint64> songIds);
    static QCoro::Task<void> runAdd(QPointer<AddSelectedToSetlistState> self,
                                    QPointer<ProviderContainer> container, QList<qint64> setIds,
                                    QList<qint64> songIds, QList<SetlistDetailResponse> details);
    static void reportFailure(QPointer<AddSelectedToSetlistState> self,
                              QPointer<ProviderContainer> container, std::exception_ptr error);

    QVariantList m_songIdsArgument;
    QVariant m_organizationArgument;
    bool m_hasKnownOrganization = false;
    QList<qint64> m_selected;
    bool m_isSaving = false;
    // The sets loaded for the question, kept until it is answered.
    QList<SetlistDetailResponse> m_pendingDetails;
    QList<qint64> m_pendingSetIds;
};

} // namespace melodeck
