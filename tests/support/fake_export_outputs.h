#pragma once

#include "imaging/jpeg_encoder.h"
#include "pdf/pdf_rasterizer.h"
#include "print/print_service.h"
#include "share/share_sheet.h"

#include <QList>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace melodeck::test {

// Pages that render as the given bytes (nothing decodable needed); records each render.
class FakePdfRasterizer final : public PdfRasterizer
{
public:
    QList<QByteArray> pages;
    QList<int> opened;   // the resolution of each opening
    QList<int> rendered; // the pages rendered, in order
    std::optional<int> failAtPage;

    std::unique_ptr<PdfRasterPages> open(const QByteArray &, int dotsPerInch) override
    {
        opened << dotsPerInch;
        return std::make_unique<Pages>(*this);
    }

private:
    class Pages final : public PdfRasterPages
    {
    public:
        explicit Pages(FakePdfRasterizer &owner) : m_owner(owner) {}
        int pageCount() const override { return int(m_owner.pages.size()); }
        QByteArray renderPng(int page) override
        {
            m_owner.rendered << page;
            if (m_owner.failAtPage == page)
                throw PdfRasterError("page cannot be rendered");
            return m_owner.pages.at(page);
        }

    private:
        FakePdfRasterizer &m_owner;
    };
};

// Passes pictures to the real encoder and records the quality asked for.
class RecordingJpegEncoder final : public JpegEncoder
{
public:
    mutable QList<int> qualities;
    QByteArray encode(const QImage &image, int quality) const override
    {
        qualities << quality;
        return TurboJpegEncoder().encode(image, quality);
    }
};

// Records what was shared; a failure is thrown once set.
class FakeShareSheet final : public ShareSheet
{
public:
    struct Share
    {
        QList<SharedFile> files;
        QString title;
        QString subject;
    };
    QList<Share> shares;
    std::optional<QString> failure;

    QCoro::Task<> share(QList<SharedFile> files, QString title, QString subject) override
    {
        if (failure)
            throw std::runtime_error(failure->toStdString());
        shares.append({files, title, subject});
        co_return;
    }
};

// Records each job with the bytes it gives for the printer's format; prints, cancels or
// fails as told.
class FakePrintService final : public PrintService
{
public:
    QList<PrintJob> jobs;
    QList<QByteArray> printed;
    PdfPageFormat printerFormat{612, 792, 0, 0, 0, 0};
    bool accept = true;
    std::optional<QString> failure;

    QCoro::Task<bool> print(PrintJob job) override
    {
        jobs.append(job);
        if (failure)
            throw std::runtime_error(failure->toStdString());
        if (!accept)
            co_return false;
        printed.append(job.document(printerFormat));
        co_return true;
    }
};

// The folder dialog as a test answers it.
class FakeFolderDialog final : public FolderDialog
{
public:
    std::optional<QString> answer;
    QStringList titles;
    QCoro::Task<std::optional<QString>> chooseFolder(QString title) override
    {
        titles << title;
        co_return std::optional<QString>(answer);
    }
};

} // namespace melodeck::test
