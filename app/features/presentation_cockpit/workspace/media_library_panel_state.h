#pragma once

#include "async/clock_timer.h"
#include "components/screen_state.h"
#include "registry/subscription.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace melodeck {

class MediaResponse;
class FileChooser;
class LoadingDialogPresenter;
class ProviderContainer;

// A library name as the name dialog takes it: trimmed, 1 to 100 characters; none otherwise.
std::optional<QString> presentationMediaNameCandidate(const QString &text);

// One organisation's media library as a picking dialog (a set list given: double tap or add
// hand the chosen items to its slides) or as the organisation's management panel (search,
// type filter, rename, delete, bulk delete, usage counts). Uploads wait in the library upload
// controller and show first; every user operation is refused while one runs here or there.
class PresentationMediaLibraryPanelState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        qint64 organizationId READ organizationId WRITE setOrganizationId NOTIFY inputsChanged)
    // 0 in panel mode.
    Q_PROPERTY(qint64 setlistId READ setlistId WRITE setSetlistId NOTIFY inputsChanged)
    Q_PROPERTY(bool canAddToSlides MEMBER m_canAddToSlides NOTIFY inputsChanged)
    Q_PROPERTY(bool showSearchControls MEMBER m_showSearchControls NOTIFY inputsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool uploadBusy READ uploadBusy NOTIFY changed)
    Q_PROPERTY(bool canManage READ canManage NOTIFY changed)
    Q_PROPERTY(bool canUpload READ canUpload NOTIFY changed)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)
    // "loading", "error" or "data" (also while a reload runs).
    Q_PROPERTY(QString listState READ listState NOTIFY changed)
    // The list shown is being read again.
    Q_PROPERTY(bool reloading READ reloading NOTIFY changed)
    Q_PROPERTY(bool actionsEnabled READ actionsEnabled NOTIFY changed)
    Q_PROPERTY(QString typeFilter READ typeFilter WRITE setTypeFilter NOTIFY changed)
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    // The cards: [{ key, mediaId (0 for an upload), itemId, name, kind, subtitle, status,
    // progress (-1: none), failed, selected, selectable, previewUrl (an image's address, a
    // video's thumbnail), sourceUrl (a video's address), previewSource, videoPath, usage, pdf }].
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)
    // What shows without cards: { icon, title, text, reset }.
    Q_PROPERTY(QVariantMap emptyView READ emptyView NOTIFY changed)
    // The empty view: shown at first without cards, gone as soon as cards come, back only
    // once the last cards have animated out (320 ms, at once under reduced motion).
    Q_PROPERTY(bool emptyShown READ emptyShown NOTIFY changed)
public:
    static constexpr int kMaxSlides = 200;
    static constexpr qint64 kDoubleTapMs = 300;

    static constexpr Milliseconds kEmptyViewDelay{320};

    using DialogPresenter = std::function<QCoro::Task<QVariant>(QUrl, QVariantMap)>;
    using LoadingPresenterFactory = std::function<std::unique_ptr<LoadingDialogPresenter>()>;

    explicit PresentationMediaLibraryPanelState(QObject *parent = nullptr);
    ~PresentationMediaLibraryPanelState() override;

    qint64 organizationId() const { return m_organizationId; }
    void setOrganizationId(qint64 organizationId);
    qint64 setlistId() const { return m_setlistId; }
    void setSetlistId(qint64 setlistId);
    void setDialogPresenter(DialogPresenter presenter) { m_showDialog = std::move(presenter); }
    // The deletion's loading overlay; by default on the root navigator, for the panel's view.
    void setLoadingPresenter(LoadingPresenterFactory factory)
    {
        m_loadingPresenter = std::move(factory);
    }
    // Tests pick files their own way; the panel uses the registry's file dialog.
    void setFileChooser(std::shared_ptr<FileChooser> chooser) { m_chooser = std::move(chooser); }

    bool busy() const { return m_busy; }
    bool uploadBusy() const;
    bool canManage() const;
    bool canUpload() const;
    bool canAdd() const;
    QString listState() const;
    bool reloading() const;
    bool actionsEnabled() const;
    QString typeFilter() const { return m_typeFilter; }
    void setTypeFilter(const QString &filter);
    QString searchQuery() const { return m_searchQuery; }
    int selectedCount() const { return int(m_selected.size()); }
    QVariantList entries() const { return m_entries; }
    QVariantMap emptyView() const;
    bool emptyShown() const { return m_emptyShown; }

    // Columns of the cards for a body width.
    Q_INVOKABLE int columns(double bodyWidth) const;
    Q_INVOKABLE double cardWidth(double bodyWidth) const;
    Q_INVOKABLE double cardHeight(double cardWidth) const;

    Q_INVOKABLE void setSearchText(const QString &text);
    Q_INVOKABLE void resetSearchAndFilters();
    // A card's tap: the second tap within 300 ms adds that item alone (with the add right).
    Q_INVOKABLE void tapCard(qint64 mediaId);
    Q_INVOKABLE void addSelected();
    Q_INVOKABLE void deleteSelected();
    Q_INVOKABLE void deleteOne(qint64 mediaId);
    Q_INVOKABLE void renameOne(qint64 mediaId);
    Q_INVOKABLE void retryUpload(qint64 itemId);
    // Reads the library again; refreshFinished() tells its end, a failure shows its error.
    Q_INVOKABLE void refresh();
    // An upload from the computer; the organisation screen asks for one through its menu.
    Q_INVOKABLE void pickUpload(bool pdf);

    QCoro::Task<> reload();
    QCoro::Task<> deleteMedia(QList<MediaResponse> media);
    QCoro::Task<> rename(MediaResponse media);
    QCoro::Task<> upload(bool pdf);
    void addMedia(const QList<MediaResponse> &media);

    // Each opening on a screen reads the library afresh.
    void componentComplete() override;

Q_SIGNALS:
    void inputsChanged();
    void changed();
    // The dialog closes with these library items.
    void chosen(const QVariantList &mediaIds);
    void busyReported(bool busy);
    // The reset emptied the search: the field shows no text either.
    void searchCleared();
    void refreshFinished();

private:
    void attached() override;
    void languageSwitched() override;
    bool ready() const { return registry() && m_organizationId > 0; }
    void subscribe();
    void rebuild();
    void setBusy(bool busy);
    QList<MediaResponse> library() const;
    QList<MediaResponse> selectedMedia() const;
    void applyDeleted(const MediaResponse &media, const QList<qint64> &removedFrom);
    void followEmptyView();
    std::unique_ptr<LoadingDialogPresenter> loadingPresenter();

    qint64 m_organizationId = 0;
    qint64 m_setlistId = 0;
    bool m_canAddToSlides = false;
    bool m_showSearchControls = false;
    bool m_busy = false;
    QString m_searchQuery;
    QString m_typeFilter;
    QList<qint64> m_selected;
    std::optional<qint64> m_lastTappedId;
    QDateTime m_lastTapAt;
    QVariantList m_entries;
    bool m_emptyShown = true;
    std::unique_ptr<ClockTimer> m_emptyTimer;
    DialogPresenter m_showDialog;
    LoadingPresenterFactory m_loadingPresenter;
    std::shared_ptr<FileChooser> m_chooser;
    Subscription m_library;
    Subscription m_uploads;
    Subscription m_policy;
};

} // namespace melodeck
