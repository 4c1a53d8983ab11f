#pragma once

#include "models/api/songbook_response.h"
#include "registry/async_notifier.h"
#include "registry/provider.h"

#include <QByteArray>
#include <QCoroTask>

#include <optional>

namespace melodeck {

class SongbookRepository;

// The songbooks of the chosen scope (personal, one organisation, or everything accessible)
// and every change to a songbook's own record.
class SongbooksNotifier : public AsyncNotifier<QList<SongbookResponse>>
{
    Q_OBJECT
public:
    explicit SongbooksNotifier(Ref &ref) : AsyncNotifier(ref) {}

    // Loading, then the list or the error; never raises.
    QCoro::Task<> refresh();
    // The list or the error without a loading state; never raises.
    QCoro::Task<> refreshSilently();
    // An organisation id, -1 for the personal library, none for everything.
    QCoro::Task<> filterByOrganization(std::optional<qint64> scope);

    QCoro::Task<SongbookResponse> createSongbook(QString name, QString coverColor,
                                                 QString coverIcon,
                                                 std::optional<qint64> organizationId);
    QCoro::Task<> updateSongbook(qint64 songbookId, QString name, QString coverColor,
                                 QString coverIcon);
    // Gone from the list at once; put back in its place when the service refuses.
    QCoro::Task<> deleteSongbook(qint64 songbookId);
    QCoro::Task<> uploadCoverImage(qint64 songbookId, QByteArray bytes, QString fileName);
    QCoro::Task<> deleteCover(qint64 songbookId);
    // The chosen scope is everything accessible: the list is every songbook the user can reach.
    bool coversAllAccessible() const { return !m_scope.personalOnly && !m_scope.organizationId; }
    // Drops an organisation's songbooks from the loaded list; returns their ids.
    QList<qint64> removeCachedSongbooksByOrganization(qint64 organizationId);

protected:
    QCoro::Task<QList<SongbookResponse>> build() override;

private:
    struct Scope
    {
        bool personalOnly = false;
        std::optional<qint64> organizationId;
        friend bool operator==(const Scope &, const Scope &) = default;
    };

    QCoro::Task<QList<SongbookResponse>> fetch(Scope scope);
    // Loads for the current scope; a reply for a scope no longer current, overtaken by a later
    // reload or older than a change made here meanwhile is dropped.
    QCoro::Task<> reload(bool showLoading);
    QList<SongbookResponse> currentList() const;
    void setList(QList<SongbookResponse> list);
    void invalidateDerived();
    void invalidateAfterDelete(qint64 songbookId);

    Scope m_scope;
    // Counts the changes made here (a created, renamed or removed songbook) and the reloads
    // started, so that a read begun before either never replaces the list after them.
    quint64 m_localChanges = 0;
    quint64 m_reloads = 0;
};

// The thin entry point of the songbook dialogs: every change goes to SongbooksNotifier. It has
// no value of its own (its build settles at once with true).
class GlobalSongbookNotifier : public AsyncNotifier<bool>
{
    Q_OBJECT
public:
    explicit GlobalSongbookNotifier(Ref &ref) : AsyncNotifier(ref) {}

    QCoro::Task<SongbookResponse> createSongbook(QString name, QString coverColor,
                                                 QString coverIcon,
                                                 std::optional<qint64> organizationId);
    QCoro::Task<> updateSongbook(qint64 songbookId, QString name, QString coverColor,
                                 QString coverIcon);
    QCoro::Task<> deleteSongbook(qint64 songbookId);
    QCoro::Task<> uploadCoverImage(qint64 songbookId, QByteArray bytes, QString fileName);
    QCoro::Task<> deleteCover(qint64 songbookId);

protected:
    QCoro::Task<bool> build() override { co_return true; }

private:
    SongbooksNotifier &songbooks();
};

extern const NotifierProvider<SongbooksNotifier> songbooksApiProvider;
extern const NotifierProvider<GlobalSongbookNotifier> globalSongbookNotifierProvider;

} // namespace melodeck
