/*
 * Wraps the desktop style in a proxy that builds each standard icon once, when it is asked for
 * without options, and then reuses it. InstallAppStyle puts the wrapper in place a single time.
 * BaseStyleName looks through the wrapper, so another style can be made from the same desktop
 * style.
 */
#include "shell/app_style.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

class AppStyle : public QProxyStyle {
public:
    explicit AppStyle(const QString &name) : QProxyStyle(QStyleFactory::create(name)), m_name(name) {}
    const QString &baseName() const { return m_name; }

    QIcon standardIcon(StandardPixmap sp, const QStyleOption *opt, const QWidget *w) const override
    {
        // Only a request without options looks the same for every caller.
        if (opt)
            return QProxyStyle::standardIcon(sp, opt, w);
        // Example: pixmap kind 5 gives key 10 left-to-right and 11 right-to-left, so the two
        // directions never share an icon.
        const int key = int(sp) * 2 + (QGuiApplication::isRightToLeft() ? 1 : 0);
        auto it = m_icons.constFind(key);
        if (it == m_icons.cend())
            it = m_icons.insert(key, QProxyStyle::standardIcon(sp, nullptr, w));
        return *it;
    }

    void polish(QApplication *app) override
    {
        // A new desktop theme may bring other icons.
        m_icons.clear();
        QProxyStyle::polish(app);
    }

private:
    QString m_name;
    mutable QHash<int, QIcon> m_icons;
};

} // namespace

void InstallAppStyle()
{
    // Already wrapped: wrapping again would stack one proxy on another.
    if (dynamic_cast<AppStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new AppStyle(QApplication::style()->name()));
}

QString BaseStyleName()
{
    if (const auto *s = dynamic_cast<const AppStyle *>(QApplication::style()))
        return s->baseName();
    return QApplication::style()->name();
}
