/*
 * Only joins text; whether the resource exists is not checked here.
 */
#include "shell/ports/tab_screens.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QUrl shellScreenUrl(const QString &name)
{
    return QUrl(u"qrc:/Melodeck/Shell/"_s + name + u".qml"_s);
}

} // namespace melodeck
