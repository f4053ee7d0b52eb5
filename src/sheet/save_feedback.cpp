#include "sheet/save_feedback.h"

#include "shell/safe_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace {
struct Cause {
    int err;
    const char16_t *reason;
    // The text Qt reports this error with through its own (translated)
    // catalogue instead of the system's, when it does.
    const char *qtText = nullptr;
};

// EDQUOT reads as a full disk to a user; EPERM as a refused permission.
constexpr Cause Causes[] = {
    {ENOSPC, u"ディスクの空き容量が足りません。", "No space left on device"},
    {EDQUOT, u"ディスクの使用量の上限に達しています。"},
    {EACCES, u"このフォルダーに保存する権限がありません。", "Permission denied"},
    {EPERM, u"このフォルダーに保存する権限がありません。"},
    {EROFS, u"読み取り専用の場所には保存できません。"},
    {ENOENT, u"保存先のフォルダーが見つかりません。", "No such file or directory"},
    {ENOTDIR, u"保存先のフォルダーが見つかりません。"},
    {ENAMETOOLONG, u"ファイル名が長すぎます。"},
    {EFBIG, u"ファイルの大きさの上限を超えます。"},
    {EIO, u"ディスクの読み書きに失敗しました。"},
    // The checked write's own refusals.
    {ELOOP, u"シンボリックリンクを通しては保存しません。"},
    {ErrCharacterFile, u"キャラクターファイルは上書きしません。"},
    {EISDIR, u"同じ名前のフォルダーがあります。"},
    {EINVAL, u"通常のファイルではないので上書きできません。"},
    {EEXIST, u"同じ名前のファイルがあります。"},
};

QString systemText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}
} // namespace

QString SaveDialogFolder(const QString &lastFolder, const QString &documentsFolder, const QString &homeFolder)
{
    // Only absolute folders: a relative one would be taken from wherever the program runs.
    auto usable = [](const QString &f) { return !f.isEmpty() && QDir::isAbsolutePath(f) && QFileInfo(f).isDir(); };
    if (usable(lastFolder))
        return QDir::cleanPath(lastFolder);
    if (usable(documentsFolder))
        return QDir::cleanPath(documentsFolder);
    if (usable(homeFolder))
        return QDir::cleanPath(homeFolder);
    return QDir::rootPath();
}

QString SaveErrorReason(int err, const QString &text)
{
    for (const Cause &c : Causes) {
        if (c.err == err)
            return QString::fromUtf16(c.reason);
    }
    if (!text.isEmpty())
        return text;
    return err != 0 ? systemText(err) : QString();
}

int SaveErrorFromText(const QString &text)
{
    for (const Cause &c : Causes) {
        const QString sys = systemText(c.err);
        if (!sys.isEmpty() && text.contains(sys, Qt::CaseInsensitive))
            return c.err;
        if (c.qtText && text.contains(QCoreApplication::translate("QIODevice", c.qtText), Qt::CaseInsensitive))
            return c.err;
    }
    return 0;
}
