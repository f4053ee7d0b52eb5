/*
 * The portrait window and the helpers it shares with the sheet window's portrait box. In FormPort,
 * clicking a file in the list stores its name in Chara.PortraitFile and shows the picture;
 * clicking the picture clears both. ShowPortraitFile loads a picture under the file-error prompt
 * and changes the picture only when the load succeeds. FollowPortrait redraws the window from
 * Chara without prompting. WatchPortraitFolder keeps one watcher on the portrait folder; each
 * change refreshes both portrait lists through RefreshPortraitList, which keeps the selected row
 * and, when the rows are unchanged, the scroll position.
 */
#include "portrait/form_port.h"

#include "portrait/portrait_rules.h"
#include "shell/controls.h"
#include "shell/globals.h"
#include "sheet/form_text_sheet.h"

#include <QApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QScrollBar>
#include <QSignalBlocker>

FormPort::FormPort()
    : ChildForm(QStringLiteral("FormPort"), QStringLiteral("肖像"), 5535, 4500)
{
    QWidget *c = client();
    FilePL = new KFileList(QStringLiteral("FilePL"), QStringLiteral("*.bmp;*.jpg"), c);
    Place(FilePL, 120, 120, 2535, 3870);
    auto *noPortrait = new KLabel(QStringLiteral("Label(0)"), QStringLiteral("NO PORTRAIT"), c);
    QFont serif(QStringLiteral("Times New Roman"), 12);
    serif.setStyleHint(QFont::Serif); // any Times-like face where that one is missing
    noPortrait->setFont(serif);
    noPortrait->setAlignment(Qt::AlignCenter);
    Place(noPortrait, 2880, 1560, 2295, 375);
    auto *size = new KLabel(QStringLiteral("Label(1)"), QStringLiteral("165×256"), c);
    size->setAlignment(Qt::AlignCenter);
    Place(size, 2880, 2040, 2295, 375);
    ImagePort = new KPicture(QStringLiteral("ImagePort"), c);
    Place(ImagePort, 2760, 120, 2535, 3855);
    // Created last, the picture lies over the labels, which show through while it is empty.
    TimerPort = new KTimer(QStringLiteral("TimerPort"), this);
    connect(FilePL, &KList::Click, this, &FormPort::FilePL_Click);
    connect(ImagePort, &KPicture::Click, this, &FormPort::ImagePort_Click);
    connect(TimerPort, &KTimer::Timer, this, &FormPort::TimerPort_Timer);
}

void FormPort::Form_Load()
{
    FilePL->setPath(PortraitFolder());
    WatchPortraitFolder();
}

void FormPort::Form_Activate()
{
    RefreshPortraitList(FilePL);
    // A folder made after start-up is watched from now on.
    WatchPortraitFolder();
}

void FormPort::FilePL_Click()
{
    // The record takes the list's name even when it is empty, so an empty selection leaves the
    // character with no portrait.
    Chara.PortraitFile = FilePL->fileName();
    if (!Chara.PortraitFile.isEmpty())
        ShowPortraitFile(ImagePort, FilePL->path(), Chara.PortraitFile);
    else
        ImagePort->clearPicture();
}

void FormPort::ImagePort_Click()
{
    Chara.PortraitFile.clear();
    ImagePort->clearPicture();
}

void FormPort::TimerPort_Timer()
{
    // Disabled first, so each enabling of the timer runs this handler only once.
    TimerPort->setEnabled(false);
    // Giving up keeps the name in the record: the file may come back.
    if (!Chara.PortraitFile.isEmpty())
        ShowPortraitFile(ImagePort, FilePL->path(), Chara.PortraitFile);
    else
        ImagePort->clearPicture();
}

bool ShowPortraitFile(KPicture *pic, const QString &folder, const QString &name, const QString &promptPath)
{
    QImage img;
    if (!LoadPortraitWithPrompt(folder, name, img, promptPath))
        return false;
    pic->setPicture(PortraitPath(folder, name), img);
    return true;
}

FormPort *formPort()
{
    static QPointer<FormPort> form;
    return ensureChildForm(form);
}

void RefreshPortraitList(KFileList *list)
{
    // With no list, or no folder set on it, there is nothing to read again.
    if (!list || list->path().isEmpty())
        return;
    QStringList before;
    for (int i = 0; i < list->count(); ++i)
        before << list->item(i)->text();
    const QString selected = list->fileName();
    const int scroll = list->verticalScrollBar()->value();
    // The rows are read again quietly: nobody clicked a picture.
    const QSignalBlocker quiet(list);
    list->refresh();
    QStringList after;
    for (int i = 0; i < list->count(); ++i)
        after << list->item(i)->text();
    // The old selection is looked up by name among the new rows. For example, with "b.jpg"
    // selected and rows a.jpg and b.jpg after the refresh, row 1 is selected again. A picture that
    // is gone is not selected here.
    const int row = selected.isEmpty() ? -1 : int(after.indexOf(selected));
    if (row >= 0)
        list->setCurrentRow(row);
    // The old offset is restored only over identical rows. Otherwise it would point at different
    // pictures.
    if (after == before)
        list->verticalScrollBar()->setValue(scroll);
}

void WatchPortraitFolder()
{
    static QPointer<QFileSystemWatcher> watcher;
    // The watcher and its connection are made once. Parented to qApp, the watcher lives until the
    // application ends.
    if (!watcher) {
        watcher = new QFileSystemWatcher(qApp);
        QObject::connect(watcher.data(), &QFileSystemWatcher::directoryChanged, watcher.data(), [] {
            if (formExists(QStringLiteral("FormPort")))
                RefreshPortraitList(formPort()->FilePL);
            if (FormTextSheetExists())
                RefreshPortraitList(formTextSheet()->FilePL);
            // A folder replaced by one of the same name is watched again.
            WatchPortraitFolder();
        });
    }
    const QString folder = PortraitFolder();
    const QStringList watched = watcher->directories();
    // Already watching exactly this folder, which still exists: nothing to change.
    if (watched.size() == 1 && watched.first() == folder && QFileInfo(folder).isDir())
        return;
    // Any other path is dropped first, so at most one folder is watched.
    if (!watched.isEmpty())
        watcher->removePaths(watched);
    // A missing folder is not added. The next activation calls this function again.
    if (QFileInfo(folder).isDir())
        watcher->addPath(folder);
}

void FollowPortrait()
{
    if (!formExists(QStringLiteral("FormPort")))
        return;
    FormPort *port = formPort();
    const QString name = Chara.PortraitFile;
    QImage img;
    // LoadPortrait returns nonzero on failure, and the area is cleared instead.
    if (name.isEmpty() || LoadPortrait(port->FilePL->path(), name, img) != 0) {
        port->ImagePort->clearPicture();
        return;
    }
    port->ImagePort->setPicture(PortraitPath(port->FilePL->path(), name), img);
}
