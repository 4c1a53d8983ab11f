/*
 * Gives both ports their defaults: media invalidations that do nothing and can be called untested,
 * and an empty control screen that callers check before opening.
 */
#include "features/setlists/ports/setlist_presentation_ports.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const Provider<SetlistPresentationPort> setlistPresentationPortProvider{
    u"setlistPresentationPortProvider"_s, [](Ref &) { return SetlistPresentationPort(); }};
const Provider<SetlistMediaPort> setlistMediaPortProvider{u"setlistMediaPortProvider"_s,
                                                          [](Ref &) { return SetlistMediaPort(); }};

} // namespace melodeck
