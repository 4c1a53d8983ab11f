#pragma once

#include "core/cancel_token.h"
#include "features/song_import/application/song_import_state.h"
#include "features/song_import/domain/import_file.h"
#include "registry/notifier.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace melodeck {

class ClockTimer;
class SongImportRepository;

// The one import the user started in this run: submits it, polls it every second until the
// service reports an end, shows progress that never moves back, and at the end refreshes the
// song lists, records the songs to review and reloads the history. At most one runs: a
// create while one is submitted or polled does nothing. No operation throws; failures end in
// the state. It is built again, stopping its poll and cancelling its requests, whenever the
// signed-in account changes (sign-out too), so no account sees another's import.
class SongImportNotifier : public Notifier<SongImportState>
{
    Q_OBJECT
    // "idle", "submitting", "polling", "completed" or "failed".
    Q_PROPERTY(QString status READ statusName NOTIFY stateChanged)
    Q_PROPERTY(bool running READ running NOTIFY stateChanged)
    Q_PROPERTY(QVariant importId READ importId NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
public:
    explicit SongImportNotifier(Ref &ref);
    ~SongImportNotifier() override;

    QCoro::Task<> createFileImport(ImportFile file, std::optional<qint64> organizationId);
    QCoro::Task<> createZipImport(ImportFile file, std::optional<qint64> organizationId);
    QCoro::Task<> createImageImport(QList<ImportFile> images, std::optional<qint64> organizationId);
    QCoro::Task<> createTextImport(QString text, std::optional<qint64> organizationId);
    // Runs the held job again; nothing without one or while one runs.
    QCoro::Task<> retry();
    // Stops following; replies still in flight are dropped.
    Q_INVOKABLE void reset();

    QString statusName() const;
    bool running() const { return state().isRunning(); }
    QVariant importId() const;
    double progress() const;
    QString error() const { return state().error.value_or(QString()); }

private:
    int startOperation();
    // Starts an operation with a fresh submitting state; its number.
    int beginSubmission();
    QCoro::Task<> submit(QCoro::Task<SongImportResponse> request, int operation);
    std::shared_ptr<SongImportRepository> repository();
    QCoro::Task<> poll(qint64 importId, int operation);
    void startPollTimer(qint64 importId, int operation);
    void stopPollTimer();
    void refreshSongLists();
    void recordEnding(const SongImportDetailResponse &detail);
    QString failureMessage(std::exception_ptr failure) const;

    std::unique_ptr<ClockTimer> m_pollTimer;
    std::optional<CancelToken> m_cancel;
    int m_operation = 0;
};

extern const NotifierProvider<SongImportNotifier> songImportProvider;

// The detail to hold after a poll: the held one when the job still runs and the fetched one
// shows less progress.
SongImportDetailResponse nonRegressiveDetail(const SongImportDetailResponse &fetched,
                                             const std::optional<SongImportDetailResponse> &held);

} // namespace melodeck
