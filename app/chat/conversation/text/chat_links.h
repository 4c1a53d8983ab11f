#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace melodeck {

// A web address inside a message: the range of the text that links, and the address it opens
// (always http or https).
struct ChatLink
{
    qsizetype start = 0;
    qsizetype length = 0;
    QUrl url;
    bool operator==(const ChatLink &) const = default;
};

// The links of a message text, in order. Trailing punctuation (". , ! ? ; : ) ]") stays
// ordinary text; an address that does not parse, or of another scheme, is no link.
QList<ChatLink> findChatLinks(const QString &text);

} // namespace melodeck
