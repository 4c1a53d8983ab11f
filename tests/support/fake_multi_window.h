#pragma once

#include "multi_window/multi_window.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

namespace melodeck::test {

// The window facility a test scripts: windows get ids from `nextId`, every operation is
// recorded, and each created window answers calls through the test's `answer` (null, at once,
// by default). `onCreate` runs inside `create`, before it returns (an early ready notice).
// `deliver` hands this window's handler a call from another window, with that window's id.
class FakeMultiWindow final : public MultiWindow
{
public:
    using Answer =
        std::function<QCoro::Task<QVariant>(qint64 target, QString method, QVariant argument)>;
    struct Invocation
    {
        qint64 target = 0;
        QString method;
        QVariant argument;
    };

    explicit FakeMultiWindow(qint64 ownId = 0) : m_ownId(ownId) {}

    qint64 windowId() const override { return m_ownId; }
    QCoro::Task<qint64> create(QString argument) override
    {
        createdArguments.append(argument);
        if (failCreate)
            throw WindowMethodError("create refused");
        const qint64 id = nextId++;
        open.insert(id);
        if (onCreate)
            onCreate(id);
        co_return id;
    }
    void setTitle(qint64 id, const QString &title) override
    {
        titles.insert(id, title);
        log.append(QStringLiteral("title %1").arg(id));
    }
    void setFrame(qint64 id, const QRectF &frame) override
    {
        frames.append(frame);
        log.append(QStringLiteral("frame %1").arg(id));
    }
    void center(qint64 id) override { log.append(QStringLiteral("center %1").arg(id)); }
    void show(qint64 id) override { log.append(QStringLiteral("show %1").arg(id)); }
    QCoro::Task<> close(qint64 id) override
    {
        log.append(QStringLiteral("close %1").arg(id));
        if (failClose)
            throw WindowMethodError("close refused");
        open.remove(id);
        closed.append(id);
        co_return;
    }
    QCoro::Task<QVariant> invoke(qint64 target, QString method, QVariant argument) override
    {
        invocations.append({target, method, argument});
        log.append(QStringLiteral("call %1 %2").arg(method).arg(target));
        if (!open.contains(target))
            throw WindowMethodError("no such window");
        if (!answer)
            co_return QVariant();
        auto answering = answer(target, method, argument);
        QVariant reply = co_await answering;
        co_return reply;
    }
    void setMethodHandler(WindowMethodHandler handler) override { m_handler = std::move(handler); }

    bool hasHandler() const { return bool(m_handler); }
    // A call from window `from` to this window; its reply (null without a handler).
    QCoro::Task<QVariant> deliver(qint64 from, QString method, QVariant argument = {})
    {
        if (!m_handler)
            co_return QVariant();
        const WindowMethodHandler handler = m_handler;
        auto answering = handler(WindowMethodCall{std::move(method), std::move(argument), from});
        QVariant reply = co_await answering;
        co_return reply;
    }
    QStringList methodsCalled() const
    {
        QStringList methods;
        for (const Invocation &invocation : invocations)
            methods.append(invocation.method);
        return methods;
    }

    qint64 nextId = 1;
    bool failCreate = false;
    bool failClose = false;
    std::function<void(qint64 id)> onCreate;
    Answer answer;
    QStringList createdArguments;
    QHash<qint64, QString> titles;
    QList<QRectF> frames;
    QList<Invocation> invocations;
    QStringList log;
    QSet<qint64> open;
    QList<qint64> closed;

private:
    qint64 m_ownId;
    WindowMethodHandler m_handler;
};

} // namespace melodeck::test
