#pragma once

#include "clipboard/clipboard.h"
#include "url_opener/url_opener.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <stdexcept>

namespace melodeck::test {

// Records every address asked for and answers `opens` (or throws when `fails`).
struct FakeUrlOpener final : UrlOpener
{
    bool open(const QUrl &url) override
    {
        opened.append(url);
        if (fails)
            throw std::runtime_error("no handler");
        return opens;
    }

    QList<QUrl> opened;
    bool opens = true;
    bool fails = false;
};

// Keeps what was copied.
struct FakeClipboard final : Clipboard
{
    void setText(const QString &text) override { copied.append(text); }

    QStringList copied;
};

} // namespace melodeck::test
