#include "features/viewer/setlist_apply_run.h"

#include <QCoroSignal>

namespace melodeck {

void SetlistApplyRun::finish()
{
    m_finished = true;
    Q_EMIT done();
}

QCoro::Task<SetlistApplyResult> SetlistApplyRun::wait(std::shared_ptr<SetlistApplyRun> run)
{
    if (!run->m_finished)
        co_await qCoro(run.get(), &SetlistApplyRun::done);
    if (run->error)
        std::rethrow_exception(run->error);
    // A copy: every waiter gets the whole outcome.
    SetlistApplyResult result = *run->result;
    co_return result;
}

} // namespace melodeck
