#pragma once

#include "async/clock_timer.h"
#include "components/screen_state.h"
#include "features/library/paged_songs_notifier.h"
#include "features/setlists/domain/song_picker_filter_selection.h"
#include "features/setlists/ports/setlist_live_port.h"
#include "models/api/setlist_song_response.h"
#include "models/api/song_response.h"
#include "registry/subscription.h"

#include <QAbstractItemModel>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace melodeck {

class ProviderContainer;
class SongPickerRowsModel;

// The label of the picker's sort chip for a sort field and order.
QString sortFilterLabelKey(ApiSongSortField field, ApiSortOrder order);

// The one song picker for putting songs into a set list, in three modes: add (any number of
// songs added to the set with one confirm, repeats confirmed first), live add (one song and
// a position, returned as a draft) and chat attachment (one organisation song, returned at
// once). Arguments are read once, when the picker opens.
class AddSongsToSetlistDialogState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant setlistId MEMBER m_setlistIdArgument NOTIFY changed)
    Q_PROPERTY(QVariant organizationId MEMBER m_organizationIdArgument NOTIFY changed)
    // SetlistSongResponse values.
    Q_PROPERTY(QVariantList existingSongs MEMBER m_existingArgument NOTIFY changed)
    Q_PROPERTY(bool liveMode MEMBER m_liveMode NOTIFY changed)
    Q_PROPERTY(bool liveAddAtPosition MEMBER m_liveAddAtPosition NOTIFY changed)
    Q_PROPERTY(bool chatAttachment MEMBER m_chatAttachment NOTIFY changed)
    Q_PROPERTY(bool embedded MEMBER m_embedded NOTIFY changed)
    // A follower's song request: an empty library asks them to search it, not to create songs.
    Q_PROPERTY(bool songRequest MEMBER m_songRequest NOTIFY changed)

    Q_PROPERTY(QAbstractItemModel *rows READ rows NOTIFY rowsChanged)
    // "error", "loading", "empty" or "rows".
    Q_PROPERTY(QString listMode READ listMode NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY changed)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY changed)
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY changed)
    Q_PROPERTY(QString appliedSearchQuery READ appliedSearchQuery NOTIFY changed)
    Q_PROPERTY(bool showMinLengthHint READ showMinLengthHint NOTIFY changed)
    Q_PROPERTY(int minLengthRemaining READ minLengthRemaining NOTIFY changed)
    Q_PROPERTY(QString sortLabel READ sortLabel NOTIFY changed)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY changed)
    Q_PROPERTY(bool searchAuthor READ searchAuthor NOTIFY changed)
    Q_PROPERTY(bool searchLyrics READ searchLyrics NOTIFY changed)
    Q_PROPERTY(QStringList selectedTags READ selectedTags NOTIFY changed)
    // "bar" (the active-filter bar with a framed filter button), "chips" (three chips and a
    // filter icon button) or "none".
    Q_PROPERTY(QString filterArea READ filterArea NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // Empty: no confirm action.
    Q_PROPERTY(QString confirmLabel READ confirmLabel NOTIFY changed)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    // "NOW", "NEXT" or "END".
    Q_PROPERTY(QString livePosition READ livePosition WRITE setLivePosition NOTIFY changed)
    Q_PROPERTY(QVariantList selectedIds READ selectedIds NOTIFY changed)
public:
    static constexpr auto searchDebounce = std::chrono::milliseconds(400);
    static constexpr auto minLengthHintDelay = std::chrono::seconds(2);
    static constexpr int minSearchLength = 3;
    static constexpr int pageSize = 20;
    static constexpr qreal nextPageDistance = 160;

    explicit AddSongsToSetlistDialogState(QObject *parent = nullptr);
    ~AddSongsToSetlistDialogState() override;

    QAbstractItemModel *rows() const;
    QString listMode() const;
    QString errorMessage() const;
    QString emptyTitle() const;
    QString emptyMessage() const;
    bool isLoadingMore() const { return m_isLoadingMore; }
    QString searchQuery() const { return m_searchQuery; }
    QString appliedSearchQuery() const { return m_appliedSearchQuery; }
    bool showMinLengthHint() const { return m_showMinLengthHint; }
    int minLengthRemaining() const;
    QString sortLabel() const;
    bool sortAscending() const { return m_filter.sortOrder == ApiSortOrder::asc; }
    bool searchAuthor() const { return m_filter.searchAuthor; }
    bool searchLyrics() const { return m_filter.searchLyrics; }
    QStringList selectedTags() const { return m_filter.tags; }
    QString filterArea() const;
    QString title() const;
    QString confirmLabel() const;
    bool hasChanges() const;
    bool isSaving() const { return m_isSaving; }
    QString livePosition() const { return wireForm(m_livePosition); }
    void setLivePosition(const QString &position);
    QVariantList selectedIds() const;

    // The query of the list shown now.
    PagedSongsQuery songsQuery() const;

    Q_INVOKABLE void setSearchQuery(const QString &text);
    Q_INVOKABLE void listScrolled(qreal contentY, qreal viewHeight, qreal contentHeight);
    Q_INVOKABLE bool isSelected(qint64 songId) const { return m_selectedIds.contains(songId); }
    Q_INVOKABLE void toggleSong(int row);
    // The filter dialog's start, and what it returned (undefined when it was closed).
    Q_INVOKABLE QVariantMap filterSelection() const { return m_filter.toVariant(); }
    Q_INVOKABLE void applyFilter(const QVariant &selection);
    Q_INVOKABLE void removeSearchScope(bool author, bool lyrics);
    Q_INVOKABLE void removeTag(const QString &tag);
    // The confirm action. Add mode may first ask about repeats (duplicatesRequested).
    Q_INVOKABLE void save();
    // The duplicate dialog's answer: the ticked ids, or undefined when it was closed.
    Q_INVOKABLE void resolveDuplicates(const QVariant &approved);

Q_SIGNALS:
    void changed();
    void rowsChanged();
    // Close the dialog with this result (true, the created entries, a draft or a song).
    void closeRequested(const QVariant &result);
    // Embedded live add: the chosen draft; the panel stays.
    void livePicked(const QVariant &draft);
    // Ask which repeats to add: { id, title, author } per song, in the order chosen.
    void duplicatesRequested(const QVariantList &songs, bool allowEmptySelection);

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    bool anyPickerMode() const { return m_liveMode || m_liveAddAtPosition || m_chatAttachment; }
    void readArguments();
    const NotifierFamily<PagedSongsQuery, PagedSongsNotifier> &songsFamily() const;
    void showQuery();
    void readList();
    void followDetail();
    void persistChatFilter();
    void addSongs(QList<qint64> ids);
    std::optional<SongResponse> songAt(int row) const;
    static QCoro::Task<void> runAdd(QPointer<AddSongsToSetlistDialogState> self,
                                    QPointer<ProviderContainer> container, qint64 setlistId,
                                    QList<qint64> ids, QList<SetlistSongResponse> existing,
                                    bool liveMode);

    QVariant m_setlistIdArgument;
    QVariant m_organizationIdArgument;
    QVariantList m_existingArgument;
    bool m_liveMode = false;
    bool m_liveAddAtPosition = false;
    bool m_chatAttachment = false;
    bool m_embedded = false;
    bool m_songRequest = false;

    std::optional<qint64> m_setlistId;
    std::optional<qint64> m_organizationId;
    QList<SetlistSongResponse> m_existing;
    QList<qint64> m_selectedIds;
    QHash<qint64, SongResponse> m_selectedSongs;
    std::optional<SongResponse> m_selectedLiveSong;
    LiveSongRequestPosition m_livePosition = LiveSongRequestPosition::next;
    QString m_searchQuery;
    QString m_appliedSearchQuery;
    SongPickerFilterSelection m_filter;
    bool m_showMinLengthHint = false;
    bool m_isSaving = false;
    QString m_listMode = QStringLiteral("loading");
    QString m_errorMessage;
    bool m_isLoadingMore = false;
    // The chosen ids while the duplicate dialog is open.
    QList<qint64> m_pendingIds;

    std::unique_ptr<SongPickerRowsModel> m_rows;
    Subscription m_listSubscription;
    Subscription m_detailSubscription;
    std::unique_ptr<ClockTimer> m_searchTimer;
    std::unique_ptr<ClockTimer> m_hintTimer;
};

} // namespace melodeck
