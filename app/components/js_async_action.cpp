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
    const QJSValue &value() const { return m_value; }

    Q_INVOKABLE void resolve(const QJSValue &value)
    {
        if (!m_settled)
            m_value = value;
        finish(false, {});
    }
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
        // The waiting coroutine resumes on the next turn, outside the engine's call.
        QMetaObject::invokeMethod(this, &ThenableWaiter::done, Qt::QueuedConnection);
    }

    bool m_settled = false;
    bool m_failed = false;
    QString m_error;
    QJSValue m_value;
};

} // namespace

QCoro::Task<QJSValue> jsAsyncCall(QJSEngine *engine, QJSValue function, QJSValueList arguments)
{
    if (!function.isCallable())
        co_return QJSValue();
    const QJSValue result = function.call(arguments);
    if (result.isError())
        throw JsActionError(result.toString().toStdString());
    if (!engine || !result.isObject() || !result.property(QStringLiteral("then")).isCallable())
        co_return result;
    // The promise settles inside a call of the waiter's own method, which resumes this
    // coroutine; the waiter therefore goes on a later turn, never from inside that call.
    struct LaterDeleter
    {
        void operator()(QObject *object) const { object->deleteLater(); }
    };
    std::unique_ptr<ThenableWaiter, LaterDeleter> waiter(new ThenableWaiter);
    QJSEngine::setObjectOwnership(waiter.get(), QJSEngine::CppOwnership);
    QJSValue handle = engine->newQObject(waiter.get());
    result.property(QStringLiteral("then"))
        .callWithInstance(result, {handle.property(QStringLiteral("resolve")),
                                   handle.property(QStringLiteral("reject"))});
    if (!waiter->settled())
        co_await qCoro(waiter.get(), &ThenableWaiter::done);
    if (waiter->failed())
        throw JsActionError(waiter->error().toStdString());
    co_return waiter->value();
}

AsyncAction jsAsyncAction(QJSEngine *engine, QJSValue function)
{
    return [engine, function]() -> QCoro::Task<> { co_await jsAsyncCall(engine, function); };
}

} // namespace melodeck

#include "js_async_action.moc"
