#pragma once

#include "components/image_picker_service.h"
#include "features/presentation_media/application/presentation_media_actions.h"

#include <QColor>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// A confirmation the view answers from its dialog; texts already translated.
class PresentationMediaConfirmRequest : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString confirmLabel READ confirmLabel CONSTANT)
    Q_PROPERTY(bool hasConfirmColor READ hasConfirmColor CONSTANT)
    Q_PROPERTY(QColor confirmColor READ confirmColor CONSTANT)
    Q_PROPERTY(bool destructive READ destructive CONSTANT)
public:
    PresentationMediaConfirmRequest(const PresentationMediaConfirmation &question, QObject *parent);

    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QString confirmLabel() const { return m_confirmLabel; }
    bool hasConfirmColor() const { return m_confirmColor.isValid(); }
    QColor confirmColor() const { return m_confirmColor; }
    bool destructive() const { return m_destructive; }
    bool answered() const { return m_answered; }
    bool accepted() const { return m_accepted; }

    Q_INVOKABLE void accept() { answer(true); }
    Q_INVOKABLE void reject() { answer(false); }

Q_SIGNALS:
    void done();

private:
    void answer(bool accepted);

    QString m_title;
    QString m_message;
    QString m_confirmLabel;
    QColor m_confirmColor;
    bool m_destructive = false;
    bool m_answered = false;
    bool m_accepted = false;
};

// The media actions for a view (PresentationMediaActions.qml): the file dialog and the
// confirmation dialog are the view's, answered through the requests; failures become the error
// toast of the engine's registry.
class PresentationMediaActionRunner : public PresentationMediaActionHost
{
    Q_OBJECT
    QML_ELEMENT
public:
    using PresentationMediaActionHost::PresentationMediaActionHost;

    // Emits `picked` ({name, path, size}) or `pickCancelled`.
    Q_INVOKABLE void pick(bool imagesOnly);
    // Emits `saveFinished(saved)`; a retry slide id of 0 or less retries none.
    Q_INVOKABLE void save(qint64 organizationId, qint64 setlistId, qint64 retrySlideId);
    Q_INVOKABLE void reload(qint64 organizationId, qint64 setlistId);

    QCoro::Task<bool> confirm(PresentationMediaConfirmation question) override;
    QCoro::Task<std::optional<QString>> chooseFile(QStringList extensions) override;

Q_SIGNALS:
    // Answered with `choose(url)` or `cancel()`; `nameFilters` for the dialog.
    void fileRequested(melodeck::ImageFileRequest *request, const QStringList &nameFilters);
    void confirmationRequested(melodeck::PresentationMediaConfirmRequest *request);
    void picked(const QVariantMap &file);
    void pickCancelled();
    void saveFinished(bool saved);

private:
    QPointer<ProviderContainer> container() const;
};

} // namespace melodeck
