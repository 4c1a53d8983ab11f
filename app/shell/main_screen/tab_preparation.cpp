/*
 * Compiles the given screens in list order, awaiting each one before starting the next.
 */
#include "shell/main_screen/tab_preparation.h"

#include "components/page_preparation.h"

namespace melodeck {

QCoro::Task<> prepareTabScreens(QPointer<QQmlEngine> engine, QList<QUrl> screens)
{
    for (const QUrl &screen : screens) {
        // The engine can go during the previous await, which clears the QPointer, so it is tested
        // before every dereference.
        if (!engine)
            co_return;
        auto preparing = preparePage(*engine, screen);
        co_await preparing;
    }
}

} // namespace melodeck
