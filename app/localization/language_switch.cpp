/*
 * Refreshes a model's top-level rows when the language switches, until the model is destroyed.
 */
#include "localization/language_switch.h"

namespace melodeck {

QMetaObject::Connection refreshRowsOnLanguageSwitch(QAbstractItemModel *model)
{
    return QObject::connect(&Translator::instance(), &Translator::localeChanged, model, [model] {
        const int rows = model->rowCount();
        const int columns = model->columnCount();
        // An empty model has no last cell: its index would be at row -1.
        if (rows > 0 && columns > 0)
            Q_EMIT model->dataChanged(model->index(0, 0), model->index(rows - 1, columns - 1));
    });
}

} // namespace melodeck
