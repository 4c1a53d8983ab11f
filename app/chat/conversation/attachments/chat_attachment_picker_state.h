#pragma once

#include "components/screen_state.h"
#include "models/api/setlist_response.h"
#include "models/api/songbook_response.h"
#include "registry/provider.h"
#include "registry/subscription.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

class ProviderContainer;

// The song picker a conversation attaches songs from: the set lists' song dialog in its chat
// mode (properties organizationId and chatAttachment: true; it closes with the song), which
// the conversation's start-up fills. Empty, the attach menu's song entry opens nothing.
extern const Provider<QUrl> chatSongPickerDialogProvider;

// One attach picker's list: the organisation's set lists or songbooks, filtered by the
// search and ordered as the picker shows them, with each tile's texts.
class ChatAttachmentPickerState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // "setlist" or "songbook".
    Q_PROPERTY(QString kind MEMBER m_kind NOTIFY changed)
    Q_PROPERTY(qint64 organizationId MEMBER m_organizationId NOTIFY changed)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    // "loading", "error" or "data".
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    // [{index, title, organizationName, line, month, day, coverColor, coverImageUrl}].
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY changed)
public:
    explicit ChatAttachmentPickerState(QObject *parent = nullptr);

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    QString phase() const;
    QString errorMessage() const;
    QVariantList items() const;
    QString emptyTitle() const;
    QString emptyMessage() const;
    // The record of a shown tile, as the picker closes with it.
    Q_INVOKABLE QVariant pick(int index) const;
    Q_INVOKABLE void retry();
    // The shown records, in order.
    QList<SetlistResponse> shownSetlists() const;
    QList<SongbookResponse> shownSongbooks() const;

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    QString organizationName(std::optional<qint64> id) const;

    QString m_kind = QStringLiteral("setlist");
    qint64 m_organizationId = 0;
    QString m_query;
    Subscription m_subscription;
};

} // namespace melodeck
