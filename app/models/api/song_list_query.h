#pragma once

#include <QList>
#include <QString>

namespace melodeck {

// Query parameter "scope" of the song list endpoints.
enum class ApiSongScope { personal, organization, allAccessible };
// Query parameter "sort_by" of the song lists.
enum class ApiSongSortField { title, createdAt, lastOpenedAt };
// Query parameter "sort_by" of a songbook's songs.
enum class ApiSongbookSongSortField { title, addedAt, lastOpenedAt };
// Query parameter "search_in"; several fields are joined with ",".
enum class ApiSongSearchField { title, author, lyrics };
// Query parameter "sort_order".
enum class ApiSortOrder { asc, desc };

// The text the service expects for each member.
QString wireForm(ApiSongScope scope);
QString wireForm(ApiSongSortField field);
QString wireForm(ApiSongbookSongSortField field);
QString wireForm(ApiSongSearchField field);
QString wireForm(ApiSortOrder order);
QString searchInParameter(const QList<ApiSongSearchField> &fields);

// "ApiSortOrder.desc" and the like, for diagnostics.
QString diagnosticName(ApiSongScope scope);
QString diagnosticName(ApiSongSortField field);
QString diagnosticName(ApiSongbookSongSortField field);
QString diagnosticName(ApiSongSearchField field);
QString diagnosticName(ApiSortOrder order);

} // namespace melodeck
