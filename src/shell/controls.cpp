#include "shell/controls.h"

#include "shell/app_style.h"

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPaintEngine>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
double screenScale()
{
    static const double scale = [] {
        const QScreen *s = QGuiApplication::primaryScreen();
        const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
        return dpi > 0 ? dpi / 96.0 : 1.0;
    }();
    return scale;
}
}

int Tw(int twips)
{
    return int(std::lround(twips / 15.0 * screenScale()));
}

int ToTwips(int pixels)
{
    return int(std::lround(pixels * 15.0 / screenScale()));
}

void Place(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(Tw(left), Tw(top), Tw(width), Tw(height));
}

QString ArrayName(const QString &name, int index)
{
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

namespace {
quint64 handlerRuns = 0;
// Connected first, so it counts before the window's own handler runs.
void countRun()
{
    ++handlerRuns;
}
}

quint64 HandlerRuns()
{
    return handlerRuns;
}

namespace {
// A list, combo box or scroll bar changes with the wheel only once the user
// has clicked or tabbed into it: a wheel passing over it on the way down the
// window goes on to its parent, as it would past any other control. One
// application-wide filter, installed by the first such control, does this
// for every window.
class WheelGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Wheel || !o->isWidgetType())
            return false;
        QWidget *ctl = nullptr;
        for (auto *w = static_cast<QWidget *>(o); w; w = w->parentWidget()) {
            if (qobject_cast<KCombo *>(w) || qobject_cast<KList *>(w) || qobject_cast<KScroll *>(w)) {
                ctl = w;
                break;
            }
            if (w->isWindow())
                break;
        }
        if (!ctl || HasKeyboardFocus(ctl))
            return false;
        QWidget *parent = ctl->isWindow() ? nullptr : ctl->parentWidget();
        if (parent) {
            const auto *we = static_cast<QWheelEvent *>(e);
            QWheelEvent passed(parent->mapFromGlobal(we->globalPosition()), we->globalPosition(), we->pixelDelta(),
                               we->angleDelta(), we->buttons(), we->modifiers(), we->phase(), we->inverted(), we->source());
            // The application passes it further up while no one takes it.
            QCoreApplication::sendEvent(parent, &passed);
        }
        // Handled here either way, so it is not passed up a second time from inside the control.
        e->accept();
        return true;
    }
};

void installWheelGuard(QWidget *ctl)
{
    // Clicking or tabbing gives the focus; the wheel alone never does.
    ctl->setFocusPolicy(Qt::StrongFocus);
    static bool installed = false;
    if (!installed && qApp) {
        qApp->installEventFilter(new WheelGuard(qApp));
        installed = true;
    }
}

// The keys that press a focused button.
bool isPressKey(const QKeyEvent *e)
{
    return !e->isAutoRepeat() && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter);
}

// Keyboard users see which clickable label or picture has the focus.
void paintFocusFrame(QWidget *w)
{
    if (!w->hasFocus())
        return;
    QPainter p(w);
    QStyleOptionFocusRect o;
    o.initFrom(w);
    // Shown whenever it has the focus: these controls are reached by keyboard.
    o.state |= QStyle::State_KeyboardFocusChange;
    o.rect = w->rect().adjusted(1, 1, -1, -1);
    w->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, w);
}
}

namespace {
// A text box's panel (its rounded, antialiased frame and the filled inside)
// is the most expensive part of repainting a changed box, yet it looks the
// same every time for a given size, state and palette. Where what lies
// beneath is known to be the client area's plain background, the panel is
// drawn once onto that colour and copied from then on: the same pixels.
class TextPanelStyle : public QProxyStyle {
public:
    TextPanelStyle() : QProxyStyle(QStyleFactory::create(BaseStyleName())) {}

