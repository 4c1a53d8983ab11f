#pragma once

#include "features/presentation_media/application/presentation_setlist_key.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QRgb>
#include <QStringList>

#include <optional>

namespace melodeck {

class ProviderContainer;

// A question put to the operator, by its translation keys.
struct PresentationMediaConfirmation
{
    QString titleKey;
    QString messageKey;
    QString confirmLabelKey;
    std::optional<QRgb> confirmColor;
    bool destructive = true;

    bool operator==(const PresentationMediaConfirmation &) const = default;
};

// The screen an action runs in: its confirmation dialog and the platform's file picker. An
// action whose screen went away meanwhile stops after its wait and shows nothing.
class PresentationMediaActionHost : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // True when the operator confirmed.
    virtual QCoro::Task<bool> confirm(PresentationMediaConfirmation question) = 0;
    // One file with one of the extensions; none when the operator cancelled.
    virtual QCoro::Task<std::optional<QString>> chooseFile(QStringList extensions) = 0;
};

struct PresentationPickedFile
{
    QString name;
    QString path;
    qint64 size = 0;
};

// One media file from the computer: any extension of the media table, or only the images'.
QCoro::Task<std::optional<PresentationPickedFile>>
pickPresentationGalleryMedia(QPointer<PresentationMediaActionHost> host, bool imagesOnly = false);

// Uploads the set list's waiting files and saves its slideshow; true when saved. A slideshow
// changed on the service asks whether to write over it (and saves again when confirmed); any
// other failure is shown unless a failed upload already shows on its slide.
QCoro::Task<bool> savePresentationMedia(QPointer<PresentationMediaActionHost> host,
                                        QPointer<ProviderContainer> container,
                                        PresentationSetlistKey key,
                                        std::optional<qint64> retrySlideId = std::nullopt);

// Asks, then reloads the slideshow from the service, dropping local changes.
QCoro::Task<void> reloadPresentationMedia(QPointer<PresentationMediaActionHost> host,
                                          QPointer<ProviderContainer> container,
                                          PresentationSetlistKey key);

} // namespace melodeck
