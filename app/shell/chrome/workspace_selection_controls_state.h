#pragma once

#include "async/clock_timer.h"

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

// The selection-mode pill of library workspaces: it switches its label at once and then
// expands or collapses the select-all button over 180 ms. A press while that runs is
// ignored; leaving selection mode runs the cancel action only after the collapse, and only
// if the caller still reports selection mode then. While the pill's own toggle runs, the
// caller's mode changes are not followed.
class WorkspaceSelectionControlsState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        bool selectionMode READ selectionMode WRITE setSelectionMode NOTIFY selectionModeChanged)
    Q_PROPERTY(QJSValue enterAction READ enterAction WRITE setEnterAction)
    Q_PROPERTY(QJSValue cancelAction READ cancelAction WRITE setCancelAction)
    Q_PROPERTY(bool showCancelLabel READ showCancelLabel NOTIFY changed)
    Q_PROPERTY(bool expanded READ expanded NOTIFY changed)
    Q_PROPERTY(bool animating READ animating NOTIFY changed)
public:
    static constexpr Milliseconds kDuration{180};

    explicit WorkspaceSelectionControlsState(QObject *parent = nullptr) : QObject(parent) {}

    bool selectionMode() const { return m_selectionMode; }
    void setSelectionMode(bool selectionMode);
    QJSValue enterAction() const { return m_enterAction; }
    void setEnterAction(const QJSValue &action) { m_enterAction = action; }
    QJSValue cancelAction() const { return m_cancelAction; }
    void setCancelAction(const QJSValue &action) { m_cancelAction = action; }
    bool showCancelLabel() const { return m_showCancelLabel; }
    // Where the animation heads: the select-all button shown.
    bool expanded() const { return m_expanded; }
    bool animating() const { return m_timer && m_timer->isActive(); }

    // For tests and C++ callers; QML sets the two actions.
    void setActions(std::function<void()> enter, std::function<void()> cancel);
    void setClock(Clock *clock) { m_clock = clock; }

    Q_INVOKABLE void press();

Q_SIGNALS:
    void selectionModeChanged();
    void changed();

private:
    void animateTo(bool expanded, std::function<void()> done);
    void runEnter();
    void runCancel();

    Clock *m_clock = nullptr;
    std::unique_ptr<ClockTimer> m_timer;
    QJSValue m_enterAction;
    QJSValue m_cancelAction;
    std::function<void()> m_enter;
    std::function<void()> m_cancel;
    bool m_selectionMode = false;
    bool m_initialized = false;
    bool m_showCancelLabel = false;
    bool m_expanded = false;
    bool m_ownToggle = false;
};

} // namespace melodeck