    void drawPrimitive(PrimitiveElement pe, const QStyleOption *opt, QPainter *p, const QWidget *w) const override
    {
        QColor under;
        const QImage *target = nullptr;
        if (pe != PE_PanelLineEdit || !cacheable(opt, p, w, &under, &target)) {
            QProxyStyle::drawPrimitive(pe, opt, p, w);
            return;
        }
        const auto *frame = static_cast<const QStyleOptionFrame *>(opt);
        const PanelKey key{opt->rect.width(),
                           opt->rect.height(),
                           uint(opt->state),
                           frame->lineWidth,
                           frame->midLineWidth,
                           opt->palette.cacheKey(),
                           int(opt->palette.currentColorGroup()),
                           under.rgba(),
                           int(target->format())};
        auto it = m_cache.constFind(key);
        if (it == m_cache.constEnd()) {
            if (m_cache.size() > 256)
                m_cache.clear();
            QImage img(opt->rect.size(), target->format());
            img.fill(under);
            {
                QPainter ip(&img);
                QStyleOptionFrame at(*frame);
                at.rect.moveTopLeft(QPoint(0, 0));
                QProxyStyle::drawPrimitive(pe, &at, &ip, w);
            }
            it = m_cache.insert(key, img);
        }
        p->drawImage(opt->rect.topLeft(), *it);
    }

private:
    // Only a text box lying on the plain background of its client area, with
    // nothing beneath it, painted unscaled and unshifted into an image.
    static bool cacheable(const QStyleOption *opt, QPainter *p, const QWidget *w, QColor *under, const QImage **target)
    {
        if (!w || !qstyleoption_cast<const QStyleOptionFrame *>(opt) || opt->rect.isEmpty())
            return false;
        const QPaintDevice *dev = p->paintEngine() ? p->paintEngine()->paintDevice() : nullptr;
        if (!dev || dev->devType() != QInternal::Image)
            return false;
        const auto *img = static_cast<const QImage *>(dev);
        if (img->devicePixelRatio() != 1.0 || img->depth() != 32 || p->opacity() != 1.0
            || p->compositionMode() != QPainter::CompositionMode_SourceOver)
            return false;
        const QTransform t = p->transform();
        if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
            return false;
        // The line edit fills its box; the box lies directly on the client
        // area's plain colour, with nothing beneath it.
        const QWidget *box = w->parentWidget();
        if (!box || w->autoFillBackground() || w->geometry() != box->rect())
            return false;
        const QColor bg = PlainBackgroundUnder(box);
        if (!bg.isValid())
            return false;
        *under = bg;
        *target = img;
        return true;
    }

    struct PanelKey {
        int width, height;
        uint state;
        int lineWidth, midLineWidth;
        qint64 palette;
        int colorGroup;
        QRgb under;
        int format;
        bool operator==(const PanelKey &o) const
        {
            return width == o.width && height == o.height && state == o.state && lineWidth == o.lineWidth
                && midLineWidth == o.midLineWidth && palette == o.palette && colorGroup == o.colorGroup
                && under == o.under && format == o.format;
        }
        friend size_t qHash(const PanelKey &k, size_t seed = 0)
        {
            return qHashMulti(seed, k.width, k.height, k.state, k.palette, k.under);
        }
    };
    mutable QHash<PanelKey, QImage> m_cache;
};

QStyle *textPanelStyle()
{
    static QStyle *style = [] {
        auto *s = new TextPanelStyle;
        s->setParent(qApp);
        return s;
    }();
    return style;
}
}

bool HasKeyboardFocus(const QWidget *ctl)
{
    const QWidget *f = QApplication::focusWidget();
    return f && (f == ctl || ctl->isAncestorOf(f));
}

// ---------------------------------------------------------------- KLabel

KLabel::KLabel(const QString &name, const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setObjectName(name);
    connect(this, &KLabel::Click, this, countRun);
    connect(this, &KLabel::Change, this, countRun);
}

void KLabel::setCaption(const QString &c)
{
    if (c == text())
        return;
    setText(c);
    Q_EMIT Change();
}

void KLabel::setBorder(bool on)
{
    setFrameStyle(on ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
}

void KLabel::mouseReleaseEvent(QMouseEvent *e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        // A caption takes the focus to the control it captions.
        QWidget *b = buddy();
        if (b && b->isVisible() && b->isEnabled())
            b->setFocus(Qt::MouseFocusReason);
        Q_EMIT Click();
    }
}

bool KLabel::hasClickHandler() const
{
    // One receiver is the handler count every label has.
    return receivers(SIGNAL(Click())) > 1;
}

void KLabel::keyPressEvent(QKeyEvent *e)
{
    if (hasFocus() && isPressKey(e)) {
        e->accept();
        Q_EMIT Click();
        return;
    }
    QLabel::keyPressEvent(e);
}

void KLabel::paintEvent(QPaintEvent *e)
{
    // A label's first paint has nothing to reuse: only captions that change
    // are kept, so a window's first appearance costs nothing extra.
    if (!m_painted || !paintLook(e))
        QLabel::paintEvent(e);
    m_painted = true;
    paintFocusFrame(this);
}

