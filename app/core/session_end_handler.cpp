/*
 * Supplies the placeholder behind sessionEndHandlerProvider, whose operations do nothing but fail.
 */
#include "core/session_end_handler.h"

#include "core/not_initialized_error.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

class MissingSessionEndHandler final : public SessionEndHandler
{
public:
    QCoro::Task<void> logout() override
    {
        throw NotInitializedError("sessionEndHandlerProvider must be overridden");
        // Never reached, but it makes the body a coroutine: the exception is kept in the task and
        // surfaces when that is awaited, not at the call.
        co_return;
    }
    QCoro::Task<void> resetToAuthRoot() override
    {
        throw NotInitializedError("sessionEndHandlerProvider must be overridden");
        co_return;
    }
};

} // namespace

const Provider<std::shared_ptr<SessionEndHandler>> sessionEndHandlerProvider{
    u"sessionEndHandlerProvider"_s, [](Ref &) -> std::shared_ptr<SessionEndHandler> {
        // Building the placeholder does not throw; only its operations do.
        return std::make_shared<MissingSessionEndHandler>();
    }};

} // namespace melodeck
