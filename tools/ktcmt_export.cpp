// ktcmt-export: the sheet text, HTML page, PDF, game-board piece or
// Udonarium piece file of saved characters, from the command line.
//
//   ktcmt-export [--format text|html|pdf|piece|udonarium] [--layout sheet|text]
//                [--crlf 0|1|2] [--encoding utf-8|cp932] [-o OUT] FILE.ktc...
//
// HTML and PDF are the typeset A4 sheet; --layout text gives the sheet text
// in fixed-pitch type instead, as earlier versions did.
// Without -o the one output goes to standard output (not for PDF or a ZIP). With -o
// naming a folder (an existing one, one ending in a separator, or whenever
// several files are given; it is created when missing) every input gives
// OUT/<input name>.<txt|html|pdf|json|zip>; with one input -o may name the file.
// An output is never written over an input (by name or identity), a
// character file (by content), to a name ending in .ktc or through a
// symbolic link, and of two inputs of one name only the first is exported
// into a folder. Inputs are read no further than the largest record; a
// FIFO, device or socket is refused without blocking.
// Exit status: 0 all written, 1 some file could not be read or written (the
// others are still exported), 2 a usage error.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "shell/chara_file.h"
#include "shell/file_steps.h"
#include "shell/safe_write.h"
#include "shell/chara_record.h"
#include "sheet/sheet_export.h"
#include "sheet/sheet_text.h"
#include "sheet/sheet_typeset.h"
#include "sheet/udonarium_piece.h"

