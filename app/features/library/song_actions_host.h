#pragma once

#include "features/library/library_view_host.h"

#include <QJSValue>
#include <QVariantList>
#include <QVariantMap>

namespace melodeck {

// The song actions as a screen's QML calls them; SongActions.qml opens their dialogs.
class SongActionsHost : public LibraryViewHost
{
    Q_OBJECT
    QML_ELEMENT
public:
    using LibraryViewHost::LibraryViewHost;

    // `operation` may return a promise; `texts` holds the optional title, message,
    // confirmLabel, loadingLabel, successMessage, successActionLabel and onSuccessAction.
    Q_INVOKABLE void deleteSongs(const QJSValue &operation, const QVariantList &songIds,
                                 const QJSValue &texts = QJSValue());
    // `options`: compatibleOrganizationId, currentSongbookId, hasKnownCompatibleOrganizationId.
    Q_INVOKABLE void moveSongs(const QVariantList &songIds, const QVariantMap &options = {},
                               const QJSValue &onSuccess = QJSValue());
    Q_INVOKABLE void addToSetlist(const QVariantList &songIds, const QVariantMap &options = {},
                                  const QJSValue &onSuccess = QJSValue());
    // The song library's current selection.
    Q_INVOKABLE void deleteSelectedSongsFromLibrary();
    // Offers the personal library when asked and the organisations of the given ids, in
    // that order, as the user's organisation list holds them.
    Q_INVOKABLE void copySongs(const QVariantList &songIds, bool offerPersonal,
                               const QVariantList &organizationIds,
                               const QJSValue &onCopied = QJSValue());

Q_SIGNALS:
    // A workflow started here has finished.
    void workflowFinished(const QString &name);

private:
    std::function<void()> callback(const QJSValue &function);
};

} // namespace melodeck
