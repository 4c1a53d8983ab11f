/*
 * Names the control screen's page by its resource address and has preparePage prepare that same
 * page on the given engine, passing its answer on.
 */
#include "control_screen_preparation.h"

#include "components/page_preparation.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QUrl lyricsPresentationControlScreenUrl()
{
    return QUrl(u"qrc:/Melodeck/PresentationCockpit/LyricsPresentationControlScreen.qml"_s);
}

QCoro::Task<bool> prepareLyricsPresentationControlScreen(QQmlEngine &engine)
{
    auto preparing = preparePage(engine, lyricsPresentationControlScreenUrl());
    co_return co_await preparing;
}

} // namespace melodeck
