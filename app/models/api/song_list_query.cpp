/*
 * Turns the song list query enums into text, in two families of overloads. The wireForm overloads
 * give the query parameter values, and the diagnosticName overloads give the qualified member
 * names. The argument's type picks the overload, so callers use one function name for every enum.
 * A new enum member needs a case in both families.
 */
#include "models/api/song_list_query.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace melodeck {

QString wireForm(ApiSongScope scope)
{
    switch (scope) {
    case ApiSongScope::personal:
        return u"personal"_s;
    case ApiSongScope::organization:
        return u"organization"_s;
    case ApiSongScope::allAccessible:
        return u"all_accessible"_s;
    }
    // Q_UNREACHABLE promises the compiler that control never gets here, so the return below is no
    // fallback: an integer cast to a value outside the enum is undefined behaviour in release
    // builds. The same holds for every switch in these overloads.
    Q_UNREACHABLE();
    return {};
}

// Shares "title" and "last_opened_at" with the songbook overload, but the two enums are separate
// types and cannot be mixed.
QString wireForm(ApiSongSortField field)
{
    switch (field) {
    case ApiSongSortField::title:
        return u"title"_s;
    case ApiSongSortField::createdAt:
        return u"created_at"_s;
    case ApiSongSortField::lastOpenedAt:
        return u"last_opened_at"_s;
    }
    Q_UNREACHABLE();
    return {};
}

// Differs from the plain song list in the date it sorts by: "added_at" takes the place of
// "created_at".
QString wireForm(ApiSongbookSongSortField field)
{
    switch (field) {
    case ApiSongbookSongSortField::title:
        return u"title"_s;
    case ApiSongbookSongSortField::addedAt:
        return u"added_at"_s;
    case ApiSongbookSongSortField::lastOpenedAt:
        return u"last_opened_at"_s;
    }
    Q_UNREACHABLE();
    return {};
}

QString wireForm(ApiSongSearchField field)
{
    switch (field) {
    case ApiSongSearchField::title:
        return u"title"_s;
    case ApiSongSearchField::author:
        return u"author"_s;
    case ApiSongSearchField::lyrics:
        return u"lyrics"_s;
    }
    Q_UNREACHABLE();
    return {};
}

QString wireForm(ApiSortOrder order)
{
    switch (order) {
    case ApiSortOrder::asc:
        return u"asc"_s;
    case ApiSortOrder::desc:
        return u"desc"_s;
    }
    Q_UNREACHABLE();
    return {};
}

// Keeps the order and any duplicates of the given list: title then lyrics gives "title,lyrics". An
// empty list gives an empty string, so a caller that wants the parameter left out has to check for
// that.
QString searchInParameter(const QList<ApiSongSearchField> &fields)
{
    QStringList texts;
    for (const ApiSongSearchField field : fields)
        texts.append(wireForm(field));
    return texts.join(u',');
}

// These names follow the C++ members, not the service: allAccessible reads
// "ApiSongScope.allAccessible" here and "all_accessible" on the wire. They must not be sent as
// parameter values.
QString diagnosticName(ApiSongScope scope)
{
    switch (scope) {
    case ApiSongScope::personal:
        return u"ApiSongScope.personal"_s;
    case ApiSongScope::organization:
        return u"ApiSongScope.organization"_s;
    case ApiSongScope::allAccessible:
        return u"ApiSongScope.allAccessible"_s;
    }
    Q_UNREACHABLE();
    return {};
}

QString diagnosticName(ApiSongSortField field)
{
    switch (field) {
    case ApiSongSortField::title:
        return u"ApiSongSortField.title"_s;
    case ApiSongSortField::createdAt:
        return u"ApiSongSortField.createdAt"_s;
    case ApiSongSortField::lastOpenedAt:
        return u"ApiSongSortField.lastOpenedAt"_s;
    }
    Q_UNREACHABLE();
    return {};
}

// The enum prefix tells this title from the one of ApiSongSortField, which the wire text "title"
// cannot do.
QString diagnosticName(ApiSongbookSongSortField field)
{
    switch (field) {
    case ApiSongbookSongSortField::title:
        return u"ApiSongbookSongSortField.title"_s;
    case ApiSongbookSongSortField::addedAt:
        return u"ApiSongbookSongSortField.addedAt"_s;
    case ApiSongbookSongSortField::lastOpenedAt:
        return u"ApiSongbookSongSortField.lastOpenedAt"_s;
    }
    Q_UNREACHABLE();
    return {};
}

QString diagnosticName(ApiSongSearchField field)
{
    switch (field) {
    case ApiSongSearchField::title:
        return u"ApiSongSearchField.title"_s;
    case ApiSongSearchField::author:
        return u"ApiSongSearchField.author"_s;
    case ApiSongSearchField::lyrics:
        return u"ApiSongSearchField.lyrics"_s;
    }
    Q_UNREACHABLE();
    return {};
}

QString diagnosticName(ApiSortOrder order)
{
    switch (order) {
    case ApiSortOrder::asc:
        return u"ApiSortOrder.asc"_s;
    case ApiSortOrder::desc:
        return u"ApiSortOrder.desc"_s;
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace melodeck
