#pragma once

#include "idle_frames.h"
#include "library_fixture.h"

#include "qml_warnings.h"
#include "quick_items.h"
#include "screen_view.h"
#include "test_host_view.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

namespace melodeck::test {

// The library's gallery page in an offscreen window over a fixture's registry.
struct LibraryViewFixture
{
    explicit LibraryViewFixture(std::vector<Override> overrides = {})
        : fixture(std::make_unique<LibraryFixture>(std::move(overrides))),
          view(std::make_unique<ScreenView>())
    {
    }

    // Shows the page; false, after a failed check, when it does not load.
    bool show()
    {
        return showScreen(*view, fixture->container(),
                          QUrl(QStringLiteral("qrc:/Melodeck/Library/LibraryGallery.qml")),
                          {1000, 760});
    }
    QQuickItem *root() const { return view->rootObject(); }
    QQuickItem *scene() const { return view->contentItem(); }
    QQuickItem *visible(const QString &name) const { return findVisibleItem(scene(), name); }

    // Clicks the named item once the dialog holding it has finished coming in.
    bool click(const QString &name)
    {
        if (!QTest::qWaitFor([&] { return visible(name) != nullptr; }, 5000))
            return false;
        if (!waitUntilSettled(*view))
            return false;
        QQuickItem *item = visible(name);
        if (!item)
            return false;
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(item));
        return true;
    }

    std::unique_ptr<LibraryFixture> fixture;
    std::unique_ptr<QQuickView> view;
};

} // namespace melodeck::test
