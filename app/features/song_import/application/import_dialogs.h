#pragma once

#include "features/song_import/application/song_import_actions.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>

#include <memory>
#include <optional>

namespace melodeck {

class ProviderContainer;

// The import actions' view in the program: its dialogs open on the root navigator and its
// toasts in the registry's one slot; it is shown while the registry and the navigator are.
class NavigatorImportActionView final : public ImportActionView
{
public:
    explicit NavigatorImportActionView(ProviderContainer &container) : m_container(&container) {}

    bool shown() const override;
    QCoro::Task<std::optional<QString>> showImportTextDialog() override;
    void showErrorToast(const QString &message) override;

private:
    QPointer<ProviderContainer> m_container;
};

// The destination of imported songs: the personal library, then the given organisations in
// their order; none when dismissed.
QCoro::Task<std::optional<SongImportTargetSelection>>
showSongImportTargetPicker(ProviderContainer &container, QList<OrganizationResponse> organizations);

} // namespace melodeck
