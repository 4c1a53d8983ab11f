#pragma once

#include "registry/notifier.h"
#include "registry/provider_errors.h"
#include "registry/ref.h"

#include <QCoroTask>
#include <QPointer>

namespace melodeck {

// Waits for the first settled value of an asynchronous provider and only then watches it,
// so that its own first load does not rebuild the waiting holder a second time. Throws the
// provider's error, or a ProgrammingError when the waiting holder was disposed meanwhile.
// A provider rebuilt during the wait is waited for again.
template <typename P>
QCoro::Task<typename P::Notifier::Value> settledWatch(NotifierBase::AliveGuard alive, Ref &ref,
                                                      const P &provider)
{
    for (;;) {
        if (!alive)
            throw ProgrammingError("The waiting state holder was disposed");
        auto &dependency = ref.notifier(provider);
        QPointer<QObject> dependencyAlive(&dependency);
        std::optional<typename P::Notifier::Value> value;
        try {
            value = co_await dependency.future();
        } catch (const ProgrammingError &) {
            // The dependency was disposed before it settled: wait for its successor.
            if (dependencyAlive && dependency.mounted())
                throw;
            continue;
        }
        if (!alive)
            throw ProgrammingError("The waiting state holder was disposed");
        ref.watch(provider);
        co_return std::move(*value);
    }
}

} // namespace melodeck
