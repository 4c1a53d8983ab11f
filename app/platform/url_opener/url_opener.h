#pragma once

#include <QUrl>

namespace melodeck {

// Opens web pages and mail links in the system's own handler.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const QUrl &url) = 0;
};

class QtUrlOpener final : public UrlOpener
{
public:
    bool open(const QUrl &url) override;
};

} // namespace melodeck
