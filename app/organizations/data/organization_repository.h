#pragma once

#include "core/api_client.h"
#include "models/api/background_image_response.h"
#include "models/api/member_status.h"
#include "models/api/organization_response.h"
#include "organizations/domain/member_permissions.h"
#include "organizations/domain/member_response.h"
#include "registry/provider.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>

#include <memory>
#include <optional>

namespace melodeck {

// The only client of the service's /organization resource: organisations, their logo,
// members and presentation background images. One request per operation (two for
// removeAcceptedMember); failures of the shared client reach the caller unchanged.
class OrganizationRepository
{
public:
    explicit OrganizationRepository(std::shared_ptr<ApiClient> client) : m_client(std::move(client))
    {
    }

    QCoro::Task<QList<OrganizationResponse>> listOrganizations();
    QCoro::Task<OrganizationResponse> createOrganization(QString name, OrganizationType type);
    // Sends only what is given: an empty object when neither is.
    QCoro::Task<OrganizationResponse> updateOrganization(qint64 organizationId,
                                                         std::optional<QString> name,
                                                         std::optional<OrganizationType> type);
    QCoro::Task<void> deleteOrganization(qint64 organizationId);
    QCoro::Task<OrganizationResponse> uploadImage(qint64 organizationId, QByteArray bytes,
                                                  QString fileName);
    QCoro::Task<OrganizationResponse> deleteLogo(qint64 organizationId);

    QCoro::Task<QList<MemberResponse>> listMembers(qint64 organizationId);
    // The e-mail is trimmed and lower-cased here, whatever the caller did.
    QCoro::Task<MemberResponse> inviteMember(qint64 organizationId, QString email,
                                             MemberPermissions permissions);
    // Members are addressed by their user id, not by the row's id.
    QCoro::Task<MemberResponse> updateMemberStatus(qint64 organizationId, qint64 userId,
                                                   MemberStatus status);
    QCoro::Task<MemberResponse> updateMemberPermissions(qint64 organizationId, qint64 userId,
                                                        MemberPermissions permissions);
    QCoro::Task<void> removeMember(qint64 organizationId, qint64 userId);
    // Marks the member removed, then deletes the row; no DELETE when the first step fails.
    QCoro::Task<void> removeAcceptedMember(qint64 organizationId, qint64 userId);

    QCoro::Task<QList<BackgroundImageResponse>> listBackgroundImages(qint64 organizationId);
    // The file at `filePath` when one is given (streamed as it is sent), else `bytes`.
    QCoro::Task<BackgroundImageResponse> uploadBackgroundImage(qint64 organizationId,
                                                               std::optional<QByteArray> bytes,
                                                               std::optional<QString> filePath,
                                                               QString fileName, QString imageName);
    QCoro::Task<void> deleteBackgroundImage(qint64 organizationId, qint64 imageId);

private:
    // Called outside any coroutine: a converted temporary passed to a coroutine inside
    // co_await is destroyed twice by this compiler.
    template <typename T>
    QCoro::Task<T> uploadForm(QString path, std::function<MultipartForm()> buildForm);

    std::shared_ptr<ApiClient> m_client;
};

extern const Provider<std::shared_ptr<OrganizationRepository>> organizationRepositoryProvider;

} // namespace melodeck
