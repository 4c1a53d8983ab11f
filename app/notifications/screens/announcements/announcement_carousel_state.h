#pragma once

#include "async/clock_timer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

// The home carousel's page: follows the list's scroll by whole pages, stays within the items
// when their number changes, and asks to realign on its page 430 ms after such a change (10
// ms after the list's own animation), on the screen's clock. It never turns pages by itself.
class AnnouncementCarouselState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    // The page on screen, from 0.
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    // The width the carousel last had; 0 before its first layout.
    Q_PROPERTY(double pageWidth READ pageWidth NOTIFY pageWidthChanged)
public:
    static constexpr int kRealignMs = 430;

    explicit AnnouncementCarouselState(QObject *parent = nullptr);
    ~AnnouncementCarouselState() override;

    int count() const { return m_count; }
    void setCount(int count);
    int index() const { return m_index; }
    double pageWidth() const { return m_pageWidth; }

    // True when the width differs from the last one: the view then jumps to its page.
    Q_INVOKABLE bool resize(double width);
    // The list's scroll offset (0 at the first page's start).
    Q_INVOKABLE void scrolled(double offset);
    // A page within the items, or -1 without items.
    Q_INVOKABLE int limitPage(int page) const;

Q_SIGNALS:
    void countChanged();
    void indexChanged();
    void pageWidthChanged();
    void realign();

private:
    void setIndex(int index);

    int m_count = 0;
    int m_index = 0;
    double m_pageWidth = 0;
    std::unique_ptr<ClockTimer> m_realign;
};

} // namespace melodeck
