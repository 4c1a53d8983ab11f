#pragma once

#include "core/offline_error.h"
#include "registry/async_value.h"

#include <optional>

namespace melodeck {

// What a home section shows of its source.
enum class SectionPhase { Loading, Error, Data };

// The desktop home: a failure shows its card (also over an earlier value), a value shows
// (kept while it reloads), else the placeholder.
template <typename T> SectionPhase desktopSectionPhase(const AsyncValue<T> &value)
{
    if (value.hasError())
        return SectionPhase::Error;
    return value.hasValue() ? SectionPhase::Data : SectionPhase::Loading;
}

// The mobile dashboard's switchers: a failure shows its card, a settled value its data; while
// the source loads again, what is on show stays until the result, except that a reload
// caused by a dependency shows the placeholder again where the section asks for it.
template <typename T>
SectionPhase mobileSectionPhase(const AsyncValue<T> &value, std::optional<SectionPhase> shown,
                                bool dependencyReloadShowsLoading)
{
    if (value.hasError())
        return SectionPhase::Error;
    if (!value.isLoading())
        return SectionPhase::Data;
    if (dependencyReloadShowsLoading && value.isReloading())
        return SectionPhase::Loading;
    if (shown)
        return *shown;
    return value.hasValue() ? SectionPhase::Data : SectionPhase::Loading;
}

// The failure reads as being offline (a connection failure, a time-out or an unclassified
// transport failure).
template <typename T> bool isOfflineFailure(const AsyncValue<T> &value)
{
    return value.hasError() && isOfflineError(value.error());
}

// The desktop next-up panel, by its two sources.
enum class NextUpPhase { Loading, SetsError, OrganizationsError, Data };
template <typename S, typename O>
NextUpPhase desktopNextUpPhase(const AsyncValue<S> &setlists, const AsyncValue<O> &organizations)
{
    if (setlists.hasValue() && organizations.hasValue())
        return NextUpPhase::Data;
    if (setlists.hasError())
        return NextUpPhase::SetsError;
    if (organizations.hasError())
        return NextUpPhase::OrganizationsError;
    return NextUpPhase::Loading;
}

// The mobile upcoming sets once the set lists have a value, by the organisations.
enum class UpcomingPhase { OrganizationsLoading, OrganizationsError, Sets };
template <typename O> UpcomingPhase mobileUpcomingPhase(const AsyncValue<O> &organizations)
{
    if (organizations.hasError())
        return UpcomingPhase::OrganizationsError;
    return organizations.hasValue() ? UpcomingPhase::Sets : UpcomingPhase::OrganizationsLoading;
}

} // namespace melodeck
