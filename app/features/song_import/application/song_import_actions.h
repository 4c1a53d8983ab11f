#pragma once

#include "features/songs/add_song_target.h"
#include "models/api/organization_response.h"
#include "registry/provider.h"
#include "shell/ports/import_port.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace melodeck {

class ImageFileChooser;
class ProviderContainer;

// What an import action needs of the screen it runs from.
class ImportActionView
{
public:
    virtual ~ImportActionView() = default;
    // The calling screen is still shown; after every wait a flow stops silently when not.
    virtual bool shown() const = 0;
    // The text exactly as typed, or none when the dialog was dismissed.
    virtual QCoro::Task<std::optional<QString>> showImportTextDialog() = 0;
    virtual void showErrorToast(const QString &message) = 0;
};

// The destination chosen in the target picker, with the organisation's record for its name
// and image (none for the personal library, or when the list no longer holds it).
struct SongImportTargetSelection
{
    SongImportTarget target;
    std::optional<OrganizationResponse> organization;

    // "Personal", the organisation's name, or "Select" without its record.
    QString label() const;
};

// The document picker's extensions, in this order.
QStringList songImportDocumentExtensions();

// The picture chooser of the gallery action; tests fake it.
extern const Provider<std::shared_ptr<ImageFileChooser>> importImageChooserProvider;

// Starts an import of the action into the target. While another import is submitted or
// followed it only shows "songs.import_already_in_progress". Errors before the submission
// are toasts; what becomes of the import is the running import's state.
QCoro::Task<> runSongImportAction(ProviderContainer &container, SongImportAction action,
                                  SongImportTarget target, std::shared_ptr<ImportActionView> view);

} // namespace melodeck
