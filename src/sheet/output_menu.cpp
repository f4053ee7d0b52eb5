/*
 * Builds the sheet window's 出力 menu, whose items save the shown character (CharaWork) as text,
 * HTML, PDF or an Udonarium piece ZIP, print it, or copy it to the clipboard. Each save item gets
 * its path from AskSavePath, which uses an installed outputHooks dialog when there is one, cancels
 * when run headless, and otherwise shows a QFileDialog. The chosen folder is remembered for the
 * next dialog. The bytes then go through Save, which writes the file atomically and shows a
 * message box when the write fails.
 */
#include "sheet/output_menu.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include "portrait/portrait_rules.h"
#include "shell/chara_record.h"
#include "shell/globals.h"
#include "shell/mdi_form_kt.h"
#include "shell/ui_seam.h"
#include "sheet/form_text_sheet.h"
#include "sheet/save_feedback.h"
#include "sheet/sheet_export.h"
#include "sheet/sheet_text.h"
#include "sheet/sheet_typeset.h"
#include "sheet/udonarium_piece.h"

namespace {

// The sheet of the shown character, exactly as the window renders it.
QString CurrentSheet() { return SheetText(CharaWork, SheetMode, CrLfMode); }

// The shown character's portrait, loaded from the portrait folder; the PDF and print outputs take
// it as an image, while the HTML and ZIP outputs take the folder itself.
QImage CurrentPortrait() { return SheetPortrait(CharaWork, PortraitFolder()); }

// Run by the scripted driver (it answers the message boxes) with nobody to
// answer a dialog it has not been given a hook for: cancelled, not waiting.
bool Headless() { return bool(uiHooks().message); }

// The folder the last save went to, for the next dialog.
QString &LastFolder()
{
    // Kept only while the program runs, and empty until a path has first been chosen.
    static QString folder;
    return folder;
}

// Returns the chosen path and the index of the chosen filter in filters, or nothing when the
// dialog is cancelled or gives an empty path.
std::optional<SaveChoice> AskSavePath(FormTextSheet *w, const QString &title, const QString &suffix,
                                      const QStringList &filters)
{
    const QString folder = SaveDialogFolder(LastFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                            QDir::homePath());
    // The dialog opens on a file named after the character, for example
    // folder/<ExportBaseName>.txt for the text save.
    const QString suggested = QDir(folder).filePath(ExportBaseName(CharaWork) + QLatin1Char('.') + suffix);
    std::optional<SaveChoice> choice;
    if (outputHooks().saveDialog) {
        choice = outputHooks().saveDialog(title, suggested, filters);
    } else if (Headless()) {
        return std::nullopt;
    } else {
        QFileDialog dlg(w, title, suggested);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setNameFilters(filters);
        dlg.setDefaultSuffix(suffix);
        dlg.selectFile(suggested);
        if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
            choice = SaveChoice{dlg.selectedFiles().constFirst(), int(filters.indexOf(dlg.selectedNameFilter()))};
    }
    if (!choice || choice->path.isEmpty())
        return std::nullopt;
    // A missing index (-1) becomes 0, the first filter, so the text save then writes UTF-8.
    choice->filter = std::max(0, choice->filter);
    // The folder is remembered as soon as a path is chosen, even if the write that follows fails.
    LastFolder() = QFileInfo(choice->path).absolutePath();
    return choice;
}

void ReportFailure(const QString &path, const QString &reason)
{
    ShowMessage(QStringLiteral("保存エラー"),
                QStringLiteral("ファイル(") + QDir::toNativeSeparators(path) + QStringLiteral(")を保存できませんでした。\r") +
                    reason,
                MsgButtons::Ok, MsgIcon::Exclamation);
}

void Save(const QString &path, const QByteArray &bytes)
{
    QString error;
    int err = 0;
    // The error code and the error text are combined by SaveErrorReason into the second line of
    // the message.
    if (!SaveFileAtomically(path, bytes, &error, &err))
        ReportFailure(path, SaveErrorReason(err, error));
}

} // namespace

OutputHooks &outputHooks()
{
    static OutputHooks hooks;
    return hooks;
}

void MenuOutputText_Click(FormTextSheet *w)
{
    const auto choice = AskSavePath(w, QStringLiteral("テキストとして保存"), QStringLiteral("txt"),
                                    {QStringLiteral("テキスト UTF-8 (*.txt)"),
                                     QStringLiteral("テキスト Shift-JIS (*.txt)")});
    if (!choice)
        return;
    // Filter 1, the second entry, selects Shift-JIS (Cp932); every other index writes UTF-8.
    Save(choice->path, SheetTextBytes(CurrentSheet(), choice->filter == 1 ? TextEncoding::Cp932 : TextEncoding::Utf8));
}

void MenuOutputHtml_Click(FormTextSheet *w)
{
    const auto choice =
        AskSavePath(w, QStringLiteral("HTMLとして保存"), QStringLiteral("html"), {QStringLiteral("HTML (*.html *.htm)")});
    if (!choice)
        return;
    Save(choice->path, TypesetSheetHtml(CharaWork, PortraitFolder()));
}

