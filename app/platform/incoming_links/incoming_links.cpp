#include "incoming_links/incoming_links.h"

#include <QStringList>

namespace melodeck {

std::optional<QUrl> ProcessIncomingLinks::linkFromArguments(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        const QUrl url(argument, QUrl::StrictMode);
        // A scheme of one letter is a Windows drive, not a link.
        if (url.isValid() && url.scheme().size() > 1 && !url.isLocalFile())
            return url;
    }
    return std::nullopt;
}

} // namespace melodeck
