#pragma once

#include "components/deferred_loading_message.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace melodeck {

class LibraryViewHost;

// The caller's own texts of a delete (or a removal, which passes its own loading text).
struct DeleteSongsTexts
{
    std::optional<QString> title;
    std::optional<QString> message;
    std::optional<QString> confirmLabel;
    std::optional<QString> loadingLabel;
    std::optional<QString> successMessage;
    std::optional<QString> successActionLabel;
    std::function<void()> onSuccessAction;
};

// Where the songs may go: their library when the caller knows it (none: personal).
struct SongCollectionOptions
{
    std::optional<qint64> compatibleOrganizationId;
    std::optional<qint64> currentSongbookId;
    bool hasKnownCompatibleOrganizationId = false;
};

// The song actions many screens offer, alike everywhere: each asks through the shared
// dialog, runs under the loading overlay and reports in a toast.
class SongActionsHelper
{
public:
    // Never raises: a failure of `operation` becomes the error toast.
    static QCoro::Task<> deleteSongs(LibraryViewHost &view,
                                     std::function<QCoro::Task<>()> operation,
                                     QList<qint64> songIds, DeleteSongsTexts texts = {});
    // The add-to-songbook picker; `onSuccess` once it closed with true.
    static QCoro::Task<> moveSongs(LibraryViewHost &view, std::function<void()> onSuccess,
                                   QList<qint64> songIds, SongCollectionOptions options = {});
    // The set lists' add picker, when that area has filled its slot; nothing otherwise.
    static QCoro::Task<> addToSetlist(LibraryViewHost &view, std::function<void()> onSuccess,
                                      QList<qint64> songIds, SongCollectionOptions options = {});
};

// The five timed texts of a delete or removal of `songCount` songs.
QList<DeferredLoadingMessage> buildSongLoadingMessages(int songCount, const QString &firstText,
                                                       bool isRemoval);

// The set lists' add-to-set-list dialog (a QML component taking `songIds`,
// `compatibleOrganizationId` and `hasKnownCompatibleOrganizationId`, closing with true once
// the songs were added); empty until the set lists fill it.
extern const Provider<QUrl> addSelectedToSetlistDialogProvider;

} // namespace melodeck
