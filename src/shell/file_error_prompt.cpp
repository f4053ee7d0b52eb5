#include "shell/file_error_prompt.h"

#include "shell/ui_seam.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <sys/stat.h>
#include <QSet>

namespace {

const QChar LineBreak(13);

bool IsKnownCode(int code)
{
    switch (code) {
    case 53: case 68: case 70: case 71: case 75: case 76:
        return true;
    default:
        return false;
    }
}

} // namespace

PromptText FileErrorPromptText(const QString &path, int code)
{
    const QString retry = QStringLiteral("再試行しますか？");
    switch (code) {
    case 53:
    case 76:
        return {QStringLiteral("ファイルエラー"),
                QStringLiteral("ファイルまたはパス(") + path + QStringLiteral(")が見つかりません。") + LineBreak + retry};
    case 68:
    case 71:
        return {QStringLiteral("ドライブエラー"),
                QStringLiteral("ファイル(") + path + QStringLiteral(")のドライブが有効でありません。") + LineBreak + retry};
    case 70:
        return {QStringLiteral("ファイルエラー"),
                QStringLiteral("ファイル(") + path + QStringLiteral(")の書き込み権限がありません。") + LineBreak + retry};
    case 75:
        return {QStringLiteral("パスエラー"),
                QStringLiteral("ファイル(") + path + QStringLiteral(")のパスが無効です。") + LineBreak + retry};
    default:
        // The path is deliberately left out: the failure is not about the file.
        return {QStringLiteral("修正不能のエラー"),
                QStringLiteral("予期せぬエラー(") + QString::number(code) + QStringLiteral(")が発生しました。") + LineBreak
                    + QStringLiteral("続行しますか？")};
    }
}

namespace {
// Files whose failure the user let go during the current command.
QSet<QString> *&SkippedInScope()
{
    static QSet<QString> *skipped = nullptr;
    return skipped;
}
int &ScopeDepth()
{
    static int depth = 0;
    return depth;
}
void ClearSkipped()
{
    delete SkippedInScope();
    SkippedInScope() = nullptr;
}
}

PromptOncePerFile::PromptOncePerFile()
{
    ++ScopeDepth();
    if (!SkippedInScope())
        SkippedInScope() = new QSet<QString>;
}

PromptOncePerFile::~PromptOncePerFile()
{
    if (--ScopeDepth() == 0)
        ClearSkipped();
}

// What a list pass let go: the file (or, for a missing one, its folder) as
// it was then. The same failure of the unchanged file is not asked about by
// the passes that follow.
QString Signature(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0
        && ::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &st) != 0)
        return QStringLiteral("-");
    return QStringLiteral("%1 %2 %3.%4 %5.%6 %7")
        .arg(quint64(st.st_dev))
        .arg(quint64(st.st_ino))
        .arg(qint64(st.st_mtim.tv_sec))
        .arg(qint64(st.st_mtim.tv_nsec))
        .arg(qint64(st.st_ctim.tv_sec))
        .arg(qint64(st.st_ctim.tv_nsec))
        .arg(qint64(st.st_size));
}

QHash<QString, QString> &LetGoByPasses()
{
    static QHash<QString, QString> letGo;
    return letGo;
}

int &PassDepth()
{
    static int depth = 0;
    return depth;
}

ListPassPrompts::ListPassPrompts()
{
    ++PassDepth();
}

ListPassPrompts::~ListPassPrompts()
{
    --PassDepth();
}

bool FileErrorPrompt(const QString &path, int code)
{
    QSet<QString> *skipped = SkippedInScope();
    if (skipped && skipped->contains(path))
        return true; // the user has let this file's failure go once already
    const bool inPass = PassDepth() > 0;
    const QString signature = inPass ? Signature(path) : QString();
    if (inPass && LetGoByPasses().value(path) == signature)
        return true;
    if (skipped)
        skipped->insert(path); // removed again below if retried
    const PromptText t = FileErrorPromptText(path, code);
    const bool yes = ShowMessage(t.title, t.text, MsgButtons::YesNo, MsgIcon::Exclamation) == MsgAnswer::Yes;
    if (IsKnownCode(code)) {
        if (yes && skipped)
            skipped->remove(path);
        if (!yes && inPass)
            LetGoByPasses().insert(path, signature);
        return !yes; // はい tries the step again, いいえ skips it
    }
    if (yes && inPass)
        LetGoByPasses().insert(path, signature);
    if (yes)
        return true; // carry on with the next step
    EndProgram();
}