bool KLabel::paintLook(QPaintEvent *e)
{
    // Plain text only: a caption with a shortcut, a picture, selectable or
    // rich text can look different for the same caption.
    if (buddy() || !pixmap().isNull() || movie()
        || (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))
        || textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text())))
        return false;
    const QColor under = PlainBackgroundUnder(this);
    if (!under.isValid())
        return false;
    QPainter p(this);
    // Painted unscaled, at a whole-pixel place, into the window's image.
    // Only on screen: painting for a picture of the label (render, grab)
    // does not lay the window's background beneath it.
    const QPaintDevice *dev = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    QBackingStore *store = window()->backingStore();
    if (!dev || dev->devType() != QInternal::Image || !store || dev != store->paintDevice())
        return false;
    const auto *target = static_cast<const QImage *>(dev);
    const QTransform t = p.deviceTransform();
    if (target->devicePixelRatio() != 1.0 || target->depth() != 32 || p.opacity() != 1.0
        || t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return false;
    const QRect place(QPoint(int(t.dx()), int(t.dy())), size());
    if (!target->rect().contains(place))
        return false;
    // The part being painted: one rectangle inside the label.
    const QRect need = e->region().boundingRect() & rect();
    if (e->region().rectCount() != 1 || need.isEmpty())
        return false;
    const LabelLook look = CurrentLabelLook(this, under.rgba(), int(target->format()));
    QPoint at;
    if (const QImage *picture = m_looks.find(look, need, &at)) {
        p.drawImage(at, *picture);
        return true;
    }
    p.end();
    QLabel::paintEvent(e);
    // What was just painted over the background is this look's picture.
    m_looks.keep(look, need, target->copy(need.translated(place.topLeft())));
    return true;
}

void KLabel::changeEvent(QEvent *e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        m_looks.clear();
}

// ---------------------------------------------------------------- KButton

KButton::KButton(const QString &name, const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    connect(this, &QPushButton::clicked, this, countRun);
    setAutoDefault(false);
}

// ---------------------------------------------------------------- KText

KText::KText(const QString &name, QWidget *parent, bool multiLine)
    : QWidget(parent), m_multi(multiLine)
{
    setObjectName(name);
    connect(this, &KText::Change, this, countRun);
    connect(this, &KText::KeyPress, this, countRun);
    // The box is a tab stop through its editor; a window may take it out
    // with NoFocus (read-only figures).
    setFocusPolicy(Qt::StrongFocus);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    if (m_multi) {
        m_plain = new QPlainTextEdit(this);
        m_plain->setObjectName(QString()); // only the box itself carries the name
        // Tab leaves the box, as in every other control: no keyboard trap.
        m_plain->setTabChangesFocus(true);
        lay->addWidget(m_plain);
        setFocusProxy(m_plain);
        m_plain->installEventFilter(this);
        connect(m_plain, &QPlainTextEdit::textChanged, this, [this] {
            if (!m_settingFromCode)
                editedByUser();
        });
    } else {
        m_line = new QLineEdit(this);
        m_line->setStyle(textPanelStyle());
        lay->addWidget(m_line);
        setFocusProxy(m_line);
        m_line->installEventFilter(this);
        connect(m_line, &QLineEdit::textEdited, this, [this] { editedByUser(); });
    }
}

QString KText::text() const
{
    return m_text;
}

void KText::setText(const QString &t)
{
    if (t == m_text)
        return;
    typeText(t);
}

void KText::typeText(const QString &t)
{
    m_text = t;
    m_settingFromCode = true;
    if (m_multi) {
        // The editor keeps plain line feeds; the box's text keeps what was set.
        QString shown = t;
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        m_plain->setPlainText(shown);
    } else {
        m_line->setText(t);
    }
    m_settingFromCode = false;
    Q_EMIT Change();
}

void KText::editedByUser()
{
    if (m_multi)
        m_text = m_plain->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    else
        m_text = m_line->text();
    Q_EMIT Change();
}

void KText::pressKey(QChar c)
{
    Q_EMIT KeyPress(c.unicode());
    if (c == QChar(13)) {
        if (m_multi && !m_plain->isReadOnly())
            typeText(m_text + QLatin1String("\r\n"));
        return;
    }
    if ((m_line && m_line->isReadOnly()) || (m_plain && m_plain->isReadOnly()))
        return;
    typeText(m_text + c);
}

void KText::setReadOnly(bool ro)
{
    if (m_line)
        m_line->setReadOnly(ro);
    if (m_plain)
        m_plain->setReadOnly(ro);
}

