#pragma once

#include "components/screen_state.h"
#include "models/api/background_image_response.h"
#include "models/api/presentation_background_template_response.h"
#include "registry/subscription.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

class LyricsPresentationNotifier;
class ProviderContainer;

// The two background libraries of the image panel: the service's templates and the
// organisation's uploaded images, with the upload and the delete of an uploaded image. A tap
// selects an image as the draft style's background; uploading needs the right to edit the
// organisation (a missing one is told, not hidden), and both flows stop quietly when the panel
// went away meanwhile.
class BackgroundImageLibraryState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *notifier READ notifier WRITE setNotifier NOTIFY changed)
    Q_PROPERTY(qint64 setlistId READ setlistId WRITE setSetlistId NOTIFY changed)
    // 0: a personal set list, which has no uploaded backgrounds.
    Q_PROPERTY(qint64 organizationId READ organizationId WRITE setOrganizationId NOTIFY changed)
    // "loading", "failed" or "ready"; the lists hold {id, url, name}.
    Q_PROPERTY(QString templatesPhase READ templatesPhase NOTIFY changed)
    Q_PROPERTY(QVariantList templates READ templates NOTIFY changed)
    Q_PROPERTY(QString imagesPhase READ imagesPhase NOTIFY changed)
    Q_PROPERTY(QVariantList images READ images NOTIFY changed)
    Q_PROPERTY(bool canUpload READ canUpload NOTIFY changed)
    Q_PROPERTY(bool isUploading READ isUploading NOTIFY changed)
    Q_PROPERTY(QVariant deletingImageId READ deletingImageId NOTIFY changed)
    // The index of the template the style shows, -1 for none.
    Q_PROPERTY(int selectedTemplateIndex READ selectedTemplateIndex NOTIFY changed)
public:
    explicit BackgroundImageLibraryState(QObject *parent = nullptr);
    ~BackgroundImageLibraryState() override;

    QObject *notifier() const;
    void setNotifier(QObject *notifier);
    qint64 setlistId() const { return m_setlistId; }
    void setSetlistId(qint64 id);
    qint64 organizationId() const { return m_organizationId; }
    void setOrganizationId(qint64 id);

    QString templatesPhase() const;
    QVariantList templates() const;
    QString imagesPhase() const;
    QVariantList images() const;
    bool canUpload() const;
    bool isUploading() const;
    QVariant deletingImageId() const;
    int selectedTemplateIndex() const;

    Q_INVOKABLE bool isImageSelected(qint64 imageId) const;
    Q_INVOKABLE void selectTemplate(int index);
    Q_INVOKABLE void selectImage(int index);
    // The upload tile: the permission notice without the right, else a picked file uploaded.
    Q_INVOKABLE void upload();
    // The delete button, after the operator confirmed: the image of that id, when the list
    // still holds it.
    Q_INVOKABLE void deleteImage(qint64 imageId);

Q_SIGNALS:
    void changed();
    // A failure to show in a snack bar, translated.
    void failed(const QString &message);

private:
    void attached() override { resubscribe(); }
    void languageSwitched() override { Q_EMIT changed(); }
    void resubscribe();
    QList<PresentationBackgroundTemplateResponse> templateList() const;
    QList<BackgroundImageResponse> imageList() const;
    QCoro::Task<> runUpload();
    QCoro::Task<> runDelete(BackgroundImageResponse image, QList<BackgroundImageResponse> shown);

    QPointer<LyricsPresentationNotifier> m_notifier;
    qint64 m_setlistId = 0;
    qint64 m_organizationId = 0;
    Subscription m_templates;
    Subscription m_images;
    Subscription m_policy;
    Subscription m_mutations;
};

} // namespace melodeck
