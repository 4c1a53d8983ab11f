/*
 * Opens the import dialogs on the root navigator and turns their loosely typed QVariant answers
 * into typed results. Both dialog functions suspend until the dialog closes and answer nullopt
 * when the result lacks the expected form, which covers a dismissed dialog.
 */
#include "features/song_import/application/import_dialogs.h"

#include "components/app_toast_notifier.h"
#include "features/auth/presentation/root_navigator.h"
#include "features/library/library_view_host.h"
#include "organizations/screens/organization_variant.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QUrl importDialog(const QString &name)
{
    return QUrl(u"qrc:/Melodeck/SongImport/%1.qml"_s.arg(name));
}

} // namespace

bool NavigatorImportActionView::shown() const
{
    return m_container && m_container->read(rootNavigatorProvider)->navigator();
}

QCoro::Task<std::optional<QString>> NavigatorImportActionView::showImportTextDialog()
{
    if (!m_container)
        co_return std::nullopt;
    auto showing = showDialogOnRootNavigator(*m_container, importDialog(u"ImportTextDialog"_s), {});
    const QVariant text = co_await showing;
    // The type is tested, not the content, so an empty text is still an answer.
    if (text.typeId() != QMetaType::QString)
        co_return std::nullopt;
    co_return text.toString();
}

void NavigatorImportActionView::showErrorToast(const QString &message)
{
    if (m_container)
        m_container->notifier(appToastProvider).showErrorToast(message);
}

// The list is taken by value because it is read again after the wait.
QCoro::Task<std::optional<SongImportTargetSelection>>
showSongImportTargetPicker(ProviderContainer &container, QList<OrganizationResponse> organizations)
{
    auto showing = showDialogOnRootNavigator(
        container, importDialog(u"SongImportTargetPicker"_s),
        {{u"organizations"_s, organizationRecordsToVariant(organizations)}});
    const QVariant result = co_await showing;
    const QVariant chosen = result.toMap().value(u"organizationId"_s);
    // A result without the key gives an invalid value, which is kept apart from a real choice.
    if (!chosen.isValid() || chosen.isNull())
        co_return std::nullopt;
    const qint64 id = chosen.toLongLong();
    // A negative id stands for the personal library, so no organisation is looked up.
    if (id < 0)
        co_return SongImportTargetSelection{{}, std::nullopt};
    SongImportTargetSelection selection{{id}, std::nullopt};
    // If no entry matches, the selection keeps the id and its organisation stays empty.
    for (const OrganizationResponse &organization : organizations) {
        if (organization.id() == id)
            selection.organization = organization;
    }
    co_return selection;
}

} // namespace melodeck
