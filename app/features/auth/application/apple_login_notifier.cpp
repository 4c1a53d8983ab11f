/*
 * Defines the one provider object through which the Apple sign-in state is reached.
 */
#include "features/auth/application/apple_login_notifier.h"

using namespace Qt::StringLiterals;

namespace melodeck {

const NotifierProvider<AppleLoginNotifier> appleLoginProvider{u"appleLoginProvider"_s};

} // namespace melodeck
