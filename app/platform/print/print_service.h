#pragma once

#include "print/pdf_page_format.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>

namespace melodeck {

// A document to print: its name, its page format and the PDF to print on whatever format the
// printer asks for.
struct PrintJob
{
    QString name;
    PdfPageFormat format;
    std::function<QByteArray(const PdfPageFormat &)> document;
};

// The operating system's print service.
class PrintService
{
public:
    virtual ~PrintService() = default;
    // True once the job went to the printer; false when the user cancelled. Throws when the
    // document cannot be printed.
    virtual QCoro::Task<bool> print(PrintJob job) = 0;
};

// The system print dialog, then each page rendered onto the printer at its resolution.
class QtPrintService final : public PrintService
{
public:
    QCoro::Task<bool> print(PrintJob job) override;
};

} // namespace melodeck
