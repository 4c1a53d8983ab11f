/*
 * Wraps the announcements endpoints in coroutines: `list` fetches and parses the feed, while the
 * three marking calls build a path and share `acknowledge`, which posts it and turns the outcome
 * into a bool.
 */
#include "notifications/data/announcement_repository.h"

#include "core/api_client_provider.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<AnnouncementFeed> AnnouncementRepository::list()
{
    const ApiResponse reply = co_await m_client->get(u"/announcements"_s);
    co_return AnnouncementFeed::fromJson(reply.data);
}

// The path is taken by value so that the coroutine owns it while suspended. A 404 becomes false,
// and any other failure reaches the caller unchanged through the bare `throw`, which keeps the
// original exception.
QCoro::Task<bool> AnnouncementRepository::acknowledge(QString path)
{
    try {
        co_await m_client->post(std::move(path));
    } catch (const ApiClientError &error) {
        if (error.status() != 404)
            throw;
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> AnnouncementRepository::markSeen(qint64 id)
{
    auto request = acknowledge(u"/announcements/%1/seen"_s.arg(id));
    co_return co_await request;
}

QCoro::Task<void> AnnouncementRepository::dismiss(qint64 id)
{
    auto request = acknowledge(u"/announcements/%1/dismiss"_s.arg(id));
    co_await request;
}

QCoro::Task<bool> AnnouncementRepository::dismissHome(qint64 id)
{
    auto request = acknowledge(u"/announcements/%1/dismiss-home"_s.arg(id));
    co_return co_await request;
}

const Provider<std::shared_ptr<AnnouncementRepository>> announcementRepositoryProvider{
    u"announcementRepositoryProvider"_s, [](Ref &ref) {
        return std::make_shared<AnnouncementRepository>(ref.watch(apiClientProvider));
    }};

} // namespace melodeck
