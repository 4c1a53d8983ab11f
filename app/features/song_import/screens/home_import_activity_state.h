#pragma once

#include "components/screen_state.h"
#include "features/song_import/application/song_import_state.h"
#include "features/song_import/presentation/import_activity_rules.h"

#include <QCoroTask>
#include <QJSValue>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

class ClockTimer;
class ProviderContainer;

// The home's card of the running or just ended import: the focus card's fields, its one
// action, and a haptic signal when the import ends (light, then medium 90 ms later, for a
// completed import; one heavy impact for a failed one).
class HomeImportActivityState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // (importId, importName, notificationId): how the review opens; unset: pushed.
    Q_PROPERTY(QJSValue openImportResults READ openImportResults WRITE setOpenImportResults NOTIFY
                   inputsChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    // "processing" or "terminal".
    Q_PROPERTY(QString identity READ identity NOTIFY changed)
    // {running, eyebrow, title, message, accent, icon, progress, metrics: [{icon, label,
    // color}], actionLabel, kind, hasTap, hasDismiss}
    Q_PROPERTY(QVariantMap card READ card NOTIFY changed)

public:
    explicit HomeImportActivityState(QObject *parent = nullptr);
    ~HomeImportActivityState() override;

    QJSValue openImportResults() const { return m_openImportResults; }
    void setOpenImportResults(const QJSValue &callback)
    {
        m_openImportResults = callback;
        emit inputsChanged();
    }
    bool isVisible() const;
    QString identity() const;
    QVariantMap card() const;
    // The review ids the card counts: the batch's pending songs, else every result that
    // needs review.
    QList<qint64> reviewIds(const SongImportState &state) const;

    Q_INVOKABLE void handleAction();
    Q_INVOKABLE void dismiss();
    QCoro::Task<> runAction(SongImportState state, HomeImportActionKind kind);

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    void attached() override;
    QCoro::Task<> acknowledgeImport(SongImportState state);
    QCoro::Task<> openReview(SongImportState state);
    void playTerminalHaptic(SongImportUiStatus status);

    QJSValue m_openImportResults;
    std::unique_ptr<ClockTimer> m_secondImpact;
};

} // namespace melodeck