bool KText::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(e);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            Q_EMIT KeyPress(13);
        } else if (!ke->text().isEmpty() && ke->text().at(0).isPrint()) {
            Q_EMIT KeyPress(ke->text().at(0).unicode());
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------- KCombo

KCombo::KCombo(const QString &name, QWidget *parent, bool editable)
    : QComboBox(parent)
{
    setObjectName(name);
    connect(this, &KCombo::Click, this, countRun);
    connect(this, &KCombo::Change, this, countRun);
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(21);
    installWheelGuard(this);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (m_typedIndexLock)
            return;
        m_listIndex = i;
        m_clickedByChange = true;
        Q_EMIT Click();
    });
    // A person picking the entry that is already selected still clicks it.
    connect(this, &QComboBox::activated, this, [this](int) {
        if (!m_clickedByChange)
            Q_EMIT Click();
        m_clickedByChange = false;
    });
    if (editable) {
        // The typed text is the name as it stands: no completion behind the user's back.
        setCompleter(nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &) {
            m_listIndex = -1;
            Q_EMIT Change();
        });
    }
}

void KCombo::showPopup()
{
    m_clickedByChange = false;
    QComboBox::showPopup();
}

int KCombo::listIndex() const
{
    return isEditable() ? m_listIndex : currentIndex();
}

void KCombo::setListIndex(int i)
{
    if (i < -1 || i >= count())
        return;
    if (isEditable()) {
        if (i == m_listIndex)
            return;
        if (i == currentIndex()) {
            // The entry is current in the editor already: only the selection changes.
            m_listIndex = i;
            setEditText(itemText(i));
            Q_EMIT Click();
            return;
        }
    }
    setCurrentIndex(i); // Click runs through currentIndexChanged when it changes
}

void KCombo::userSelect(int i)
{
    const int before = listIndex();
    setListIndex(i);
    if (before == i && i >= 0)
        Q_EMIT Click();
    m_clickedByChange = false;
}

QString KCombo::text() const
{
    if (isEditable())
        return currentText();
    const int i = currentIndex();
    return i >= 0 ? itemText(i) : QString();
}

void KCombo::setEditTextFromCode(const QString &t)
{
    if (t == currentText())
        return;
    typeText(t);
}

void KCombo::typeText(const QString &t)
{
    if (!isEditable())
        return;
    ++m_typedIndexLock;
    lineEdit()->setText(t);
    --m_typedIndexLock;
    m_listIndex = -1;
    Q_EMIT Change();
}

// ---------------------------------------------------------------- KList

KList::KList(const QString &name, QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(name);
    connect(this, &KList::Click, this, countRun);
    setSelectionMode(QAbstractItemView::SingleSelection);
    installWheelGuard(this);
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (!m_quiet)
            Q_EMIT Click();
    });
    // A click on the row that is already selected is still a click.
    connect(this, &QListWidget::itemPressed, this, [this](QListWidgetItem *it) {
        if (row(it) == currentRow() && !m_quiet)
            Q_EMIT Click();
    });
}

void KList::setListIndex(int i)
{
    if (i < -1 || i >= count() || i == currentRow())
        return;
    if (i == -1) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(i);
}

void KList::userSelect(int i)
{
    if (i == currentRow() && i >= 0) {
        Q_EMIT Click();
        return;
    }
    setListIndex(i);
}

void KList::focusInEvent(QFocusEvent *e)
{
    // The toolkit makes the first row current when a list with none gains the
    // focus; gaining the focus chooses nothing, so that row is let go again.
    const bool none = currentRow() < 0;
    // Focus may come while a change from code is still quiet: it stays so.
    const bool quiet = m_quiet;
    m_quiet = true;
    QListWidget::focusInEvent(e);
    if (none && currentRow() >= 0)
        setCurrentRow(-1);
    m_quiet = quiet;
}

void KList::addRow(const QString &text, int data)
{
    auto *it = new QListWidgetItem(text);
    it->setData(Qt::UserRole, data);
    m_quiet = true;
    addItem(it);
    m_quiet = false;
}

void KList::clearRows()
{
    m_quiet = true;
    clear();
    m_quiet = false;
}

void KList::resetAsRefilled()
{
    m_quiet = true;
    setCurrentRow(-1);
    clearSelection();
    m_quiet = false;
}

int KList::rowData(int i) const
{
    const QListWidgetItem *it = item(i);
    return it ? it->data(Qt::UserRole).toInt() : 0;
}

QString KList::text() const
{
    const QListWidgetItem *it = currentItem();
    return it && currentRow() >= 0 ? it->text() : QString();
}

// ---------------------------------------------------------------- KFileList

KFileList::KFileList(const QString &name, const QString &pattern, QWidget *parent)
    : KList(name, parent), m_patterns(pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts))
{
    connect(this, &KFileList::PathChange, this, countRun);
}

