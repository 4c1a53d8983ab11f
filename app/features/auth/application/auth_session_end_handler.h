#pragma once

#include "core/session_end_handler.h"
#include "registry/provider_container.h"

#include <QPointer>

namespace melodeck {

// How the shared HTTP client ends a session it cannot keep: this registry's sign-out, with
// a notice for the login screen (sessionEndNoticeProvider), then the login screen as the
// only route.
class AuthSessionEndHandler final : public SessionEndHandler
{
public:
    explicit AuthSessionEndHandler(ProviderContainer &container) : m_container(&container) {}

    QCoro::Task<void> logout() override;
    QCoro::Task<void> resetToAuthRoot() override;

private:
    QPointer<ProviderContainer> m_container;
};

} // namespace melodeck
