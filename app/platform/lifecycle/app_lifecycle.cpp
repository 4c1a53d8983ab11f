#include "lifecycle/app_lifecycle.h"

#include <QGuiApplication>

namespace melodeck {

namespace {

AppLifecycle::State fromQt(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return AppLifecycle::State::Resumed;
    case Qt::ApplicationInactive:
        return AppLifecycle::State::Inactive;
    default:
        return AppLifecycle::State::Hidden;
    }
}

} // namespace

QtAppLifecycle::QtAppLifecycle(QObject *parent)
    : AppLifecycle(parent), m_state(fromQt(QGuiApplication::applicationState()))
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState qtState) {
                const State next = fromQt(qtState);
                if (next == m_state)
                    return;
                m_state = next;
                Q_EMIT stateChanged(next);
                if (next == State::Resumed)
                    Q_EMIT resumed();
            });
}

} // namespace melodeck
