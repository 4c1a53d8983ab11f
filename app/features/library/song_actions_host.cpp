/*
 * Turns calls from QML into song workflows: script values become typed ids, texts and options, the
 * matching coroutine starts, and `workflowFinished` carries its name when it is over. The
 * invokables do not wait for the workflow, so that signal is how a screen learns of the end. Input
 * is read leniently: values that are no ids are dropped and absent texts stay unset. The methods
 * that need the registry start nothing, and so signal nothing, when there is no container.
 */
#include "features/library/song_actions_host.h"

#include "components/js_async_action.h"
#include "features/library/all_songs_notifier.h"
#include "features/library/bulk_song_copy_flow.h"
#include "features/library/bulk_song_delete.h"
#include "features/library/song_actions_helper.h"
#include "organizations/application/organizations_notifier.h"
#include "registry/provider_container.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Keeps order and duplicates and skips what does not convert to an integer: ["7", "x", 9] gives 7
// and 9.
QList<qint64> idsOf(const QVariantList &list)
{
    QList<qint64> ids;
    for (const QVariant &value : list) {
        bool ok = false;
        const qint64 id = value.toLongLong(&ok);
        if (ok)
            ids.append(id);
    }
    return ids;
}

// Undefined, null and a `texts` that is no object all give none; an empty string still counts as a
// text the caller gave.
std::optional<QString> textOf(const QJSValue &texts, const QString &name)
{
    const QJSValue value = texts.isObject() ? texts.property(name) : QJSValue();
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return value.toString();
}

SongCollectionOptions collectionOptions(const QVariantMap &options)
{
    SongCollectionOptions result;
    // An absent key, a null and a value that is no integer all give none, while 0 is kept as an
    // id.
    const auto id = [&](const QString &name) -> std::optional<qint64> {
        const QVariant value = options.value(name);
        bool ok = false;
        const qint64 number = value.toLongLong(&ok);
        return value.isValid() && !value.isNull() && ok ? std::optional<qint64>(number)
                                                        : std::nullopt;
    };
    result.compatibleOrganizationId = id(u"compatibleOrganizationId"_s);
    result.currentSongbookId = id(u"currentSongbookId"_s);
    // A missing key reads as false, so leaving out the organisation id does not by itself claim a
    // known library.
    result.hasKnownCompatibleOrganizationId =
        options.value(u"hasKnownCompatibleOrganizationId"_s).toBool();
    return result;
}

// Runs a workflow and tells the view when it is over.
QCoro::Task<> tracked(QPointer<SongActionsHost> host, QString name, QCoro::Task<> workflow)
{
    // The host may be destroyed while this is suspended; the QPointer then turns null and the
    // signal is skipped. An exception from the workflow leaves at this await, before the signal.
    co_await std::move(workflow);
    if (host)
        Q_EMIT host->workflowFinished(name);
}

} // namespace

// Anything that cannot be called, such as an argument left out in QML, becomes an empty function,
// which has to be tested before it is called.
std::function<void()> SongActionsHost::callback(const QJSValue &function)
{
    if (!function.isCallable())
        return {};
    return [function]() mutable { function.call(); };
}

void SongActionsHost::deleteSongs(const QJSValue &operation, const QVariantList &songIds,
                                  const QJSValue &texts)
{
    DeleteSongsTexts given;
    given.title = textOf(texts, u"title"_s);
    given.message = textOf(texts, u"message"_s);
    given.confirmLabel = textOf(texts, u"confirmLabel"_s);
    given.loadingLabel = textOf(texts, u"loadingLabel"_s);
    given.successMessage = textOf(texts, u"successMessage"_s);
    given.successActionLabel = textOf(texts, u"successActionLabel"_s);
    if (texts.isObject())
        given.onSuccessAction = callback(texts.property(u"onSuccessAction"_s));
    AsyncAction action = jsAsyncAction(qmlEngine(this), operation);
    tracked(
        this, u"deleteSongs"_s,
        SongActionsHelper::deleteSongs(*this, std::move(action), idsOf(songIds), std::move(given)));
}

void SongActionsHost::moveSongs(const QVariantList &songIds, const QVariantMap &options,
                                const QJSValue &onSuccess)
{
    tracked(this, u"moveSongs"_s,
            SongActionsHelper::moveSongs(*this, callback(onSuccess), idsOf(songIds),
                                         collectionOptions(options)));
}

void SongActionsHost::addToSetlist(const QVariantList &songIds, const QVariantMap &options,
                                   const QJSValue &onSuccess)
{
    tracked(this, u"addToSetlist"_s,
            SongActionsHelper::addToSetlist(*this, callback(onSuccess), idsOf(songIds),
                                            collectionOptions(options)));
}

void SongActionsHost::deleteSelectedSongsFromLibrary()
{
    ProviderContainer *registry = container();
    if (!registry)
        return;
    // The namespace must be spelled out: inside the class the plain name finds this member, not
    // the free function.
    tracked(
        this, u"deleteSelectedSongsFromLibrary"_s,
        melodeck::deleteSelectedSongsFromLibrary(*this, registry->read(allSongsNotifierProvider)));
}

void SongActionsHost::copySongs(const QVariantList &songIds, bool offerPersonal,
                                const QVariantList &organizationIds, const QJSValue &onCopied)
{
    ProviderContainer *registry = container();
    if (!registry)
        return;
    // The outer loop runs over the wanted ids, so the caller's order wins: 5, 2 against a list
    // holding 2, 5 gives 5, 2. Ids not in the list are dropped.
    const QList<qint64> wanted = idsOf(organizationIds);
    QList<OrganizationResponse> organizations;
    // When the organisation list has no value, the copy still starts, with no organisation to
    // offer.
    if (const auto loaded = registry->read(organizationsApiProvider).valueOrNull()) {
        for (qint64 id : wanted) {
            for (const OrganizationResponse &organization : *loaded) {
                if (organization.id() == id)
                    organizations.append(organization);
            }
        }
    }
    tracked(this, u"copySongs"_s,
            copySongsWithReview(*this, idsOf(songIds), offerPersonal, organizations,
                                callback(onCopied)));
}

} // namespace melodeck
