/*
 * Registers the set list, background template and media library readers, and supplies the helpers
 * that the upload controllers lean on. The three readers share one shape: they watch the sign-in,
 * give an empty list without a request when nobody is signed in, and otherwise await a repository
 * call. A finished upload enters a library list through putIntoOrganizationMedia, which hands it
 * to upsert on the notifier of that organisation. The remaining two pieces give an organisation's
 * access policy and the function that turns file bytes into pages.
 */
#include "features/presentation_media/application/presentation_media_providers.h"

#include "features/auth/application/auth_notifier.h"
#include "features/auth/application/signed_in_user.h"
#include "features/presentation_media/data/presentation_media_repository.h"
#include "features/presentation_media/data/presentation_settings_repository.h"
#include "organizations/application/organization_access_policy_providers.h"
#include "registry/provider_container.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Family<qint64, FutureProvider<QList<SetlistMediaItemResponse>>> setlistMediaProvider =
    makeFutureFamily<qint64, QList<SetlistMediaItemResponse>>(
        u"setlistMediaProvider"_s,
        [](Ref &ref, const qint64 &setlistId) -> QCoro::Task<QList<SetlistMediaItemResponse>> {
            // Watched rather than read, so that signing in or out runs this again and no list
            // survives from the previous sign-in.
            if (!isSignedIn(ref.watch(authProvider)))
                co_return {};
            const auto repository = ref.read(presentationMediaRepositoryProvider);
            auto reading = repository->getSlideshow(setlistId);
            co_return co_await reading;
        },
        false);

const FutureProvider<QList<PresentationBackgroundTemplateResponse>>
    presentationBackgroundTemplatesProvider =
        makeFutureProvider<QList<PresentationBackgroundTemplateResponse>>(
            u"presentationBackgroundTemplatesProvider"_s,
            [](Ref &ref) -> QCoro::Task<QList<PresentationBackgroundTemplateResponse>> {
                if (!isSignedIn(ref.watch(authProvider)))
                    co_return {};
                const auto repository = ref.read(presentationRepositoryProvider);
                auto reading = repository->listBackgroundTemplates();
                co_return co_await reading;
            },
            false);

OrganizationMediaNotifier::OrganizationMediaNotifier(Ref &ref, qint64 organizationId)
    : AsyncNotifier<QList<MediaResponse>>(ref), m_organizationId(organizationId)
{
}

QCoro::Task<QList<MediaResponse>> OrganizationMediaNotifier::build()
{
    if (!isSignedIn(ref().watch(authProvider)))
        co_return {};
    // The build depends on the sign-in alone; the repository is just read. A failing request is
    // not caught here and becomes this notifier's error.
    const auto repository = ref().read(presentationMediaRepositoryProvider);
    auto reading = repository->listLibrary(m_organizationId);
    co_return co_await reading;
}

void OrganizationMediaNotifier::upsert(const MediaResponse &media)
{
    // Without a value there is no list to merge into, and publishing just this item would pass for
    // the whole library. The item itself is dropped, and the reload has to bring it.
    if (!state().hasValue()) {
        ref().container().invalidate(organizationMediaProvider(m_organizationId));
        return;
    }
    // Works on a copy and publishes it whole. With ids 3, 5, 8 held, an item with id 5 stays
    // second, while id 9 goes to the end.
    QList<MediaResponse> list = state().value();
    const auto found = std::find_if(list.begin(), list.end(), [&](const MediaResponse &item) {
        return item.id() == media.id();
    });
    if (found != list.end())
        *found = media;
    else
        list.append(media);
    setState(AsyncValue<QList<MediaResponse>>::data(std::move(list)));
}

const NotifierFamily<qint64, OrganizationMediaNotifier> organizationMediaProvider =
    makeNotifierFamily<qint64, OrganizationMediaNotifier>(u"organizationMediaProvider"_s, false);

void putIntoOrganizationMedia(ProviderContainer &container, qint64 organizationId,
                              const MediaResponse &media)
{
    const auto &library = organizationMediaProvider(organizationId);
    // Checked first because asking the container for the notifier would create it and start a
    // load.
    if (container.exists(library))
        container.notifier(library).upsert(media);
}

QCoro::Task<OrganizationAccessPolicy> presentationOrganizationAccess(ProviderContainer &container,
                                                                     qint64 organizationId)
{
    try {
        auto reading =
            container.notifier(organizationAccessPolicyProvider(organizationId)).future();
        co_return co_await reading;
    } catch (...) {
        // A failed read looks the same as having no rights, so callers refuse the action and never
        // see the original error.
        co_return OrganizationAccessPolicy::noAccess();
    }
}

const Provider<PresentationDocumentImporter> presentationMediaDocumentImporterProvider{
    u"presentationMediaDocumentImporterProvider"_s, [](Ref &ref) -> PresentationDocumentImporter {
        // The returned function holds the clock and not the ref, which is just a parameter of this
        // call. The clock must therefore outlive every copy of the function.
        Clock *clock = &ref.clock();
        return [clock](QByteArray bytes, std::optional<QString> extension, QString fileName) {
            return importPresentationDocument(std::move(bytes), std::move(extension),
                                              std::move(fileName), *clock);
        };
    }};

} // namespace melodeck
