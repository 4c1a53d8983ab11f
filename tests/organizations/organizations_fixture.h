/*
 * Builds JSON replies, records forbidden-access events and drives the organisations notifier
 * against a fake service. The builders nest: a list reply is made of single organisations and
 * wrapped by envelope. A test loads a list first and then reads it back as ids from the notifier's
 * published state.
 */
#pragma once

#include "auth_fixture.h"
#include "client_test_support.h"
#include "core/org_access_forbidden_events.h"
#include "organizations/application/organizations_notifier.h"

#include <QTest>

namespace melodeck::test {

// An organisation as the service sends it.
inline nlohmann::ordered_json organizationJson(qint64 id, qint64 ownerId = 1,
                                               const QString &name = QString())
{
    // Only a null name gets the default, such as "Org 5" for id 5; an empty but non-null name is
    // sent as it is.
    const QString shown = name.isNull() ? QStringLiteral("Org %1").arg(id) : name;
    return {{"id", id},
            {"name", shown.toStdString()},
            {"owner_id", ownerId},
            {"organization_type", "BAND"},
            {"created_at", "2024-01-01T00:00:00Z"},
            {"updated_at", "2024-01-02T00:00:00Z"}};
}

inline nlohmann::ordered_json organizationList(const QList<qint64> &ids)
{
    // Starting from array() makes an empty `ids` go out as [] and not as null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const qint64 id : ids)
        list.push_back(organizationJson(id));
    return envelope(std::move(list));
}

// A member row as the service sends it.
inline nlohmann::ordered_json memberJson(qint64 organizationId, qint64 userId,
                                         const char *role = "MEMBER",
                                         const char *status = "ACCEPTED")
{
    return {{"organization_id", organizationId},
            {"user_id", userId},
            {"status", status},
            {"role", role}};
}

// Collects forbidden-organisation events while alive.
struct RecordedForbiddenEvents
{
    RecordedForbiddenEvents()
    {
        // The handler captures `this`, so the destructor has to cut the connection before `events`
        // is gone.
        connection = QObject::connect(
            &orgAccessForbiddenEvents(), &OrgAccessForbiddenEvents::published,
            [this](const OrgAccessForbiddenEvent &event) { events.append(event); });
    }
    ~RecordedForbiddenEvents() { QObject::disconnect(connection); }

    QList<OrgAccessForbiddenEvent> events;
    QMetaObject::Connection connection;
};

// A signed-in user (id 7, "ana@example.com") talking to a fake service.
struct OrganizationsFixture : AuthFixture
{
    explicit OrganizationsFixture(std::vector<Override> extra = {},
                                  RetryPolicy retry = RetryPolicy(),
                                  QMap<QString, QString> config = {})
        : AuthFixture(true, std::move(extra), std::move(retry), std::move(config))
    {
        // Session and user reply are set up in the constructor, so both are in place before a test
        // body first reaches a notifier.
        storeSession();
        service.on(
            QStringLiteral("GET"), QStringLiteral("/user/me"),
            FakeReply::json(200, envelope(userJson(QStringLiteral("Ana"), QStringLiteral("Lee")))));
    }

    ProviderContainer &container() { return *registry.container; }
    OrganizationsNotifier &organizations()
    {
        return container().notifier(organizationsApiProvider);
    }

    // Loads the list the service answers with `ids`.
    void loadOrganizations(const QList<qint64> &ids)
    {
        // The reply has to be registered before future() is asked for, as that may start the
        // request.
        service.on(QStringLiteral("GET"), QStringLiteral("/organization"),
                   FakeReply::json(200, organizationList(ids)));
        const auto loaded = settle(organizations().future());
        // A failing QVERIFY only returns from this helper; the calling test runs on with the
        // failure recorded.
        QVERIFY(loaded.value);
    }

    // The ids of the published list; empty while none is.
    QList<qint64> listedIds()
    {
        // An empty result can mean an empty list or no list at all, so a test that must tell them
        // apart has to look at the state itself.
        QList<qint64> ids;
        const auto &list = organizations().state().valueOrNull();
        if (list) {
            for (const auto &organization : *list)
                ids.append(organization.id());
        }
        return ids;
    }
};

} // namespace melodeck::test
