#pragma once

#include "components/screen_state.h"
#include "registry/subscription.h"

#include <QCoroTask>
#include <QJSValue>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace melodeck {

class ClockTimer;
class ProviderContainer;

// The import history: the paged list with its live refresh every second while an import
// runs, paging near the end and deletion of ended imports; or one import's detail report.
class ImportHistoryScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // -1: the list.
    Q_PROPERTY(qint64 importId READ importId WRITE setImportId NOTIFY inputsChanged)

    // "loading", "error", "empty" or "loaded".
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    // importTileMap() of each loaded import.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY changed)

    // "loading", "error" or "loaded".
    Q_PROPERTY(QString detailPhase READ detailPhase NOTIFY changed)
    Q_PROPERTY(QString detailErrorMessage READ detailErrorMessage NOTIFY changed)
    Q_PROPERTY(QVariantMap detailTile READ detailTile NOTIFY changed)
    // The file name trimmed; empty while nothing is loaded.
    Q_PROPERTY(QString detailSubtitle READ detailSubtitle NOTIFY changed)
    // Each {kind, title, icon, color, framed, coloredRows, rows: [{icon, title, subtitle}]}.
    Q_PROPERTY(QVariantList detailSections READ detailSections NOTIFY changed)
    // Each {id, songId, result, badgeType, organizationId}.
    Q_PROPERTY(QVariantList detailResults READ detailResults NOTIFY changed)

public:
    explicit ImportHistoryScreenState(QObject *parent = nullptr);
    ~ImportHistoryScreenState() override;

    qint64 importId() const { return m_importId; }
    void setImportId(qint64 id);
    bool detailMode() const { return m_importId >= 0; }

    QString phase() const;
    QString errorMessage() const;
    QVariantList rows() const;
    bool isLoadingMore() const;
    QString detailPhase() const;
    QString detailErrorMessage() const;
    QVariantMap detailTile() const;
    QString detailSubtitle() const;
    QVariantList detailSections() const;
    QVariantList detailResults() const;

    // The first page again.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void handleScroll(double offset, double maxExtent);
    Q_INVOKABLE void retryDetail();
    // Reloads the detail and calls `done` once it has settled.
    Q_INVOKABLE void refreshDetail(const QJSValue &done = {});
    // After the user confirmed: drops the import locally, deletes it, clears what points at it.
    Q_INVOKABLE void deleteConfirmed(qint64 importId);

    QCoro::Task<> deleteImport(qint64 importId);
    QCoro::Task<> refreshActiveImports();

Q_SIGNALS:
    void inputsChanged();
    void changed();
    // The open detail's import was deleted.
    void closeDetailRequested();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    QCoro::Task<> resolveDeletedImportAttention(qint64 importId);
    QCoro::Task<> awaitDetail();
    void tick();
    void watchDetail();

    qint64 m_importId = -1;
    bool m_isRefreshingActive = false;
    std::unique_ptr<ClockTimer> m_refreshTimer;
    Subscription m_detail;
};

} // namespace melodeck
