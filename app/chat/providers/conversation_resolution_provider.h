#pragma once

#include "chat/models/api/conversation_summary_response.h"
#include "registry/notifier.h"
#include "registry/provider.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace melodeck {

class SharedRun;

// Every conversation resolved in this session, by id in the order first cached.
struct ConversationResolutionState
{
    QList<ConversationSummaryResponse> conversations;

    const ConversationSummaryResponse *find(qint64 conversationId) const;
    std::optional<ConversationSummaryResponse> forOrganization(qint64 organizationId) const;
    std::optional<ConversationSummaryResponse> forSetlist(qint64 setlistId) const;
    bool operator==(const ConversationResolutionState &) const = default;
};

// The cache of resolved conversations; empty again on every change of the session.
class ConversationResolutionNotifier : public Notifier<ConversationResolutionState>
{
    Q_OBJECT
public:
    explicit ConversationResolutionNotifier(Ref &ref);

    // A conversation cached again keeps its place.
    void cache(const ConversationSummaryResponse &summary);
    // Only a cached direct conversation takes the new availability.
    void updateDmAvailability(qint64 conversationId, const DmAvailabilityResponse &availability);
    void removeConversationIds(const QList<qint64> &conversationIds);
    // The organisation's own and set-list conversations; direct ones have no organisation.
    void removeOrganizationConversations(qint64 organizationId);
};

extern const NotifierProvider<ConversationResolutionNotifier> conversationResolutionProvider;

// Finds the conversation of an organisation, a set list or a person: from the loaded threads
// or the cache where it can, else from the service, with one request for every caller of the
// same target at a time. Every failure is passed on after its consequences: a lost
// organisation is reported, a set list that is gone or closed to the user is reloaded.
class ConversationResolver
{
public:
    explicit ConversationResolver(ProviderContainer &container);
    ~ConversationResolver();

    QCoro::Task<ConversationSummaryResponse> resolveOrganization(qint64 organizationId);
    // The service finds the direct conversation with the user, or creates it.
    QCoro::Task<ConversationSummaryResponse> resolveDirectMessage(qint64 userId);
    QCoro::Task<ConversationSummaryResponse> resolveSetlist(qint64 setlistId);
    // Without a request: the loaded threads, then the cache.
    std::optional<ConversationSummaryResponse> findOrganization(qint64 organizationId) const;
    std::optional<ConversationSummaryResponse> findSetlist(qint64 setlistId) const;
    // The fresh summary, patched into the threads; a revoked conversation is forgotten.
    QCoro::Task<ConversationSummaryResponse> refreshById(qint64 conversationId);
    void cache(const ConversationSummaryResponse &summary);

private:
    struct Flight;
    using Loader = std::function<QCoro::Task<ConversationSummaryResponse>()>;
    QCoro::Task<ConversationSummaryResponse> resolve(QString key, Loader loader);

    QPointer<ProviderContainer> m_container;
    // Shared with the runs, which may end after the resolver.
    std::shared_ptr<QHash<QString, std::shared_ptr<Flight>>> m_inFlight;
};

extern const Provider<std::shared_ptr<ConversationResolver>> conversationResolverProvider;

} // namespace melodeck
