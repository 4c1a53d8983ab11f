#pragma once

#include "localization/translator.h"

#include <QAbstractItemModel>

namespace melodeck {

// A text a holder builds in C++ (a getter, a model's row) is read by its binding once; these
// tell the screens to read it again when the interface language switches.

// Calls `call` (a signal or method of `holder`, or a function) after every switch, while
// `holder` lives.
template <typename Holder, typename Call>
QMetaObject::Connection onLanguageSwitch(Holder *holder, Call call)
{
    return QObject::connect(&Translator::instance(), &Translator::localeChanged, holder,
                            std::move(call));
}

// Tells the model's views that every row changed after every switch: the rows, their
// delegates and the scroll position stay, as a reset would not keep them.
QMetaObject::Connection refreshRowsOnLanguageSwitch(QAbstractItemModel *model);

} // namespace melodeck