void KFileList::setPath(const QString &folder)
{
    if (folder == m_path)
        return;
    m_path = folder;
    refresh();
    Q_EMIT PathChange();
}

void KFileList::refresh()
{
    QDir dir(m_path);
    // Names are matched without regard to case, as the users' files come from Windows.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
    QStringList matching;
    for (const QString &n : names) {
        for (const QString &p : m_patterns) {
            if (QDir::match(p, n)) {
                matching << n;
                break;
            }
        }
    }
    std::sort(matching.begin(), matching.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    clearRows();
    for (const QString &n : matching)
        addRow(n);
}

QString KFileList::fileName() const
{
    return text();
}

// ---------------------------------------------------------------- KCheck

KCheck::KCheck(const QString &name, const QString &caption, QWidget *parent)
    : QCheckBox(caption, parent)
{
    setObjectName(name);
    connect(this, &KCheck::Click, this, countRun);
    setTristate(true);
    connect(this, &QCheckBox::stateChanged, this, [this](int) { Q_EMIT Click(); });
}

int KCheck::value() const
{
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void KCheck::setValue(int v)
{
    const Qt::CheckState s = v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
    if (s != checkState()) // the toolkit repaints even an unchanged state
        setCheckState(s);
}

void KCheck::nextCheckState()
{
    setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

// ---------------------------------------------------------------- KScroll

KScroll::KScroll(const QString &name, QWidget *parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    setObjectName(name);
    connect(this, &KScroll::Change, this, countRun);
    setRange(0, 0);
    setPageStep(1);
    // Reached by Tab or a click (so the wheel may then set it) and set with the arrow keys.
    installWheelGuard(this);
    connect(this, &QScrollBar::valueChanged, this, [this](int) { Q_EMIT Change(); });
}

void KScroll::paintEvent(QPaintEvent *e)
{
    QScrollBar::paintEvent(e);
    paintFocusFrame(this);
}

void KScroll::setMin(int v)
{
    setRange(v, std::max(v, maximum()));
}

void KScroll::setMax(int v)
{
    setRange(std::min(minimum(), v), v);
}

// ---------------------------------------------------------------- KPicture

KPicture::KPicture(const QString &name, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(name);
    connect(this, &KPicture::Click, this, countRun);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setScaledContents(true);
}

void KPicture::setPicture(const QString &path, const QImage &img)
{
    m_path = path;
    m_image = img;
    setAutoFillBackground(!img.isNull());
    setPixmap(QPixmap::fromImage(img));
}

void KPicture::clearPicture()
{
    m_path.clear();
    m_image = QImage();
    setAutoFillBackground(false);
    clear();
}

void KPicture::mouseReleaseEvent(QMouseEvent *e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Q_EMIT Click();
}

bool KPicture::hasClickHandler() const
{
    return receivers(SIGNAL(Click())) > 1;
}

void KPicture::keyPressEvent(QKeyEvent *e)
{
    if (hasFocus() && isPressKey(e)) {
        e->accept();
        Q_EMIT Click();
        return;
    }
    QLabel::keyPressEvent(e);
}

void KPicture::paintEvent(QPaintEvent *e)
{
    QLabel::paintEvent(e);
    paintFocusFrame(this);
}

// ---------------------------------------------------------------- KTimer

namespace {
QList<KTimer *> &allTimers()
{
    static QList<KTimer *> timers;
    return timers;
}
quint64 timerSerial = 0;
}

KTimer::KTimer(const QString &name, QObject *parent)
    : QObject(parent)
{
    setObjectName(name);
    connect(this, &KTimer::Timer, this, countRun);
    m_timer.setSingleShot(true);
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, [this] { Q_EMIT Timer(); });
    allTimers().append(this);
}

KTimer::~KTimer()
{
    allTimers().removeOne(this);
}

void KTimer::setEnabled(bool on)
{
    if (on) {
        if (!m_timer.isActive()) {
            m_serial = ++timerSerial;
            m_timer.start();
        }
    } else {
        m_timer.stop();
    }
}

void KTimer::fire()
{
    m_timer.stop();
    Q_EMIT Timer();
}

KTimer *KTimer::firstPending()
{
    KTimer *best = nullptr;
    for (KTimer *t : allTimers()) {
        if (t->m_timer.isActive() && (!best || t->m_serial < best->m_serial))
            best = t;
    }
    return best;
}

bool KTimer::drainPending(int limit)
{
    for (int n = 0; n < limit; ++n) {
        KTimer *t = firstPending();
        if (!t)
            return true;
        t->fire();
    }
    return !firstPending();
}
