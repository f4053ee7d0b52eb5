#include "shell/app_icon.h"

#include <QApplication>

const QList<int> &AppIconSizes()
{
    static const QList<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256};
    return sizes;
}

QIcon AppIcon()
{
    QIcon icon;
    for (int s : AppIconSizes())
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/ktcmt.png").arg(s), QSize(s, s));
    return icon;
}

void InstallAppIcon()
{
    QApplication::setWindowIcon(AppIcon());
}
