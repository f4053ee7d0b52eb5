#include "shell/forms.h"

#include "shell/click_hints.h"
#include "shell/accessible_names.h"
#include "shell/controls.h"
#include "shell/font_table.h"
#include "shell/mdi_form_kt.h"

#include "abilities/form_ability.h"
#include "equipment/form_equip.h"
#include "languages/form_lang.h"
#include "portrait/form_port.h"
#include "profile/form_base.h"
#include "sheet/form_text_sheet.h"
#include "skills/form_exp.h"

#include <QCloseEvent>
#include <QMdiArea>

ChildForm::ChildForm(const QString &name, const QString &caption, int widthTw, int heightTw)
    : m_client(new QWidget), m_caption(caption), m_widthTw(widthTw), m_heightTw(heightTw)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    m_client->setObjectName(name + QStringLiteral("_client"));
    // The client area paints its own background: a control that changes
    // repaints only itself and the client, never the frame and title beneath.
    m_client->setAutoFillBackground(true);
    setWidget(m_client);
    m_client->installEventFilter(this);
    const QFont font = ProgramFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
    // The title bar measures its title again at every step of laying itself
    // out; a title of plain Japanese looks the same unshaped, so its font
    // skips shaping. The controls keep the full font through the client area.
    QFont title = font;
    title.setStyleStrategy(QFont::PreferNoShaping);
    setFont(title);
    m_client->setFont(font);
    resize(Tw(widthTw), Tw(heightTw));
}

void ChildForm::keepFixedSize()
{
    // In the normal state the window keeps its own size.
    if (m_forcing || isMinimized() || isMaximized())
        return;
    const QSize want(Tw(m_widthTw), Tw(m_heightTw));
    if (size() != want) {
        m_forcing = true;
        resize(want);
        m_forcing = false;
    }
}

bool ChildForm::eventFilter(QObject *o, QEvent *e)
{
    // The controls are placed by hand: a control's new size hint has no
    // layout to change, so its request stops at the client area instead of
    // making the window lay out its frame and title bar again.
    if (o == m_client && e->type() == QEvent::LayoutRequest)
        return true;
    return QMdiSubWindow::eventFilter(o, e);
}

void ChildForm::resizeEvent(QResizeEvent *e)
{
    QMdiSubWindow::resizeEvent(e);
    keepFixedSize();
}

void ChildForm::changeEvent(QEvent *e)
{
    QMdiSubWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        keepFixedSize();
}

void ChildForm::closeEvent(QCloseEvent *e)
{
    Form_Unload();
    m_unloaded = true;
    e->accept();
    QMdiSubWindow::closeEvent(e);
}

void ActivateTopLevel(QWidget *w)
{
    w->raise();
    w->activateWindow();
}

void AttachChildForm(ChildForm *f)
{
    mdiFormKT()->area()->addSubWindow(f);
    // The title comes once the window is in the area: each step of joining
    // the area lays out the title bar again, shaping a title that is there.
    f->setWindowTitle(f->m_caption);
    f->hide();
    ApplyClickHints(f);
    SetUpWindowAccess(f);
}

MDIFormKT *mdiFormKT()
{
    static QPointer<MDIFormKT> main;
    if (!main)
        main = new MDIFormKT;
    return main.data();
}

const QStringList &formNames()
{
    static const QStringList names = {
        QStringLiteral("MDIFormKT"), QStringLiteral("FormBase"), QStringLiteral("FormAbility"),
        QStringLiteral("FormExp"), QStringLiteral("FormEquip"), QStringLiteral("FormLang"),
        QStringLiteral("FormPort"), QStringLiteral("FormTextSheet")};
    return names;
}

QWidget *formByName(const QString &name)
{
    if (name == QLatin1String("MDIFormKT")) return mdiFormKT();
    if (name == QLatin1String("FormBase")) return formBase();
    if (name == QLatin1String("FormAbility")) return formAbility();
    if (name == QLatin1String("FormExp")) return formExp();
    if (name == QLatin1String("FormEquip")) return formEquip();
    if (name == QLatin1String("FormLang")) return formLang();
    if (name == QLatin1String("FormPort")) return formPort();
    if (name == QLatin1String("FormTextSheet")) return formTextSheet();
    return nullptr;
}

bool formExists(const QString &name)
{
    if (name == QLatin1String("MDIFormKT"))
        return true;
    const auto *main = mdiFormKT();
    for (QMdiSubWindow *w : main->area()->subWindowList()) {
        const auto *f = qobject_cast<const ChildForm *>(w);
        if (f && !f->unloaded() && f->objectName() == name)
            return true;
    }
    if (name == QLatin1String("FormTextSheet"))
        return FormTextSheetExists();
    return false;
}
