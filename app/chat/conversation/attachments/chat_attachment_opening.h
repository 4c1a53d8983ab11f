#pragma once

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// How a tapped attachment opens: from 600 px the chat's commands (set lists, songbooks) or
// the song overlay, narrower a page of its own; nothing for an inaccessible one or one
// without its id.
struct ChatAttachmentOpenPlan
{
    enum class Action { none, setlistCommand, songbookCommand, songOverlay, page };
    Action action = Action::none;
    QUrl page;
    QVariantMap properties;
};

ChatAttachmentOpenPlan chatAttachmentOpenPlan(const QString &type, std::optional<qint64> targetId,
                                              bool accessible, double windowWidth);

inline constexpr double kChatWideWindow = 600;

// The plan for QML, which shows the overlay or pushes the page, and runs the commands.
class ChatAttachmentOpening : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ChatAttachmentOpening(QObject *parent = nullptr) : QObject(parent) {}
    // {action: "none", "command", "songOverlay" or "page", page, properties}.
    Q_INVOKABLE QVariantMap plan(const QVariantMap &attachment, double windowWidth);
    // The song picker's dialog, or empty while the set lists have not filled it.
    Q_INVOKABLE QString songPickerUrl();
};

} // namespace melodeck
