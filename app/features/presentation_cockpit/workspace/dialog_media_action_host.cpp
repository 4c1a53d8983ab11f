#include "features/presentation_cockpit/workspace/dialog_media_action_host.h"

#include "features/library/library_view_host.h"
#include "file_chooser/file_chooser.h"
#include "localization/translator.h"
#include "platform_providers.h"
#include "registry/provider_container.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace melodeck {

WorkspaceDialogPresenter rootNavigatorDialogPresenter(ProviderContainer &container)
{
    ProviderContainer *registry = &container;
    return [registry](QUrl url, QVariantMap properties) {
        return showDialogOnRootNavigator(*registry, std::move(url), std::move(properties));
    };
}

DialogMediaActionHost::DialogMediaActionHost(ProviderContainer &container,
                                             WorkspaceDialogPresenter present, QObject *parent)
    : PresentationMediaActionHost(parent), m_container(container), m_present(std::move(present))
{
}

QCoro::Task<bool> DialogMediaActionHost::confirm(PresentationMediaConfirmation question)
{
    QVariantMap properties{{u"title"_s, Tr::t(question.titleKey)},
                           {u"message"_s, Tr::t(question.messageKey)},
                           {u"confirmLabel"_s, Tr::t(question.confirmLabelKey)},
                           {u"destructive"_s, question.destructive}};
    if (question.confirmColor)
        properties.insert(u"confirmColor"_s, QColor::fromRgba(*question.confirmColor));
    auto asking = m_present(LibraryViewHost::componentsDialog(u"ConfirmationDialog"_s), properties);
    const QVariant answer = co_await asking;
    co_return answer.isValid() && answer.toBool();
}

QCoro::Task<std::optional<QString>> DialogMediaActionHost::chooseFile(QStringList extensions)
{
    FileChoice choice{Tr::t(u"presentation.media_upload"_s),
                      Tr::t(u"presentation.media_library_formats"_s), std::move(extensions)};
    auto choosing = m_container.read(fileChooserProvider)->chooseFile(choice);
    co_return co_await choosing;
}

} // namespace melodeck
