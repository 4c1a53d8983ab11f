#pragma once

#include "features/presentation_media/application/presentation_media_actions.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>

#include <functional>

namespace melodeck {

class LoadingDialogPresenter;

// A dialog opened on the root navigator and the value it closed with (invalid: dismissed).
using WorkspaceDialogPresenter = std::function<QCoro::Task<QVariant>(QUrl, QVariantMap)>;
// The workspace's dialogs as the screens open them: on the registry's root navigator.
WorkspaceDialogPresenter rootNavigatorDialogPresenter(ProviderContainer &container);
// The deferred loading overlay's dialog on the root navigator, opened only while `caller` is
// on a window; without a navigator it never opens.
std::unique_ptr<LoadingDialogPresenter> rootNavigatorLoadingPresenter(ProviderContainer &container,
                                                                      QQuickItem *caller);

// The media actions' host for a panel whose dialogs open on the root navigator: its
// questions in the shared confirmation dialog, its files through the registry's file dialog.
class DialogMediaActionHost final : public PresentationMediaActionHost
{
    Q_OBJECT
public:
    DialogMediaActionHost(ProviderContainer &container, WorkspaceDialogPresenter present,
                          QObject *parent = nullptr);

    QCoro::Task<bool> confirm(PresentationMediaConfirmation question) override;
    QCoro::Task<std::optional<QString>> chooseFile(QStringList extensions) override;

private:
    ProviderContainer &m_container;
    WorkspaceDialogPresenter m_present;
};

} // namespace melodeck
