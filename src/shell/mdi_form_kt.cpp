/*
 * Holds the main window: an MDI area for the editing windows and the portrait, and the menus that
 * open, hide, arrange and focus them. The global WindowCmd selects the mode of toggleWindow: 0
 * toggles a window by its menu check, 1 forces it shown and 2 forces it hidden. MenuAllOpen_Click
 * and MenuAllHide_Click set WindowCmd around their five toggles and put it back to 0 afterwards.
 * When a child becomes active, its Form_Activate runs. The text sheet is a top-level window that
 * is raised through ActivateTopLevel.
 */
#include "shell/mdi_form_kt.h"

#include "shell/accessible_names.h"
#include "shell/app.h"
#include "shell/controls.h"
#include "shell/edit_history.h"
#include "shell/forms.h"
#include "shell/globals.h"
#include "shell/refusal.h"
#include "shell/ui_seam.h"

#include "abilities/form_ability.h"
#include "equipment/form_equip.h"
#include "languages/form_lang.h"
#include "portrait/form_port.h"
#include "profile/form_base.h"
#include "sheet/form_text_sheet.h"
#include "skills/form_exp.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QMdiArea>
#include <QMenuBar>

// Because the action is parented to the menu, the menu owns it. The five window items pass true,
// so their check mark follows whether their window is shown.
QAction *MakeMenuItem(QMenu *menu, const QString &name, const QString &caption, bool checkable)
{
    auto *a = new QAction(caption, menu);
    a->setObjectName(name);
    a->setCheckable(checkable);
    menu->addAction(a);
    return a;
}

QAction *MakeSeparator(QMenu *menu, const QString &name)
{
    // A plain separator: a text on it would be drawn beside the line.
    QAction *a = menu->addSeparator();
    a->setObjectName(name);
    return a;
}

// Only a Yes answer ends the program; any other answer leaves it running.
void ConfirmExit()
{
    const MsgAnswer a = ShowMessage(QStringLiteral("終了の確認"),
                                    QStringLiteral("プログラムを終了します。\rよろしいですね？"),
                                    MsgButtons::YesNo, MsgIcon::Information);
    if (a == MsgAnswer::Yes)
        EndProgram();
}

MDIFormKT::MDIFormKT()
    : m_area(new QMdiArea)
{
    setObjectName(QStringLiteral("MDIFormKT"));
    setWindowTitle(QStringLiteral("KTCMT -KestrelＲＰＧキャラクター作成支援ツール-"));
    m_area->setObjectName(QStringLiteral("MDIFormKT_area"));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);
    // A child window's activation handling runs when it becomes the active one.
    connect(m_area, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow *w) {
        if (auto *f = qobject_cast<ChildForm *>(w))
            f->Form_Activate();
    });
    createMenus();
    // Beside the specified window: why the last input was refused.
    AttachRefusalBar(this, true);
    resize(Tw(15360), Tw(11520));
}

