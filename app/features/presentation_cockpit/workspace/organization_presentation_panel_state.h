#pragma once

#include "async/coalesced_call.h"
#include "components/screen_state.h"
#include "registry/subscription.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace melodeck {

class FileChooser;
class ProviderContainer;

// A background image's display name from its file: the name without its last extension
// (kept whole when its only "." leads), trimmed, at most 100 characters; empty asks for the
// untitled text.
QString backgroundImageDisplayName(const QString &fileName);

// The presentation section of an organisation's screen: the media library and the background
// images as two tabs, and the add-to-gallery dialog that routes an upload to its tab. Rights:
// media and PDF uploads need the right to edit the organisation or its set lists, background
// images the right to edit the organisation; without either no dialog opens.
class OrganizationPresentationPanelState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        qint64 organizationId READ organizationId WRITE setOrganizationId NOTIFY inputsChanged)
    Q_PROPERTY(bool hostBusy MEMBER m_hostBusy NOTIFY inputsChanged)
    // "media" or "backgrounds".
    Q_PROPERTY(QString currentLibrary READ currentLibrary WRITE setCurrentLibrary NOTIFY changed)
    Q_PROPERTY(bool canUploadMedia READ canUploadMedia NOTIFY changed)
    Q_PROPERTY(bool canManageBackgrounds READ canManageBackgrounds NOTIFY changed)
    // The background images: [{ id, name, url }], the list's state ("loading", "error",
    // "data"), its failure's message and whether a background operation runs.
    Q_PROPERTY(QVariantList backgrounds READ backgrounds NOTIFY changed)
    Q_PROPERTY(QString backgroundsState READ backgroundsState NOTIFY changed)
    Q_PROPERTY(QString backgroundsError READ backgroundsError NOTIFY changed)
    Q_PROPERTY(bool backgroundsBusy READ backgroundsBusy NOTIFY changed)
public:
    static constexpr int kMaxNameLength = 100;

    using DialogPresenter = std::function<QCoro::Task<QVariant>(QUrl, QVariantMap)>;
    // Picks one image for a background; none when cancelled.
    using ImagePicker = std::function<QCoro::Task<std::optional<QString>>()>;

    explicit OrganizationPresentationPanelState(QObject *parent = nullptr);

    qint64 organizationId() const { return m_organizationId; }
    void setOrganizationId(qint64 organizationId);
    QString currentLibrary() const { return m_library; }
    void setCurrentLibrary(const QString &library);
    bool canUploadMedia() const;
    bool canManageBackgrounds() const;
    QVariantList backgrounds() const;
    QString backgroundsState() const;
    QString backgroundsError() const;
    bool backgroundsBusy() const;

    void setDialogPresenter(DialogPresenter presenter) { m_showDialog = std::move(presenter); }
    // Tests pick files their own way; the panel uses the registry's file dialog.
    void setFileChooser(std::shared_ptr<FileChooser> chooser) { m_chooser = std::move(chooser); }

    // A background card's width in a body that wide.
    Q_INVOKABLE double cardWidth(double bodyWidth) const;

    // The organisation screen's upload action.
    Q_INVOKABLE void showUploadDialog();
    // "media", "pdf" or "background".
    Q_INVOKABLE void upload(const QString &kind);
    Q_INVOKABLE void refreshBackgrounds();
    Q_INVOKABLE void deleteBackground(qint64 imageId);

    QCoro::Task<> runUploadDialog();
    QCoro::Task<> uploadBackground();
    QCoro::Task<> confirmDeleteBackground(qint64 imageId);

Q_SIGNALS:
    void inputsChanged();
    void changed();
    // The media tab's library panel starts a media or PDF upload.
    void mediaUploadRequested(bool pdf);
    void busyReported(bool busy);

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    bool ready() const { return registry() && m_organizationId > 0; }
    void subscribe();
    void setUploading(bool uploading);

    qint64 m_organizationId = 0;
    bool m_hostBusy = false;
    QString m_library = QStringLiteral("media");
    bool m_uploadDialogOpen = false;
    bool m_uploading = false;
    DialogPresenter m_showDialog;
    std::shared_ptr<FileChooser> m_chooser;
    Subscription m_policy;
    Subscription m_images;
    Subscription m_controller;
    // The lists are read lazily by the getters: a read that rebuilds one must not tell the
    // view of a change while it evaluates a binding.
    CoalescedCall m_changedLater{this, [this] { Q_EMIT changed(); }};
};

} // namespace melodeck