namespace {

enum class Format { Text, Html, Pdf, Piece, Udonarium };

struct Options {
    Format format = Format::Text;
    bool typeset = true; // --layout sheet (the default) or text
    int crlf = 1; // the sheet window's sheet mode starts in 段落分け
    TextEncoding encoding = TextEncoding::Utf8;
    QString out;
    QStringList files;
};

void Say(const QString &s) { std::fprintf(stderr, "ktcmt-export: %s\n", s.toLocal8Bit().constData()); }

int Usage(const QString &why)
{
    Say(why);
    std::fprintf(stderr, "usage: ktcmt-export [--format text|html|pdf|piece|udonarium] [--layout sheet|text] "
                         "[--crlf 0|1|2] [--encoding utf-8|cp932] [-o OUT] FILE.ktc...\n"
                         "  udonarium: a ZIP to drop onto Udonarium's table (data.xml and the portrait\n"
                         "  as <sha256>.png), one NAME.zip per input with -o FOLDER\n");
    return 2;
}

// Reads the character of path; false with a reason when it cannot be read
// completely (a damaged or truncated file gives no output at all).
// The file is read no further than the largest record, and a FIFO, device
// or socket is turned away without waiting on it.
bool ReadCharacter(const QString &path, CharaRecord &rec, QString *reason, FileId *id)
{
    Descriptor d;
    d.fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (d.fd < 0) {
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(d.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *reason = S_ISDIR(st.st_mode) ? QStringLiteral("is a folder") : QStringLiteral("not a regular file");
        return false;
    }
    *id = FileIdOfFd(d.fd);
    QByteArray bytes;
    if (const int err = ReadAll(d.fd, bytes)) {
        *reason = QString::fromLocal8Bit(std::strerror(err));
        return false;
    }
    if (!RecordFromBytes(bytes, rec)) {
        *reason = QStringLiteral("not a complete character file (%1 bytes)").arg(bytes.size());
        return false;
    }
    return true;
}

QString Suffix(Format f)
{
    switch (f) {
    case Format::Text: return QStringLiteral("txt");
    case Format::Html: return QStringLiteral("html");
    case Format::Pdf: return QStringLiteral("pdf");
    case Format::Piece: return QStringLiteral("json");
    case Format::Udonarium: return QStringLiteral("zip");
    }
    return QString();
}

// The output of rec; empty with a reason in *error when it cannot be made.
QByteArray Render(const Options &o, const QString &path, const CharaRecord &rec, QString *error)
{
    const QString sheet = SheetText(rec, 1, o.crlf);
    // Portraits live in the Portraits folder beside the character files.
    const QString portraits = QDir(QFileInfo(path).absolutePath()).filePath(QStringLiteral("Portraits"));
    switch (o.format) {
    case Format::Text: return SheetTextBytes(sheet, o.encoding);
    case Format::Html: return o.typeset ? TypesetSheetHtml(rec, portraits) : SheetHtml(rec, sheet, portraits);
    case Format::Pdf:
        return o.typeset ? TypesetSheetPdf(rec, SheetPortrait(rec, portraits))
                         : SheetPdf(sheet, SheetPortrait(rec, portraits), DocumentTitle(rec));
    case Format::Piece: return PieceText(rec).toUtf8() + '\n';
    case Format::Udonarium: return UdonariumZip(rec, portraits, error);
    }
    return QByteArray();
}

// One spelling of a path for comparing: the canonical one when it exists,
// else the canonical folder with the name (a target is often not there yet).
QString SamePathKey(const QString &path)
{
    const QFileInfo fi(path);
    const QString canonical = fi.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString dir = QFileInfo(fi.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((dir.isEmpty() ? fi.absolutePath() : dir) + QLatin1Char('/') + fi.fileName());
}

// Qt's notes about the headless platform are not the tool's messages.
void QuietHandler(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type == QtDebugMsg || type == QtInfoMsg || msg.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "%s\n", msg.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char *argv[])
{
    IgnoreFileSizeSignal();
    qInstallMessageHandler(QuietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    Options o;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        auto value = [&](QString *v) {
            if (i + 1 >= args.size())
                return false;
            *v = args[++i];
            return true;
        };
        QString v;
        if (a == QLatin1String("--format")) {
            if (!value(&v))
                return Usage(QStringLiteral("--format needs a value"));
            if (v == QLatin1String("text"))
                o.format = Format::Text;
            else if (v == QLatin1String("html"))
                o.format = Format::Html;
            else if (v == QLatin1String("pdf"))
                o.format = Format::Pdf;
            else if (v == QLatin1String("piece"))
                o.format = Format::Piece;
            else if (v == QLatin1String("udonarium"))
                o.format = Format::Udonarium;
            else
                return Usage(QStringLiteral("unknown format: ") + v);
        } else if (a == QLatin1String("--layout")) {
            if (!value(&v) || (v != QLatin1String("sheet") && v != QLatin1String("text")))
                return Usage(QStringLiteral("--layout needs sheet or text"));
            o.typeset = v == QLatin1String("sheet");
        } else if (a == QLatin1String("--crlf")) {
            if (!value(&v) || (v != QLatin1String("0") && v != QLatin1String("1") && v != QLatin1String("2")))
                return Usage(QStringLiteral("--crlf needs 0, 1 or 2"));
            o.crlf = v.toInt();
        } else if (a == QLatin1String("--encoding")) {
            if (!value(&v))
                return Usage(QStringLiteral("--encoding needs a value"));
            const QString e = v.toLower();
            if (e == QLatin1String("utf-8") || e == QLatin1String("utf8"))
                o.encoding = TextEncoding::Utf8;
            else if (e == QLatin1String("cp932") || e == QLatin1String("shift-jis") || e == QLatin1String("sjis"))
                o.encoding = TextEncoding::Cp932;
            else
                return Usage(QStringLiteral("unknown encoding: ") + v);
        } else if (a == QLatin1String("-o")) {
            if (!value(&o.out) || o.out.isEmpty())
                return Usage(QStringLiteral("-o needs a file or folder"));
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            return Usage(QStringLiteral("export saved characters"));
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            return Usage(QStringLiteral("unknown option: ") + a);
        } else {
            o.files.append(a);
        }
    }
    if (o.files.isEmpty())
        return Usage(QStringLiteral("no character file given"));
    if (o.encoding == TextEncoding::Cp932 && o.format != Format::Text)
        return Usage(QStringLiteral("--encoding applies to --format text only"));

    const bool toFolder = !o.out.isEmpty() && (o.files.size() > 1 || QFileInfo(o.out).isDir() ||
                                               o.out.endsWith(QLatin1Char('/')) || o.out.endsWith(QDir::separator()));
    if (o.out.isEmpty()) {
        if (o.files.size() > 1)
            return Usage(QStringLiteral("several files need -o FOLDER"));
        if (o.format == Format::Pdf)
            return Usage(QStringLiteral("PDF needs -o FILE or FOLDER"));
        if (o.format == Format::Udonarium)
            return Usage(QStringLiteral("udonarium needs -o FILE or FOLDER"));
    }
    if (toFolder && !QDir().mkpath(o.out)) {
        Say(o.out + QStringLiteral(": cannot create the folder"));
        return 1;
    }

    // An export never replaces a character file: neither one of the inputs nor
    // any .ktc, and two inputs of one name never share a target.
    QSet<QString> inputs;
    for (const QString &path : o.files)
        inputs.insert(SamePathKey(path));
    QSet<QString> targets;
    // Inputs by identity too: a hard link or another spelling of an input is
    // the same character file.
    QList<FileId> inputIds;
    for (const QString &path : o.files) {
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) == 0)
            inputIds.append({st.st_dev, st.st_ino});
    }

    int status = 0;
    for (const QString &path : o.files) {
        CharaRecord rec;
        QString reason;
        FileId id;
        if (!ReadCharacter(path, rec, &reason, &id)) {
            Say(path + QStringLiteral(": ") + reason);
            status = 1;
            continue;
        }
        const QByteArray bytes = Render(o, path, rec, &reason);
        if (bytes.isEmpty() && o.format == Format::Udonarium) {
            Say(path + QStringLiteral(": ") + reason);
            status = 1;
            continue;
        }
        if (o.out.isEmpty()) {
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
            std::fflush(stdout);
            continue;
        }
        const QString target = toFolder ? QDir(o.out).filePath(QFileInfo(path).completeBaseName() + QLatin1Char('.') +
                                                                Suffix(o.format))
                                        : o.out;
        const QString key = SamePathKey(target);
        struct stat tst {};
        const bool targetIsInput = ::stat(QFile::encodeName(target).constData(), &tst) == 0 &&
                                   inputIds.contains(FileId{tst.st_dev, tst.st_ino});
        if (inputs.contains(key) || targetIsInput || target.endsWith(QLatin1String(".ktc"), Qt::CaseInsensitive)) {
            Say(target + QStringLiteral(": would replace a character file; not written"));
            status = 1;
            continue;
        }
        if (targets.contains(key)) {
            Say(path + QStringLiteral(": ") + target + QStringLiteral(" is already the output of another file; not written"));
            status = 1;
            continue;
        }
        targets.insert(key);
        if (!SaveFileAtomically(target, bytes, &reason)) {
            Say(target + QStringLiteral(": ") + reason);
            status = 1;
        }
    }
    return status;
}
