/*
 * Puts the workspace's questions, file picks and loading overlay in front of the user through the
 * provider container. Dialogs go to the root navigator as a QML address plus a property map, and
 * the value the dialog closes with comes back through a coroutine. The loading overlay takes
 * another path: a library view is created from QML only to lend its presenter, and both are kept
 * together. Translation keys are resolved here, so callers pass keys, not finished text.
 */
#include "features/presentation_cockpit/workspace/dialog_media_action_host.h"

#include "components/loading_dialog_presenter.h"
#include "features/auth/presentation/root_navigator.h"
#include "features/library/library_view_host.h"
#include "file_chooser/file_chooser.h"
#include "localization/translator.h"
#include "platform_providers.h"
#include "registry/provider_container.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace melodeck {

WorkspaceDialogPresenter rootNavigatorDialogPresenter(ProviderContainer &container)
{
    // The returned function keeps only this pointer, so the container must outlive every copy of
    // the presenter.
    ProviderContainer *registry = &container;
    return [registry](QUrl url, QVariantMap properties) {
        return showDialogOnRootNavigator(*registry, std::move(url), std::move(properties));
    };
}

namespace {

// Owns the library view whose runner opens the overlay's dialog.
class NavigatorLoadingPresenter final : public LoadingDialogPresenter
{
public:
    NavigatorLoadingPresenter(std::unique_ptr<QObject> view,
                              std::unique_ptr<LoadingDialogPresenter> presenter)
        : m_view(std::move(view)), m_presenter(std::move(presenter))
    {
    }
    // Without a presenter the caller counts as not shown and open() gives null, which is how the
    // overlay stays closed when no navigator or view could be had.
    bool callerShown() const override { return m_presenter && m_presenter->callerShown(); }
    std::unique_ptr<Dialog> open(DeferredLoadingOverlayController &controller) override
    {
        return m_presenter ? m_presenter->open(controller) : nullptr;
    }

private:
    // Declared before m_presenter so that it is destroyed after it: the presenter was handed out
    // by this view.
    std::unique_ptr<QObject> m_view;
    std::unique_ptr<LoadingDialogPresenter> m_presenter;
};

} // namespace

std::unique_ptr<LoadingDialogPresenter> rootNavigatorLoadingPresenter(ProviderContainer &container,
                                                                      QQuickItem *caller)
{
    QQuickItem *navigator = container.read(rootNavigatorProvider)->navigator();
    QQmlEngine *engine = navigator ? qmlEngine(navigator) : nullptr;
    // No navigator, or one without an engine, still yields an object, so callers get a presenter
    // that opens nothing instead of a null pointer.
    if (!engine)
        return std::make_unique<NavigatorLoadingPresenter>(nullptr, nullptr);
    QQmlComponent component(engine, QUrl(u"qrc:/Melodeck/Library/SongActions.qml"_s));
    std::unique_ptr<QObject> object(component.create());
    auto *view = qobject_cast<LibraryViewHost *>(object.get());
    // A component that fails to load creates no object; the cast then gives null and ends here
    // too.
    if (!view)
        return std::make_unique<NavigatorLoadingPresenter>(nullptr, nullptr);
    // The navigator stands in when no caller is given. The caller is set before the presenter is
    // requested from the view.
    view->setCaller(caller ? caller : navigator);
    std::unique_ptr<LoadingDialogPresenter> presenter = view->loadingPresenter();
    // The view moves along with its presenter; left in the local pointer it would be destroyed on
    // return.
    return std::make_unique<NavigatorLoadingPresenter>(std::move(object), std::move(presenter));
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
    // The key is left out when the question has no colour, so the dialog sees an absent property,
    // not an invalid one.
    if (question.confirmColor)
        properties.insert(u"confirmColor"_s, QColor::fromRgba(*question.confirmColor));
    auto asking = m_present(LibraryViewHost::componentsDialog(u"ConfirmationDialog"_s), properties);
    const QVariant answer = co_await asking;
    // A dismissed dialog closes with an invalid value and counts as a refusal.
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
