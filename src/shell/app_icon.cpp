#include "shell/app_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPaintDevice>

#include <map>

const QList<int> &AppIconSizes()
{
    static const QList<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256};
    return sizes;
}

namespace {

QString IconFile(int s)
{
    return QStringLiteral(":/icons/hicolor/%1x%1/apps/ktcmt.png").arg(s);
}

// The drawn size Qt's own icon would pick for a request: the smallest at
// least as large (by area), else the largest.
int PickSize(const QSize &want)
{
    const qint64 area = qint64(want.width()) * want.height();
    for (int s : AppIconSizes())
        if (qint64(s) * s >= area)
            return s;
    return AppIconSizes().constLast();
}

// One drawn size as an icon of its own, read the first time it is needed.
const QIcon &IconOfSize(int s)
{
    static std::map<int, QIcon> read;
    auto it = read.find(s);
    if (it == read.end()) {
        QIcon icon;
        icon.addFile(IconFile(s), QSize(s, s));
        it = read.emplace(s, icon).first;
    }
    return it->second;
}

// Reads each size's picture only when something draws it: at start-up only
// the title bars' small size is drawn, and reading all eight pictures cost
// more than building a window. Everything drawn is what an icon holding all
// the sizes gives: the same size is picked and drawn the same way.
class AppIconEngine : public QIconEngine {
public:
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        if (size.isEmpty())
            return {};
        const int s = PickSize(size);
        QSize got(s, s);
        if (got.width() > size.width() || got.height() > size.height())
            got.scale(size, Qt::KeepAspectRatio);
        return got;
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // At ratio 1 the one-size icon hands over exactly its engine's pixmap.
        return IconOfSize(PickSize(size)).pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize size = rect.size() * painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (int s : AppIconSizes())
                sizes.append(QSize(s, s));
        return sizes;
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("KtcmtAppIcon"); }
    QIconEngine *clone() const override { return new AppIconEngine; }
};

} // namespace

QIcon AppIcon()
{
    return QIcon(new AppIconEngine);
}

void InstallAppIcon()
{
    QApplication::setWindowIcon(AppIcon());
}