void MenuOutputPdf_Click(FormTextSheet *w)
{
    const auto choice =
        AskSavePath(w, QStringLiteral("PDFとして保存"), QStringLiteral("pdf"), {QStringLiteral("PDF (*.pdf)")});
    if (!choice)
        return;
    Save(choice->path, TypesetSheetPdf(CharaWork, CurrentPortrait()));
}

void MenuOutputPrint_Click(FormTextSheet *w)
{
    // The page is A4 with 15 mm margins on every side, set before any dialog so that a hook or the
    // print dialog starts from these settings.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(DocumentTitle(CharaWork));
    bool accepted = false;
    if (outputHooks().printDialog) {
        // The hook receives the printer already set up, and its result alone decides whether
        // printing goes ahead.
        accepted = outputHooks().printDialog(printer);
    } else if (Headless()) {
        return;
    } else {
        QPrintDialog dlg(&printer, w);
        dlg.setWindowTitle(QStringLiteral("印刷"));
        accepted = dlg.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return;
    const QImage portrait = CurrentPortrait();
    // A result of 0 from PaintSheetLayout is taken as a failed print. The layout is sized from the
    // portrait so that the sheet leaves room for it.
    if (PaintSheetLayout(&printer, LayoutSheet(CharaWork, portrait.size()), portrait) == 0) {
        // Printing into a file names the file, else the printer.
        const QString where = printer.outputFileName().isEmpty() ? printer.printerName()
                                                                 : QDir::toNativeSeparators(printer.outputFileName());
        ShowMessage(QStringLiteral("印刷エラー"), QStringLiteral("印刷できませんでした。\r") + where, MsgButtons::Ok,
                    MsgIcon::Exclamation);
    }
}

// The copied text is the same one the window shows, in the current sheet and line-break modes.
void MenuOutputCopy_Click() { QGuiApplication::clipboard()->setText(CurrentSheet()); }

void MenuOutputPiece_Click() { QGuiApplication::clipboard()->setText(PieceText(CharaWork)); }

void MenuOutputUdonarium_Click(FormTextSheet *w)
{
    const auto choice = AskSavePath(w, QStringLiteral("ユドナリウム用の駒を保存"), QStringLiteral("zip"),
                                    {QStringLiteral("ZIP (*.zip)")});
    if (!choice)
        return;
    QString error;
    const QByteArray zip = UdonariumZip(CharaWork, PortraitFolder(), &error);
    // An empty ZIP counts as a failure: nothing is written, and the builder's error text is shown
    // in parentheses.
    if (zip.isEmpty())
        ReportFailure(choice->path, QStringLiteral("ZIPファイルを作成できませんでした（") + error + QStringLiteral("）。"));
    else
        Save(choice->path, zip);
}

void AddOutputMenu(FormTextSheet *w)
{
    // Separators split the menu into three groups: the file saves, printing, and the clipboard
    // copies with the ZIP piece.
    QMenu *menu = w->menuBar()->addMenu(QStringLiteral("出力(&O)"));
    menu->menuAction()->setObjectName(QStringLiteral("MenuOutput"));
    OnMenuClick(MakeMenuItem(menu, QStringLiteral("MenuOutputText"), QStringLiteral("テキストとして保存(&T)…")),
                [w] { MenuOutputText_Click(w); });
    OnMenuClick(MakeMenuItem(menu, QStringLiteral("MenuOutputHtml"), QStringLiteral("HTMLとして保存(&H)…")),
                [w] { MenuOutputHtml_Click(w); });
    OnMenuClick(MakeMenuItem(menu, QStringLiteral("MenuOutputPdf"), QStringLiteral("PDFとして保存(&P)…")),
                [w] { MenuOutputPdf_Click(w); });
    MakeSeparator(menu, QStringLiteral("MenuOutputBar1"));
    OnMenuClick(MakeMenuItem(menu, QStringLiteral("MenuOutputPrint"), QStringLiteral("印刷(&R)…")),
                [w] { MenuOutputPrint_Click(w); });
    MakeSeparator(menu, QStringLiteral("MenuOutputBar2"));
    OnMenuClick(MakeMenuItem(menu, QStringLiteral("MenuOutputCopy"), QStringLiteral("シートをコピー(&C)")),
                [] { MenuOutputCopy_Click(); });
    OnMenuClick(
        MakeMenuItem(menu, QStringLiteral("MenuOutputPiece"), QStringLiteral("オンラインセッション用の駒をコピー(&K)")),
        [] { MenuOutputPiece_Click(); });
    OnMenuClick(MakeMenuItem(menu, QStringLiteral("MenuOutputUdonarium"), QStringLiteral("ユドナリウム用の駒を保存(&U)…")),
                [w] { MenuOutputUdonarium_Click(w); });
}
