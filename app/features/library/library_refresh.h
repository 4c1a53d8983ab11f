#pragma once

#include "features/library/paged_songs_query.h"

#include <QCoroTask>

namespace melodeck {

class ProviderContainer;

// The songs library's refresh, the pull of both songs screens: the organisations first, then,
// together, the songbooks, the accessible songbooks, the set lists and every page of the
// `query` list loaded so far, each reloaded without a loading state (the list keeps its rows
// and shows no skeleton). Songs that other members added come in only this way: the library
// has no live feed. A failure is logged and the list concerned keeps what it had (a failed
// page shows in the list's own error); an organisation list that cannot be reloaded does not
// stop the rest. Never throws.
QCoro::Task<> refreshSongsLibrary(ProviderContainer &container, PagedSongsQuery query);

} // namespace melodeck
