#pragma once

#include "components/screen_state.h"
#include "features/song_import/application/song_import_state.h"
#include "features/song_import/presentation/import_activity_rules.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

class ProviderContainer;

// The import area at the top of the songs library: the running or just ended import as a
// compact card (remembered while it folds away after a reset) and the ids of the earlier
// imports that still ask for attention, highest first.
class SongsImportActivityState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    // The import's status is not idle.
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // {running, attention, color, progress, progressText, title, actionLabel, kind}; empty
    // before any import.
    Q_PROPERTY(QVariantMap compact READ compact NOTIFY changed)
    Q_PROPERTY(QVariantList storedIds READ storedIds NOTIFY changed)

public:
    explicit SongsImportActivityState(QObject *parent = nullptr);
    ~SongsImportActivityState() override;

    bool shown() const;
    QVariantMap compact() const;
    QVariantList storedIds() const;

    // The compact card's action for the state and kind shown now.
    Q_INVOKABLE void compactAction();
    QCoro::Task<> handleCompactImportAction(SongImportState state, HomeImportActionKind kind);
    HomeImportActionKind compactKind(const SongImportState &state) const;

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    void remember();

    std::optional<SongImportState> m_lastActive;
};

// One earlier import that asks for attention, as a compact card that opens its results (to
// review) or its details.
class StoredImportCardState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 importId MEMBER m_importId NOTIFY changed)
    Q_PROPERTY(QVariantMap card READ card NOTIFY changed)
    Q_PROPERTY(bool needsReview READ needsReview NOTIFY changed)

public:
    explicit StoredImportCardState(QObject *parent = nullptr);
    ~StoredImportCardState() override;

    QVariantMap card() const;
    bool needsReview() const;
    Q_INVOKABLE void action();
    QCoro::Task<> runAction();

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void languageSwitched() override { emit changed(); }
    QString label() const;

    qint64 m_importId = 0;
};

// The compact card's map for QML.
QVariantMap compactImportCardMap(const CompactImportCardView &view, HomeImportActionKind kind);

} // namespace melodeck
