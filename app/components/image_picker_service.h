#pragma once

#include "components/crop_dialog_presenter.h"
#include "components/image_file_chooser.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

class ImageCropView;

// A file choice the view answers from its file dialog.
class ImageFileRequest : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;
    Q_INVOKABLE void choose(const QUrl &file);
    Q_INVOKABLE void cancel();
    bool answered() const { return m_answered; }
    std::optional<QString> path() const { return m_path; }

Q_SIGNALS:
    void done();

private:
    void answer(std::optional<QString> path);

    std::optional<QString> m_path;
    bool m_answered = false;
};

// A crop the view answers from its crop dialog.
class ImageCropRequest : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QImage image READ image CONSTANT)
    Q_PROPERTY(double aspectRatio READ aspectRatio CONSTANT)
    Q_PROPERTY(bool circular READ circular CONSTANT)
public:
    ImageCropRequest(QImage image, ImageCropPreset preset, QObject *parent = nullptr);

    QImage image() const { return m_image; }
    double aspectRatio() const;
    bool circular() const;
    bool answered() const { return m_answered; }
    CropOutcome outcome() const { return m_outcome; }

    // Crops the view's frame to the preset's JPEG; a crop that cannot be made fails.
    Q_INVOKABLE void crop(melodeck::ImageCropView *view);
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void done();

private:
    void answer(CropOutcome outcome);

    QImage m_image;
    ImageCropPreset m_preset;
    CropOutcome m_outcome;
    bool m_answered = false;
};

// The result of one pick for the view: `picked` with `bytes` and `fileName`, or nothing.
class ImagePickJob : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool picked READ picked CONSTANT)
    Q_PROPERTY(QByteArray bytes READ bytes CONSTANT)
    Q_PROPERTY(QString fileName READ fileName CONSTANT)
public:
    using QObject::QObject;
    bool picked() const { return m_picked; }
    QByteArray bytes() const { return m_bytes; }
    QString fileName() const { return m_fileName; }
    void setResult(QByteArray bytes, QString fileName);

Q_SIGNALS:
    void finished();

private:
    bool m_picked = false;
    QByteArray m_bytes;
    QString m_fileName;
};

// Picks and crops an image for the view (ImagePicking.pickAndCropImage): the file dialog and
// the crop dialog are the view's, answered through the requests; errors become the error
// toast of the engine's registry.
class ImagePickerService : public QObject, public ImageFileChooser, public CropDialogPresenter
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    // preset: 0 avatar, 1 songbook cover; source: 0 gallery, 1 camera.
    Q_INVOKABLE melodeck::ImagePickJob *pick(QQuickItem *caller, int preset, int source);

    QCoro::Task<std::optional<QString>> chooseImage() override;
    QCoro::Task<CropOutcome> crop(QImage image, ImageCropPreset preset) override;

Q_SIGNALS:
    void fileRequested(melodeck::ImageFileRequest *request);
    void cropRequested(melodeck::ImageCropRequest *request);
};

} // namespace melodeck
