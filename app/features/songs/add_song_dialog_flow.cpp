/*
 * Carries the add-song choice to the QML dialog and back: organisations and scope go in as a
 * property map, the coroutine suspends until the dialog yields a result, and that result is parsed
 * into a typed choice. The mode words and map keys are a contract with the dialog side, so change
 * both together.
 */
#include "features/songs/add_song_dialog_flow.h"

#include "features/library/library_view_host.h"
#include "registry/provider_container.h"
#include "shell/ports/import_port.h"
#include "shell/ports/song_editor_port.h"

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
    // A result that is not a map converts to an empty one, whose empty mode string matches no
    // entry and so ends as no choice.
    const QVariantMap map = result.toMap();
    const auto mode = modes.constFind(map.value(u"mode"_s).toString());
    if (mode == modes.cend())
        return std::nullopt;
    const QVariant organization = map.value(u"organizationId"_s);
    AddSongChoice choice;
    choice.mode = *mode;
    // A missing or null id leaves organizationId unset instead of becoming 0 through toLongLong.
    if (organization.isValid() && !organization.isNull())
        choice.organizationId = organization.toLongLong();
    return choice;
}

QCoro::Task<std::optional<AddSongChoice>>
showAddSongDialogOnRoot(ProviderContainer &container, QList<OrganizationResponse> organizations,
                        std::optional<qint64> scope)
{
    QVariantList choices;
    for (const OrganizationResponse &organization : organizations) {
        choices.append(QVariantMap{{u"id"_s, organization.id()},
                                   {u"name"_s, organization.name()},
                                   {u"imageUrl"_s, organization.imageUrl().value_or(QString())}});
    }
    const QUrl dialog(u"qrc:/Melodeck/Songs/AddSongDialog.qml"_s);
    // An unset scope travels as an invalid QVariant, which is distinct from any id. Both
    // availability flags are read once, before the suspension.
    const QVariantMap properties{
        {u"organizations"_s, choices},
        {u"initialOrganizationId"_s, scope ? QVariant(*scope) : QVariant()},
        {u"editorAvailable"_s, container.read(songEditorPortProvider).available},
        {u"importAvailable"_s, container.read(importPortProvider).available}};
    auto showing = showDialogOnRootNavigator(container, dialog, properties);
    const QVariant result = co_await showing;
    co_return addSongChoiceOf(result);
}

} // namespace melodeck
