#include "features/songs/add_song_dialog_flow.h"

#include "features/auth/presentation/root_navigator.h"
#include "features/library/library_view_host.h"
#include "registry/provider_container.h"
#include "shell/ports/song_editor_port.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

using namespace Qt::StringLiterals;

namespace melodeck {

std::optional<AddSongChoice> addSongChoiceOf(const QVariant &result)
{
    using Mode = AddSongChoice::Mode;
    static const QHash<QString, Mode> modes{{u"manual"_s, Mode::Manual},
                                            {u"text"_s, Mode::Text},
                                            {u"camera"_s, Mode::Camera},
                                            {u"gallery"_s, Mode::Gallery},
                                            {u"document"_s, Mode::Document}};
    const QVariantMap map = result.toMap();
    const auto mode = modes.constFind(map.value(u"mode"_s).toString());
    if (mode == modes.cend())
        return std::nullopt;
    const QVariant organization = map.value(u"organizationId"_s);
    AddSongChoice choice;
    choice.mode = *mode;
    if (organization.isValid() && !organization.isNull())
        choice.organizationId = organization.toLongLong();
    return choice;
}

QCoro::Task<std::optional<AddSongChoice>>
showAddSongDialogOnRoot(ProviderContainer &container, QList<OrganizationResponse> organizations,
                        std::optional<qint64> scope)
{
    QQuickItem *navigator = container.read(rootNavigatorProvider)->navigator();
    QQmlEngine *engine = navigator ? qmlEngine(navigator) : nullptr;
    if (!engine)
        co_return std::nullopt;
    // The library's view of dialogs opens this one as it opens its own.
    QQmlComponent component(engine, QUrl(u"qrc:/Melodeck/Library/SongActions.qml"_s));
    const std::unique_ptr<QObject> object(component.create());
    auto *view = qobject_cast<LibraryViewHost *>(object.get());
    if (!view)
        co_return std::nullopt;
    view->setCaller(navigator);
    QVariantList choices;
    for (const OrganizationResponse &organization : organizations) {
        choices.append(QVariantMap{{u"id"_s, organization.id()},
                                   {u"name"_s, organization.name()},
                                   {u"imageUrl"_s, organization.imageUrl().value_or(QString())}});
    }
    const QUrl dialog(u"qrc:/Melodeck/Songs/AddSongDialog.qml"_s);
    const QVariantMap properties{
        {u"organizations"_s, choices},
        {u"initialOrganizationId"_s, scope ? QVariant(*scope) : QVariant()},
        {u"editorAvailable"_s, container.read(songEditorPortProvider).available}};
    const QVariant result = co_await view->showDialog(dialog, properties);
    co_return addSongChoiceOf(result);
}

} // namespace melodeck
