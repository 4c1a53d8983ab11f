#include "components/js_async_action.h"

#include <QCoroSignal>
#include <QJSEngine>
#include <QObject>

namespace melodeck {

namespace {

// Receives the outcome of a promise-like value.
class ThenableWaiter : public QObject
{
    Q_OBJECT
public:
    bool settled() const { return m_settled; }
    const QString &error() const { return m_error; }
    bool failed() const { return m_failed; }

    Q_INVOKABLE void resolve(const QJSValue &) { finish(false, {}); }
    Q_INVOKABLE void reject(const QJSValue &reason) { finish(true, reason.toString()); }

Q_SIGNALS:
    void done();

private:
    void finish(bool failed, const QString &error)
    {
        if (m_settled)
            return;
        m_settled = true;
        m_failed = failed;
        m_error = error;
        Q_EMIT done();
    }

    bool m_settled = false;
    bool m_failed = false;
    QString m_error;
};

QCoro::Task<> runJs(QJSEngine *engine, QJSValue function)
{
    if (!function.isCallable())
        co_return;
    const QJSValue result = function.call();
    if (result.isError())
        throw JsActionError(result.toString().toStdString());
    if (!engine || !result.isObject() || !result.property(QStringLiteral("then")).isCallable())
        co_return;
    auto waiter = std::make_unique<ThenableWaiter>();
    QJSEngine::setObjectOwnership(waiter.get(), QJSEngine::CppOwnership);
    QJSValue handle = engine->newQObject(waiter.get());
    result.property(QStringLiteral("then"))
        .callWithInstance(result, {handle.property(QStringLiteral("resolve")),
                                   handle.property(QStringLiteral("reject"))});
    if (!waiter->settled())
        co_await qCoro(waiter.get(), &ThenableWaiter::done);
    if (waiter->failed())
        throw JsActionError(waiter->error().toStdString());
}

} // namespace

AsyncAction jsAsyncAction(QJSEngine *engine, QJSValue function)
{
    return [engine, function] { return runJs(engine, function); };
}

} // namespace melodeck

#include "js_async_action.moc"
