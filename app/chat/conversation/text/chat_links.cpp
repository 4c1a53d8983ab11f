/*
 * Finds web addresses in two steps: a loose pattern picks the candidates, then QUrl decides which
 * of them are links. Offsets and lengths count UTF-16 units of the text passed in, so they can be
 * used as ranges in it.
 */
#include "chat/conversation/text/chat_links.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const QRegularExpression &urlPattern()
{
    static const QRegularExpression pattern(uR"(https?://[^\s<>"{}|\\^`\[\]]+)"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression &trailingPunctuationPattern()
{
    static const QRegularExpression pattern(uR"([.,!?;:)\]]+$)"_s);
    return pattern;
}

} // namespace

QList<ChatLink> findChatLinks(const QString &text)
{
    QList<ChatLink> links;
    auto matches = urlPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString matched = match.captured();
        // Closing marks are cut before parsing, so they stay out of both the range and the
        // address: 20 matched characters ending in ")." leave a link of 18.
        const QRegularExpressionMatch trailing = trailingPunctuationPattern().match(matched);
        const qsizetype linkLength =
            trailing.hasMatch() ? matched.size() - trailing.capturedLength() : matched.size();
        if (linkLength <= 0)
            continue;
        // Strict parsing turns down malformed addresses that the tolerant mode would repair.
        const QUrl url(matched.left(linkLength), QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || (scheme != u"http"_s && scheme != u"https"_s) || url.host().isEmpty())
            continue;
        links.append({match.capturedStart(), linkLength, url});
    }
    return links;
}

} // namespace melodeck
