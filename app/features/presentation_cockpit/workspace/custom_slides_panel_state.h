#pragma once

#include "components/screen_state.h"
#include "registry/subscription.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace melodeck {

class DialogMediaActionHost;
class LyricsPresentationCustomSlide;
class LyricsPresentationNotifier;
class FileChooser;
class ProviderContainer;

// The custom slides of an organisation's set list: the tiles, their selection for removal,
// adding (a countdown, files from the computer, a PDF, library items), removing (a PDF's
// pages together when asked), reordering and saving the layout. The slides belong to the
// presentation, the saved slideshow to its controller, the waiting files to the upload
// controller; this panel enforces the 200 slides, the 100 MiB videos and the user's right to
// edit set lists, reading that right again after every dialog.
class CustomSlidesPanelState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 setlistId READ setlistId WRITE setSetlistId NOTIFY inputsChanged)
    Q_PROPERTY(
        qint64 organizationId READ organizationId WRITE setOrganizationId NOTIFY inputsChanged)
    Q_PROPERTY(QString inspectorTab READ inspectorTab WRITE setInspectorTab NOTIFY inputsChanged)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)
    Q_PROPERTY(bool hasEditRight READ hasEditRight NOTIFY changed)
    Q_PROPERTY(bool selectionMode READ selectionMode NOTIFY changed)
    Q_PROPERTY(bool selectionActive READ selectionActive NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(bool addEnabled READ addEnabled NOTIFY changed)
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    // A failed load before any that worked: the retry replaces the grid.
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY changed)
    // [{ id, key, index, number, title, kind, active, selected, canDelete, displayText,
    // textColor, imageBase64, previewUrl, videoSource, thumbnailUrl, rendering, uploadLabel,
    // uploadProgress (-1: none), uploadFailed }], in slide order.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
public:
    static constexpr int kMaxSlides = 200;

    using DialogPresenter = std::function<QCoro::Task<QVariant>(QUrl, QVariantMap)>;

    explicit CustomSlidesPanelState(QObject *parent = nullptr);

    qint64 setlistId() const { return m_setlistId; }
    void setSetlistId(qint64 setlistId);
    qint64 organizationId() const { return m_organizationId; }
    void setOrganizationId(qint64 organizationId);
    QString inspectorTab() const { return m_inspectorTab; }
    void setInspectorTab(const QString &tab);

    void setDialogPresenter(DialogPresenter presenter) { m_showDialog = std::move(presenter); }
    // Tests pick files their own way; the panel uses the registry's file dialog.
    void setFileChooser(std::shared_ptr<FileChooser> chooser) { m_chooser = std::move(chooser); }

    bool hasEditRight() const;
    bool canEdit() const;
    bool selectionMode() const { return m_selectionMode; }
    bool selectionActive() const { return m_selectionMode && canEdit(); }
    int selectedCount() const { return int(m_selected.size()); }
    bool addEnabled() const;
    bool saveEnabled() const;
    bool isLoading() const;
    bool loadFailed() const;
    QVariantList tiles() const { return m_tiles; }

    // The grid: columns and the cell size for the panel's body width.
    Q_INVOKABLE int columns(double bodyWidth) const;
    Q_INVOKABLE double tileWidth(double bodyWidth) const;
    Q_INVOKABLE double cellHeight(double bodyWidth) const;

    Q_INVOKABLE void tapTile(int index);
    Q_INVOKABLE void toggleSelectionMode();
    // The add menu's entries: { value, label, description, enabled }.
    Q_INVOKABLE QVariantList addMenuEntries() const;
    // A chosen entry ("upload", "document", "countdown", "library"); a disabled one says why.
    Q_INVOKABLE void chooseAdd(const QString &action);
    // A drop: the slide at `from` now stands at `to`.
    Q_INVOKABLE void moveSlide(int from, int to);
    Q_INVOKABLE void removeSlide(int index);
    Q_INVOKABLE void removeSelected();
    Q_INVOKABLE void saveLayout();
    Q_INVOKABLE void retryUpload(qint64 slideId);
    Q_INVOKABLE void reload();

    QCoro::Task<> addCountdown();
    QCoro::Task<> pickMedia(bool document);
    QCoro::Task<> openLibrary();
    QCoro::Task<> confirmRemoveSlide(int index);
    QCoro::Task<> confirmRemoveSelected();
    // How many draft slides share the slide's document group (0 without a group).
    int relatedDocumentSlideCount(const LyricsPresentationCustomSlide &slide) const;

Q_SIGNALS:
    void inputsChanged();
    void changed();
    // The control screen shows another inspector tab.
    void inspectorTabRequested(const QString &tab);

private:
    void attached() override;
    void languageSwitched() override;
    LyricsPresentationNotifier &presentation() const;
    bool ready() const { return registry() && m_setlistId > 0 && m_organizationId > 0; }
    void subscribe();
    void rebuild();
    void syncInspectorAfterRemoval();
    void tooMany();
    QCoro::Task<> save(std::optional<qint64> retrySlideId);
    QCoro::Task<bool> confirm(QVariantMap properties);

    qint64 m_setlistId = 0;
    qint64 m_organizationId = 0;
    QString m_inspectorTab = QStringLiteral("text");
    bool m_busy = false;
    bool m_selectionMode = false;
    QList<qint64> m_selected;
    QVariantList m_tiles;
    DialogPresenter m_showDialog;
    std::shared_ptr<FileChooser> m_chooser;
    // The save's questions, made on the first save.
    DialogMediaActionHost *m_actions = nullptr;
    Subscription m_presentation;
    Subscription m_slideshow;
    Subscription m_uploads;
    Subscription m_policy;
    Subscription m_templates;
};

} // namespace melodeck
