#pragma once

#include "async/clock_timer.h"
#include "components/screen_state.h"
#include "features/presentation_cockpit/inspector/media_status_line.h"
#include "registry/subscription.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

class ProviderContainer;

// The one-line state of a set list's slideshow (read only, conflict, not saved, saving,
// loading, unsaved, saved) with its action, as a compact row with a save button or as an
// information box. A save that ends with nothing left to save shows "saved" in green for 2 s.
class MediaStatusBarState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 setlistId READ setlistId WRITE setSetlistId NOTIFY changed)
    Q_PROPERTY(qint64 organizationId READ organizationId WRITE setOrganizationId NOTIFY changed)
    Q_PROPERTY(bool showSaveAction READ showSaveAction WRITE setShowSaveAction NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString textKey READ textKey NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    Q_PROPERTY(bool accent READ accent NOTIFY changed)
    // "info", "warning", "progress", "pencil" or "check".
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY changed)
    // The line's action: "", "reload", "save" (a retry once loaded) or "load".
    Q_PROPERTY(QString action READ action NOTIFY changed)
    Q_PROPERTY(bool showsSaveButton READ showsSaveButton NOTIFY changed)
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY changed)
public:
    explicit MediaStatusBarState(QObject *parent = nullptr);
    ~MediaStatusBarState() override;

    qint64 setlistId() const { return m_setlistId; }
    void setSetlistId(qint64 id);
    qint64 organizationId() const { return m_organizationId; }
    void setOrganizationId(qint64 id);
    bool showSaveAction() const { return m_showSaveAction; }
    void setShowSaveAction(bool show);

    QString text() const;
    QString textKey() const { return line().textKey; }
    QColor color() const;
    bool accent() const { return line().accent; }
    QString icon() const;
    QString actionLabel() const;
    QString action() const;
    bool showsSaveButton() const;
    bool saveEnabled() const { return mediaStatusSaveEnabled(inputs()); }

    // The retry of a slideshow that never loaded (reloading and saving are the media
    // actions' own, which ask first).
    Q_INVOKABLE void load();

Q_SIGNALS:
    void changed();

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    MediaStatusInputs inputs() const;
    MediaStatusLine line() const { return mediaStatusLine(inputs()); }
    void resubscribe();

    qint64 m_setlistId = 0;
    qint64 m_organizationId = 0;
    bool m_showSaveAction = false;
    bool m_justSaved = false;
    std::unique_ptr<ClockTimer> m_savedTimer;
    Subscription m_slideshow;
    Subscription m_presentation;
    Subscription m_policy;
    Subscription m_uploads;
};

} // namespace melodeck
