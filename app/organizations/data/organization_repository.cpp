/*
 * Translates organisation operations into HTTP requests on the shared client and the replies into
 * typed records. Methods build a path from the ids, add a JSON body where one is needed, wait for
 * the client and pass the reply to the content helpers; deletions that return nothing ignore the
 * reply. Both uploads go through one multipart routine, which takes a function that builds the
 * form, so that the form can be made more than once.
 */
#include "organizations/data/organization_repository.h"

#include "core/api_client_provider.h"
#include "features/auth/domain/email_rules.h"
#include "organizations/data/reply_content.h"
#include "organizations/domain/organization_type_values.h"

#include <QMimeDatabase>

#include <stdexcept>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace melodeck {

namespace {

// The base of the paths for a single organisation: id 7 gives /organization/7, to which callers
// append parts such as /logo or /members.
QString organizationPath(qint64 organizationId)
{
    return u"/organization/%1"_s.arg(organizationId);
}

// For organisation 7 and user 12 this gives /organization/7/members/12.
QString memberPath(qint64 organizationId, qint64 userId)
{
    return u"/organization/%1/members/%2"_s.arg(organizationId).arg(userId);
}

// The MIME type is worked out from the name and the content together, which is possible because
// the bytes are already in memory.
MultipartForm::File fileNamed(const QString &fileName, const QByteArray &bytes)
{
    return {u"file"_s, fileName, QMimeDatabase().mimeTypeForFileNameAndData(fileName, bytes).name(),
            bytes};
}

} // namespace

QCoro::Task<QList<OrganizationResponse>> OrganizationRepository::listOrganizations()
{
    co_return contentRecordList<OrganizationResponse>(co_await m_client->get(u"/organization"_s));
}

QCoro::Task<OrganizationResponse> OrganizationRepository::createOrganization(QString name,
                                                                             OrganizationType type)
{
    Json body{{"name", name.toStdString()}, {"organization_type", toApiString(type).toStdString()}};
    co_return contentRecord<OrganizationResponse>(
        co_await m_client->post(u"/organization"_s, std::move(body)));
}

QCoro::Task<OrganizationResponse>
OrganizationRepository::updateOrganization(qint64 organizationId, std::optional<QString> name,
                                           std::optional<OrganizationType> type)
{
    // Started as an object on purpose: a default-constructed Json is null, and would be sent as
    // null when neither field is given.
    Json body = Json::object();
    if (name)
        body["name"] = name->toStdString();
    if (type)
        body["organization_type"] = toApiString(*type).toStdString();
    co_return contentRecord<OrganizationResponse>(
        co_await m_client->put(organizationPath(organizationId), std::move(body)));
}

QCoro::Task<void> OrganizationRepository::deleteOrganization(qint64 organizationId)
{
    co_await m_client->deleteRequest(organizationPath(organizationId));
}

// The lambda owns copies of the bytes and the name, because it can be called again after this
// method has returned.
QCoro::Task<OrganizationResponse>
OrganizationRepository::uploadImage(qint64 organizationId, QByteArray bytes, QString fileName)
{
    return uploadForm<OrganizationResponse>(organizationPath(organizationId) + u"/logo"_s,
                                            [bytes, fileName] {
                                                MultipartForm form;
                                                form.addFile(fileNamed(fileName, bytes));
                                                return form;
                                            });
}

// Unlike the other deletions, this one reads the reply, which holds the organisation's record; the
// notifier puts that record into its list.
QCoro::Task<OrganizationResponse> OrganizationRepository::deleteLogo(qint64 organizationId)
{
    co_return contentRecord<OrganizationResponse>(
        co_await m_client->deleteRequest(organizationPath(organizationId) + u"/logo"_s));
}

QCoro::Task<QList<MemberResponse>> OrganizationRepository::listMembers(qint64 organizationId)
{
    co_return contentRecordList<MemberResponse>(
        co_await m_client->get(organizationPath(organizationId) + u"/members"_s));
}

// The permissions are written into the object that already holds the address, so the invitation
// and its rights travel in one request.
QCoro::Task<MemberResponse> OrganizationRepository::inviteMember(qint64 organizationId,
                                                                 QString email,
                                                                 MemberPermissions permissions)
{
    Json body{{"email", normalizeEmail(email).toStdString()}};
    permissions.writeTo(body);
    co_return contentRecord<MemberResponse>(
        co_await m_client->post(organizationPath(organizationId) + u"/members"_s, std::move(body)));
}

