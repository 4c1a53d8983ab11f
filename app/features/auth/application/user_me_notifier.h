#pragma once

#include "models/api/user_response.h"
#include "registry/async_notifier.h"
#include "registry/provider.h"

#include <QCoroTask>

#include <optional>

namespace melodeck {

class UserMeCache;
class UserRepository;

// The signed-in user's record: loaded from the service whenever the session changes, with
// the offline copy as the fallback when the service cannot be reached; none when signed out.
// Every record with app settings hands them to the settings and the accent holders.
class UserMeNotifier : public AsyncNotifier<std::optional<UserResponse>>
{
    Q_OBJECT
    Q_PROPERTY(bool hasUser READ hasUser NOTIFY stateChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY stateChanged)
    Q_PROPERTY(QString email READ email NOTIFY stateChanged)
public:
    explicit UserMeNotifier(Ref &ref) : AsyncNotifier<std::optional<UserResponse>>(ref) {}

    // Reloads from the service; never throws: a failure keeps (and returns) the record
    // held before, and publishes the error only when there was none.
    QCoro::Task<std::optional<UserResponse>> refresh();
    QCoro::Task<UserResponse> updateMe(std::optional<QString> firstName,
                                       std::optional<QString> lastName = std::nullopt,
                                       std::optional<QString> languageCode = std::nullopt);
    QCoro::Task<UserResponse> uploadProfilePhoto(QByteArray bytes, QString fileName);
    QCoro::Task<UserResponse> deleteProfilePhoto();

    bool hasUser() const;
    QString displayName() const;
    QString email() const;

protected:
    QCoro::Task<std::optional<UserResponse>> build() override;

private:
    QCoro::Task<void> applyAppSettings(const UserResponse &user);
    QCoro::Task<UserResponse> publishUpdate(UserResponse reply);
    std::optional<QString> cacheEmailFor(const UserResponse &user);
    UserMeCache cache();
};

extern const NotifierProvider<UserMeNotifier> userMeProvider;

} // namespace melodeck
