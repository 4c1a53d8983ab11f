#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QQmlEngine>
#include <QQuickView>

#include <memory>

namespace melodeck::test {

namespace detail {

// Outlives the view built on it: a delegate that a repeater or list lets go of as the window
// goes is only deleted later, its animations still ticking, and one that ticks after its
// engine is gone writes into freed memory. So those deletions run before the engine goes.
struct ScreenEngine
{
    std::unique_ptr<QQmlEngine> ownEngine = std::make_unique<QQmlEngine>();
    ScreenEngine() = default;
    ScreenEngine(const ScreenEngine &) = delete;
    ScreenEngine &operator=(const ScreenEngine &) = delete;
    ~ScreenEngine() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace detail

// The window of a screen test: a QQuickView whose engine goes only after the window and
// everything Qt deferred deleting on the way, so no animation outlives its engine.
class ScreenView : private detail::ScreenEngine, public QQuickView
{
public:
    ScreenView() : QQuickView(ownEngine.get(), nullptr) {}
};

} // namespace melodeck::test
