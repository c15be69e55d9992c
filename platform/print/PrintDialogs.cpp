/*
 * Shows the platform's print dialog for a TPrintSetup and copies the user's choice back into it.
 * ToQPrinter loads the setup into a temporary QPrinter, the dialog edits that printer, and
 * FromQPrinter reads it back only after the dialog is accepted. The page range is handled in Run,
 * since only the print variant shows it. The dialog service is created on first use and then
 * reused. Both public functions work on a copy, so a cancelled dialog changes nothing.
 */
#include "platform/print/PrintDialogs.h"

#include "platform/print/Printer.h"
#include "platform/services/Services.h"
#include "platform/services/detail/DialogOwner.h"

#include <QDialogButtonBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace {

// Print offers a page range; Setup hides it and relabels the accept button.
enum class TDialogKind { Print, Setup };

// An output file wins over a printer name: with both set, the printer name is not applied. Copies
// below 1, such as 0, become 1.
void ToQPrinter(const TPrintSetup& s, QPrinter& printer) {
    if (!s.OutputFile.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(s.OutputFile));
    } else if (!s.PrinterName.empty()) {
        printer.setPrinterName(QString::fromStdString(s.PrinterName));
    }
    printer.setPageSize(QPageSize(QSizeF(s.PaperMm.cx, s.PaperMm.cy), QPageSize::Millimeter));
    printer.setPageOrientation(s.Orientation == TOrientation::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
    printer.setCopyCount(std::max(1, s.Copies));
    printer.setFromTo(s.FromPage, s.ToPage);
}

// Paper size is rounded to whole millimetres, so 209.9 by 297.04 gives 210 by 297. The page fields
// are not touched here.
void FromQPrinter(const QPrinter& printer, TPrintSetup& s) {
    const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
    s.OutputFile = pdf ? printer.outputFileName().toStdString() : std::string();
    s.PrinterName = pdf ? std::string() : printer.printerName().toStdString();
    const QSizeF mm = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    s.PaperMm = {int(mm.width() + 0.5), int(mm.height() + 0.5)};
    s.Orientation = printer.pageLayout().orientation() == QPageLayout::Landscape
                        ? TOrientation::Landscape
                        : TOrientation::Portrait;
    s.Copies = std::max(1, printer.copyCount());
}

class QtPrintDialogService : public PrintDialogService {
public:
    bool PrintDialog(TPrintSetup& setup) override { return Run(setup, TDialogKind::Print); }
    bool PrintSetupDialog(TPrintSetup& setup) override { return Run(setup, TDialogKind::Setup); }

private:
    static bool Run(TPrintSetup& s, TDialogKind kind) {
        QPrinter printer(QPrinter::HighResolution);
        ToQPrinter(s, printer);
        QPrintDialog dialog(&printer, qt_detail::DialogOwner());
        const bool pages = kind == TDialogKind::Print;
        dialog.setWindowTitle(pages ? QStringLiteral("Drucken")
                                    : QStringLiteral("Druckereinrichtung"));
        // Setting up prints nothing: its button takes the choice, as OK does.
        if (!pages)
            if (auto* box = dialog.findChild<QDialogButtonBox*>())
                if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
                    ok->setText(QStringLiteral("OK"));
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, pages);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        if (pages) {
            dialog.setMinMax(s.MinPage, s.MaxPage);
            dialog.setPrintRange(s.AllPages ? QAbstractPrintDialog::AllPages
                                            : QAbstractPrintDialog::PageRange);
        }
        // On cancel s stays as it was loaded, and the printer's changes are dropped with the
        // printer.
        if (dialog.exec() != QDialog::Accepted) return false;
        FromQPrinter(printer, s);
        if (pages) {
            s.AllPages = dialog.printRange() != QAbstractPrintDialog::PageRange;
            if (!s.AllPages) {
                // The range is clamped to MinPage..MaxPage, with ToPage never before FromPage:
                // with MinPage 1, MaxPage 10 and a typed range of 3 to 2, the result is 3 to 3.
                s.FromPage = std::max(s.MinPage, printer.fromPage());
                s.ToPage = std::min(s.MaxPage, std::max(s.FromPage, printer.toPage()));
            }
        }
        return true;
    }
};

PrintDialogService& dialogs() {
    auto& s = CurrentServices();
    // The service is created lazily; a service already placed in the current services is used
    // instead.
    if (!s.printDialogs) s.printDialogs = std::make_shared<QtPrintDialogService>();
    return *s.printDialogs;
}

} // namespace

// Cancel leaves the set-up as it was, whatever the dialog did to its copy.
bool ExecutePrintDialog(TPrintSetup& setup) {
    TPrintSetup chosen = setup;
    if (!dialogs().PrintDialog(chosen)) return false;
    setup = chosen;
    return true;
}

// Only printer, output file, paper, orientation and copies can change here; the page fields keep
// their values.
bool ExecutePrintSetupDialog(TPrintSetup& setup) {
    TPrintSetup chosen = setup;
    if (!dialogs().PrintSetupDialog(chosen)) return false;
    setup = chosen;
    return true;
}