// Leaving an organisation also comes through here, with the status `left`; the member's row is not
// deleted by this call.
QCoro::Task<MemberResponse> OrganizationRepository::updateMemberStatus(qint64 organizationId,
                                                                       qint64 userId,
                                                                       MemberStatus status)
{
    Json body{{"status", wireForm(status).toStdString()}};
    co_return contentRecord<MemberResponse>(
        co_await m_client->put(memberPath(organizationId, userId), std::move(body)));
}

// Permissions have their own path below the member's, so changing them sends no status.
QCoro::Task<MemberResponse>
OrganizationRepository::updateMemberPermissions(qint64 organizationId, qint64 userId,
                                                MemberPermissions permissions)
{
    Json body = Json::object();
    permissions.writeTo(body);
    co_return contentRecord<MemberResponse>(co_await m_client->put(
        memberPath(organizationId, userId) + u"/permissions"_s, std::move(body)));
}

QCoro::Task<void> OrganizationRepository::removeMember(qint64 organizationId, qint64 userId)
{
    co_await m_client->deleteRequest(memberPath(organizationId, userId));
}

// These are two separate requests with no rollback: if the deletion fails, the member stays marked
// as removed and the caller gets the error.
QCoro::Task<void> OrganizationRepository::removeAcceptedMember(qint64 organizationId, qint64 userId)
{
    co_await updateMemberStatus(organizationId, userId, MemberStatus::removed);
    co_await removeMember(organizationId, userId);
}

QCoro::Task<QList<BackgroundImageResponse>>
OrganizationRepository::listBackgroundImages(qint64 organizationId)
{
    co_return contentRecordList<BackgroundImageResponse>(
        co_await m_client->get(organizationPath(organizationId) + u"/background-images"_s));
}

// A given path wins over given bytes; with neither, the form carries an empty file part.
QCoro::Task<BackgroundImageResponse> OrganizationRepository::uploadBackgroundImage(
    qint64 organizationId, std::optional<QByteArray> bytes, std::optional<QString> filePath,
    QString fileName, QString imageName)
{
    return uploadForm<BackgroundImageResponse>(
        organizationPath(organizationId) + u"/background-images"_s,
        [bytes, filePath, fileName, imageName] {
            // The image's display name is a field of its own, apart from the file name. For a
            // path, the MIME type comes from the file name's extension alone, so the file need not
            // be opened to find it.
            MultipartForm form;
            form.addField(u"name"_s, imageName);
            // A path is streamed from disk as the form is sent, never read whole.
            if (filePath)
                form.addFileFromPath({u"file"_s, fileName,
                                      QMimeDatabase()
                                          .mimeTypeForFile(fileName, QMimeDatabase::MatchExtension)
                                          .name(),
                                      *filePath});
            else
                form.addFile(fileNamed(fileName, bytes.value_or(QByteArray())));
            return form;
        });
}

QCoro::Task<void> OrganizationRepository::deleteBackgroundImage(qint64 organizationId,
                                                                qint64 imageId)
{
    // For organisation 7 and image 3 the path is /organization/7/background-images/3.
    co_await m_client->deleteRequest(
        u"%1/background-images/%2"_s.arg(organizationPath(organizationId)).arg(imageId));
}

// Shared by the logo and background image uploads, which differ only in path, form and record
// type. The template can be defined here because its uses are in this file.
template <typename T>
QCoro::Task<T> OrganizationRepository::uploadForm(QString path,
                                                  std::function<MultipartForm()> buildForm)
{
    ApiRequest request;
    request.method = u"POST"_s;
    request.path = std::move(path);
    // Builds the form for the first sending. The retry builder below keeps its own copy of the
    // function, so a repeat gets a fresh form and not one already consumed.
    request.body = buildForm();
    request.deadline = transferDeadline;
    // A form goes out once: a repeat after a token refresh builds it again.
    request.setRetryDataBuilder(
        [buildForm]() -> QCoro::Task<ApiRequestBody> { co_return buildForm(); });
    co_return contentRecord<T>(co_await m_client->send(std::move(request)));
}

// Watching the client ties the repository to it: when the client provider changes, the repository
// is built anew with the new client.
const Provider<std::shared_ptr<OrganizationRepository>> organizationRepositoryProvider{
    u"organizationRepositoryProvider"_s, [](Ref &ref) {
        return std::make_shared<OrganizationRepository>(ref.watch(apiClientProvider));
    }};

} // namespace melodeck
