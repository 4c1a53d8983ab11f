/*
 * Defines the provider under which the open-menu anchor notifier is looked up in a container.
 */
#include "components/open_action_popup_menu_anchor_notifier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const NotifierProvider<OpenActionPopupMenuAnchorNotifier> openActionPopupMenuAnchorProvider{
    u"openActionPopupMenuAnchorProvider"_s};

} // namespace melodeck
