#pragma once

#include <QObject>
#include <QUrl>

#include <optional>

namespace melodeck {

// Links that point into the application: the one it was started with and those delivered
// while it runs (a second start hands its link to the running instance).
class IncomingLinks : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual std::optional<QUrl> initialLink() const = 0;

Q_SIGNALS:
    void linkReceived(const QUrl &link);
    // A later start's link that could not be taken (too long, or not a link).
    void linkRefused();
};

// The link from the command line, and whatever `deliver` hands on later.
class ProcessIncomingLinks final : public IncomingLinks
{
    Q_OBJECT
public:
    explicit ProcessIncomingLinks(std::optional<QUrl> initial = std::nullopt,
                                  QObject *parent = nullptr)
        : IncomingLinks(parent), m_initial(std::move(initial))
    {
    }
    std::optional<QUrl> initialLink() const override { return m_initial; }
    void deliver(const QUrl &link) { Q_EMIT linkReceived(link); }
    void refuse() { Q_EMIT linkRefused(); }

    // The first argument that reads as an absolute URL with a scheme, or none.
    static std::optional<QUrl> linkFromArguments(const QStringList &arguments);

private:
    std::optional<QUrl> m_initial;
};

} // namespace melodeck
