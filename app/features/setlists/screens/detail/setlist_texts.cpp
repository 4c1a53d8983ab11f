/*
 * Hands the unread count to unreadBadgeText and returns its text.
 */
#include "detail/setlist_texts.h"

#include "detail/setlist_date_texts.h"

namespace melodeck {

QString SetlistTexts::unreadBadge(int count) const
{
    return unreadBadgeText(count);
}

} // namespace melodeck
