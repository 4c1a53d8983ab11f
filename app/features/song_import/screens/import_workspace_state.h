#pragma once

#include "components/screen_state.h"
#include "features/song_import/application/song_import_actions.h"
#include "features/song_import/presentation/import_workspace_rules.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

class ProviderContainer;

// The large import workspace: the launch panel's destination, the counts and recent
// imports of the main page, the history page with its filter and paging, and which import's
// details lie open over them.
class ImportWorkspaceState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showHistory READ showHistory NOTIFY changed)
    // -1 while no details are open.
    Q_PROPERTY(qint64 openImportId READ openImportId NOTIFY changed)
    Q_PROPERTY(QString historyFilter READ historyFilter WRITE setHistoryFilter NOTIFY changed)
    Q_PROPERTY(bool hasDestination READ hasDestination NOTIFY changed)
    Q_PROPERTY(bool destinationPersonal READ destinationPersonal NOTIFY changed)
    Q_PROPERTY(QString destinationLabel READ destinationLabel NOTIFY changed)
    // {id, name, imageUrl, ...} of the chosen organisation; null otherwise.
    Q_PROPERTY(QVariant destinationOrganization READ destinationOrganization NOTIFY changed)
    // The menu's current value: -1 personal, an id, or null.
    Q_PROPERTY(QVariant destinationValue READ destinationValue NOTIFY changed)
    Q_PROPERTY(int activeCount READ activeCount NOTIFY changed)
    Q_PROPERTY(int reviewCount READ reviewCount NOTIFY changed)
    Q_PROPERTY(int recentCount READ recentCount NOTIFY changed)
    // The service's total when known, else the number loaded.
    Q_PROPERTY(int totalCount READ totalCount NOTIFY changed)
    Q_PROPERTY(QVariantList recentRows READ recentRows NOTIFY changed)
    Q_PROPERTY(QVariantList feedRows READ feedRows NOTIFY changed)
    Q_PROPERTY(bool isInitialLoading READ isInitialLoading NOTIFY changed)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY changed)
    Q_PROPERTY(bool cameraSupported READ cameraSupported CONSTANT)

public:
    explicit ImportWorkspaceState(QObject *parent = nullptr);
    ~ImportWorkspaceState() override;

    bool showHistory() const { return m_showHistory; }
    qint64 openImportId() const { return m_openImportId.value_or(-1); }
    QString historyFilter() const { return importHistoryFilterName(m_filter); }
    void setHistoryFilter(const QString &filter);
    bool hasDestination() const { return m_target.has_value(); }
    bool destinationPersonal() const;
    QString destinationLabel() const;
    QVariant destinationOrganization() const;
    QVariant destinationValue() const;
    int activeCount() const;
    int reviewCount() const;
    int recentCount() const;
    int totalCount() const;
    QVariantList recentRows() const;
    QVariantList feedRows() const;
    bool isInitialLoading() const;
    bool isLoadingMore() const;
    // The desktop takes no photos.
    bool cameraSupported() const { return false; }

    // "text", "camera", "gallery" or "document".
    Q_INVOKABLE void startImport(const QString &action);
    // The destination menu's choice: -1 the personal library, else an editable organisation.
    Q_INVOKABLE void chooseDestination(const QVariant &value);
    Q_INVOKABLE void openHistory();
    Q_INVOKABLE void closeHistory();
    Q_INVOKABLE void openImportDetails(qint64 importId);
    Q_INVOKABLE void closeImportDetails();
    // The page stack removed a page by itself.
    Q_INVOKABLE void pageRemoved(const QString &key);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void handleHistoryScroll(double offset, double maxExtent);

    QCoro::Task<> runImport(SongImportAction action);
    const std::optional<SongImportTargetSelection> &selectedTarget() const { return m_target; }

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    bool m_showHistory = false;
    std::optional<qint64> m_openImportId;
    ImportHistoryFilter m_filter = ImportHistoryFilter::all;
    std::optional<SongImportTargetSelection> m_target;
};

} // namespace melodeck