void MDIFormKT::createMenus()
{
    m_fileMenu = menuBar()->addMenu(QStringLiteral("シート＆リスト(&F)"));
    m_fileMenu->menuAction()->setObjectName(QStringLiteral("MenuFile"));
    OnMenuClick(MakeMenuItem(m_fileMenu, QStringLiteral("MenuCharaList"), QStringLiteral("キャラクターリスト(&L)")),
                [this] { MenuCharaList_Click(); });
    OnMenuClick(MakeMenuItem(m_fileMenu, QStringLiteral("MenuCharaSheetText"), QStringLiteral("キャラクターシート（テキスト）(&T)")),
                [this] { MenuCharaSheetText_Click(); });
    MakeSeparator(m_fileMenu, QStringLiteral("MenuBar101"));
    OnMenuClick(MakeMenuItem(m_fileMenu, QStringLiteral("MenuClose"), QStringLiteral("閉じる(&C)")),
                [this] { MenuClose_Click(); });
    MakeSeparator(m_fileMenu, QStringLiteral("MenuBar103"));
    OnMenuClick(MakeMenuItem(m_fileMenu, QStringLiteral("MenuExit"), QStringLiteral("終了(&E)")),
                [this] { MenuExit_Click(); });

    m_windowMenu = menuBar()->addMenu(QStringLiteral("ウィンドウ表示(&W)"));
    m_windowMenu->menuAction()->setObjectName(QStringLiteral("KTMenuWindows"));
    OnMenuClick(MakeMenuItem(m_windowMenu, QStringLiteral("MenuAllOpen"), QStringLiteral("全て開いて整列(&A)")),
                [this] { MenuAllOpen_Click(); });
    MakeSeparator(m_windowMenu, QStringLiteral("MenuBar201"));
    KTMenuBase = MakeMenuItem(m_windowMenu, QStringLiteral("KTMenuBase"), QStringLiteral("名前(&N)"), true);
    OnMenuClick(KTMenuBase, [this] { KTMenuBase_Click(); });
    KTMenuAbi = MakeMenuItem(m_windowMenu, QStringLiteral("KTMenuAbi"), QStringLiteral("能力値(&B)"), true);
    OnMenuClick(KTMenuAbi, [this] { KTMenuAbi_Click(); });
    KTMenuExp = MakeMenuItem(m_windowMenu, QStringLiteral("KTMenuExp"), QStringLiteral("技能(&S)"), true);
    OnMenuClick(KTMenuExp, [this] { KTMenuExp_Click(); });
    KTMenuEq = MakeMenuItem(m_windowMenu, QStringLiteral("KTMenuEq"), QStringLiteral("装備(&Q)"), true);
    OnMenuClick(KTMenuEq, [this] { KTMenuEq_Click(); });
    KTMenuLang = MakeMenuItem(m_windowMenu, QStringLiteral("KTMenuLang"), QStringLiteral("言語(&L)"), true);
    OnMenuClick(KTMenuLang, [this] { KTMenuLang_Click(); });
    MakeSeparator(m_windowMenu, QStringLiteral("MenuBar202"));
    OnMenuClick(MakeMenuItem(m_windowMenu, QStringLiteral("MenuAllHide"), QStringLiteral("全て隠す(&H)")),
                [this] { MenuAllHide_Click(); });
    MakeSeparator(m_windowMenu, QStringLiteral("MenuBar102"));
    OnMenuClick(MakeMenuItem(m_windowMenu, QStringLiteral("MenuPort"), QStringLiteral("肖像画(&P)")),
                [this] { MenuPort_Click(); });

    m_infoMenu = menuBar()->addMenu(QStringLiteral("インフォメーション(&F)"));
    m_infoMenu->menuAction()->setObjectName(QStringLiteral("MenuInfo"));
    OnMenuClick(MakeMenuItem(m_infoMenu, QStringLiteral("MenuCopyright"), QStringLiteral("著作権関連(&C)")),
                [this] { MenuCopyright_Click(); });
    OnMenuClick(MakeMenuItem(m_infoMenu, QStringLiteral("MenuVersion"), QStringLiteral("バージョン情報(&V)")),
                [this] { MenuVersion_Click(); });

    // Beside the specified menus: undo, redo and the last session's work.
    CreateEditMenu(menuBar());
}

// Gives an empty string when no child is active.
QString MDIFormKT::activeChildName() const
{
    QMdiSubWindow *w = m_area->activeSubWindow();
    return w ? w->objectName() : QString();
}

// The window is made active in the area first, and only then does the first control get the focus.
void MDIFormKT::focusChild(ChildForm *f)
{
    m_area->setActiveSubWindow(f);
    f->setFocus();
    FocusFirstControl(f);
}

void MDIFormKT::MDIForm_Load()
{
    AppPath = ProgramFolder();
    // This is set in both the current and the working record before MenuAllOpen_Click below
    // creates the editing windows and runs their load handling.
    Chara.WeaponStr[1] = -1;
    CharaWork.WeaponStr[1] = -1;
    // The portrait sits to the right of the two arranged columns.
    FormPort *port = formPort();
    port->move(Tw(7320 + 7920), 0);
    port->show();
    MenuAllOpen_Click();
    // Without a window manager to maximize it, the window still fills the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

void MDIFormKT::toggleWindow(ChildForm *f, QAction *item)
{
    // The check is read before anything changes. For example, with WindowCmd 0, a checked window
    // that is minimized is restored rather than hidden, while a checked window in the normal state
    // is hidden.
    const bool checked = item->isChecked();
    if (WindowCmd == 2 || (WindowCmd == 0 && checked && !f->isMinimized())) {
        // This is captured before hide, while the area still reports f as the active window.
        const bool wasActive = m_area->activeSubWindow() == f;
        f->hide();
        item->setChecked(false);
        // As on the desktop, the active window passes on to the last used visible one.
        if (wasActive)
            activateLastVisibleChild();
        return;
    }
    f->show();
    f->showNormal();
    // The shown window always comes back at the area's top-left corner. MenuAllOpen_Click then
    // moves each window to its place.
    f->move(0, 0);
    focusChild(f);
    item->setChecked(true);
}

void MDIFormKT::activateLastVisibleChild()
{
    // The list runs from the earliest activated window to the latest. Walking it backwards finds
    // the most recently used visible window. When every window is hidden, the active window is
    // cleared.
    const QList<QMdiSubWindow *> used = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = used.crbegin(); it != used.crend(); ++it) {
        if (!(*it)->isHidden()) {
            m_area->setActiveSubWindow(*it);
            return;
        }
    }
    m_area->setActiveSubWindow(nullptr);
}

