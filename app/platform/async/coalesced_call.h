#pragma once

#include <QObject>

#include <functional>

namespace melodeck {

// Runs `call` once on the next turn of the event loop however often it is requested before
// then; nothing runs once `context` is gone.
class CoalescedCall
{
public:
    CoalescedCall(QObject *context, std::function<void()> call)
        : m_context(context), m_call(std::move(call))
    {
    }

    void request();

private:
    QObject *m_context;
    std::function<void()> m_call;
    bool m_queued = false;
};

} // namespace melodeck
