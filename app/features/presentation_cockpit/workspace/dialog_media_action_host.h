#pragma once

#include "features/presentation_media/application/presentation_media_actions.h"

#include <QUrl>
#include <QVariantMap>

#include <functional>

namespace melodeck {

// The media actions' host for a panel whose dialogs open on the root navigator: its
// questions in the shared confirmation dialog, its files through the registry's file dialog.
class DialogMediaActionHost final : public PresentationMediaActionHost
{
    Q_OBJECT
public:
    using DialogPresenter = std::function<QCoro::Task<QVariant>(QUrl, QVariantMap)>;

    DialogMediaActionHost(ProviderContainer &container, DialogPresenter present,
                          QObject *parent = nullptr);

    QCoro::Task<bool> confirm(PresentationMediaConfirmation question) override;
    QCoro::Task<std::optional<QString>> chooseFile(QStringList extensions) override;

private:
    ProviderContainer &m_container;
    DialogPresenter m_present;
};

} // namespace melodeck
