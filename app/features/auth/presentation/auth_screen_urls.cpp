/*
 * Turns a bare screen name such as LoginScreen into its resource address.
 */
#include "features/auth/presentation/auth_screen_urls.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QUrl authScreenUrl(const QString &name)
{
    return QUrl(u"qrc:/Melodeck/Auth/"_s + name + u".qml"_s);
}

} // namespace melodeck