void MDIFormKT::KTMenuBase_Click() { toggleWindow(formBase(), KTMenuBase); }
void MDIFormKT::KTMenuAbi_Click() { toggleWindow(formAbility(), KTMenuAbi); }
void MDIFormKT::KTMenuExp_Click() { toggleWindow(formExp(), KTMenuExp); }
void MDIFormKT::KTMenuEq_Click() { toggleWindow(formEquip(), KTMenuEq); }
void MDIFormKT::KTMenuLang_Click() { toggleWindow(formLang(), KTMenuLang); }

void MDIFormKT::MenuAllOpen_Click()
{
    // WindowCmd 1 shows each window whatever its check state. It goes back to 0 so that later
    // single clicks toggle again.
    WindowCmd = 1;
    KTMenuAbi_Click();
    KTMenuExp_Click();
    KTMenuEq_Click();
    KTMenuBase_Click();
    KTMenuLang_Click();
    WindowCmd = 0;

    FormBase *base = formBase();
    FormAbility *abi = formAbility();
    FormExp *exp = formExp();
    FormEquip *eq = formEquip();
    FormLang *lang = formLang();
    // Because each toggle left its window at 0,0, the layout is set here. For example, with base
    // 300 wide and 200 high, exp goes to (300,0) and abi to (0,200), and lang goes below abi.
    base->move(0, 0);
    exp->move(base->width(), 0);
    abi->move(0, base->height());
    eq->move(abi->width(), exp->height());
    lang->move(0, abi->height() + base->height());
    focusChild(base);
}

void MDIFormKT::MenuAllHide_Click()
{
    // WindowCmd 2 hides every window, checked or not, and clears each check mark.
    WindowCmd = 2;
    KTMenuAbi_Click();
    KTMenuExp_Click();
    KTMenuEq_Click();
    KTMenuBase_Click();
    KTMenuLang_Click();
    WindowCmd = 0;
}

// Shows the sheet window in the normal state with the focus.
static FormTextSheet *showSheetWindow()
{
    // showNormal also restores the window after MenuClose_Click has maximized it.
    FormTextSheet *sheet = formTextSheet();
    sheet->show();
    sheet->showNormal();
    ActivateTopLevel(sheet);
    FocusFirstControl(sheet);
    return sheet;
}

void MDIFormKT::MenuCharaList_Click()
{
    FormTextSheet *sheet = showSheetWindow();
    sheet->TimerFMode->setEnabled(true);
    // SheetMode 0 selects the list here, and MenuCharaSheetText_Click sets 1 for the text sheet.
    // The copy puts the current record into CharaWork.
    SheetMode = 0;
    CopyRecord(Chara, CharaWork);
    sheet->FileCL->setPath(AppPath);
    sheet->FileCL->setPath(CharactersFolder());
}

void MDIFormKT::MenuCharaSheetText_Click()
{
    FormTextSheet *sheet = showSheetWindow();
    sheet->TimerSheet->setEnabled(true);
    SheetMode = 1;
    CopyRecord(Chara, CharaWork);
    sheet->TimerFMode->setEnabled(true);
}

void MDIFormKT::MenuClose_Click()
{
    FormTextSheet *sheet = formTextSheet();
    sheet->show();
    // The sheet is left maximized as the visible window, and the main window hides. The program
    // keeps running.
    sheet->showMaximized();
    ActivateTopLevel(sheet);
    hide();
}

void MDIFormKT::MenuExit_Click()
{
    ConfirmExit();
}

void MDIFormKT::MenuPort_Click()
{
    FormPort *port = formPort();
    // Unlike MDIForm_Load, which places the portrait beside the columns, this brings it to the
    // area's corner.
    port->move(0, 0);
    port->show();
    port->showNormal();
    port->move(0, 0);
    port->TimerPort->setEnabled(true);
    focusChild(port);
}

void MDIFormKT::MenuCopyright_Click()
{
    ShowMessage(QStringLiteral("著作権関連"),
                QStringLiteral("KTCMT -KestrelＲＰＧキャラクター作成支援ツール-\r"
                               "Copyright (c) 2026 KTCMT contributors\r"
                               "このプログラムは MIT ライセンスのもとで配布されます。\r"
                               "Kestrel RPG のキャラクター作成を支援する非公式ツールです。"),
                MsgButtons::Ok, MsgIcon::Information);
}

void MDIFormKT::MenuVersion_Click()
{
    ShowMessage(QStringLiteral("バージョン情報"),
                QStringLiteral("KTCMT -KestrelＲＰＧキャラクター作成支援ツール-\rバージョン " KTCMT_VERSION),
                MsgButtons::Ok, MsgIcon::Information);
}

void MDIFormKT::closeEvent(QCloseEvent *e)
{
    // The close box ends the program at once, without the confirmation.
    e->accept();
    // Unlike MenuExit_Click, this asks no question.
    EndProgram();
}
