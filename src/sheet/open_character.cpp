#include "sheet/open_character.h"

#include "sheet/char_files.h"
#include "sheet/form_text_sheet.h"
#include "shell/controls.h"
#include "shell/file_steps.h"
#include "shell/forms.h"
#include "shell/globals.h"
#include "shell/mdi_form_kt.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <sys/stat.h>

namespace {

// The number the list gives path's file, 0 when it is no listed file of the
// characters folder.
int ListedNumber(FormTextSheet *sheet, const QString &path)
{
    const QFileInfo fi(path);
    const QString folder = QFileInfo(CharactersFolder()).canonicalFilePath();
    if (folder.isEmpty() || QFileInfo(fi.absolutePath()).canonicalFilePath() != folder)
        return 0;
    for (int i = 0; i < sheet->FileCL->count(); ++i)
        if (sheet->FileCL->item(i)->text() == fi.fileName())
            return i + 1;
    return 0;
}

// What ListC_Click does for a row of a file, with the record already read.
void ShowRecord(FormTextSheet *sheet, const CharaRecord &rec, const QString &path)
{
    CharaWork = rec;
    CharaWork.CharaNo = Integer(ListedNumber(sheet, path));
    int row = -1;
    for (int r = 0; CharaWork.CharaNo > 0 && r < sheet->ListC->count(); ++r)
        if (sheet->ListC->rowData(r) == CharaWork.CharaNo)
            row = r;
    {
        // The row is marked, not clicked: a click would read the file again.
        const QSignalBlocker quiet(sheet->ListC);
        sheet->ListC->setListIndex(row);
    }
    sheet->CommandC->setText(QStringLiteral("呼出"));
    sheet->CommandC->setEnabled(true);
    sheet->CommandW->setEnabled(false);
    sheet->CommandD->setEnabled(row >= 0);
    sheet->FilePL->setVisible(false);
    sheet->TimerSheet->setEnabled(true);
}

// Shows the record again after the sheet window's first activation: the list
// pass an activation runs selects the edited character.
class ShowAfterActivation : public QObject {
public:
    ShowAfterActivation(FormTextSheet *sheet, const CharaRecord &rec, const QString &path)
        : QObject(sheet), m_sheet(sheet), m_rec(rec), m_path(path)
    {
    }

    void show()
    {
        if (!m_sheet)
            return;
        ShowRecord(m_sheet, m_rec, m_path);
        if (m_sheet->isActiveWindow())
            deleteLater();
        else
            m_sheet->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_sheet && e->type() == QEvent::ActivationChange && m_sheet->isActiveWindow()) {
            m_sheet->removeEventFilter(this);
            // After the window's own activation handling.
            QTimer::singleShot(0, this, [this] {
                if (m_sheet && !m_sheet->unloaded())
                    ShowRecord(m_sheet, m_rec, m_path);
                deleteLater();
            });
        }
        return false;
    }

private:
    QPointer<FormTextSheet> m_sheet;
    CharaRecord m_rec;
    QString m_path;
};

} // namespace

void OpenCharacterFile(const QString &path)
{
    // The sheet window first: its list pass may give a file of the folder its
    // regular name before the file is read.
    MDIFormKT *main = mdiFormKT();
    main->MenuCharaSheetText_Click();
    FormTextSheet *sheet = formTextSheet();

    CharaRecord rec;
    // Only a plain file is read: a pipe or device would block or never end.
    bool plain = true;
    RunStep(path, [&] {
        struct stat st {};
        plain = ::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode);
        return plain ? 0 : 75;
    });
    if (plain)
        ReadListedFile(path, rec);

    auto *shower = new ShowAfterActivation(sheet, rec, path);
    // After the mode timer, which shows the edited character.
    QObject::connect(sheet->TimerFMode, &KTimer::Timer, shower, &ShowAfterActivation::show,
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}
