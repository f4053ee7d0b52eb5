#include "shell/font_table.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace {

struct StandIn {
    const char *askedFor;
    const char *families[2]; // in order of preference
};

// The IPA fonts are metric stand-ins for the fonts the windows were drawn with.
const StandIn standIns[] = {
    {"ＭＳ ゴシック", {"IPAGothic", "IPAゴシック"}},
    {"ＭＳ Ｐゴシック", {"IPAPGothic", "IPA Pゴシック"}},
    {"ＭＳ 明朝", {"IPAMincho", "IPA明朝"}},
};

QHash<QString, QString> table;
bool done = false;

QHash<QString, QString> &resolved()
{
    if (!done) // windows made without the program's start-up (tests) resolve on first use
        ResolveFontStandIns();
    return table;
}

} // namespace

void ResolveFontStandIns()
{
    done = true;
    table.clear();
    // The installed families as listed: asking for each by name would make
    // fontconfig resolve it as an alias first.
    const QStringList installed = QFontDatabase::families();
    for (const StandIn &s : standIns) {
        QStringList families;
        for (const char *f : s.families)
            families << QString::fromUtf8(f);
        const QString asked = QString::fromUtf8(s.askedFor);
        // The toolkit's own substitution stays for fonts made from the asked-for name.
        QFont::insertSubstitutions(asked, families);
        for (const QString &f : families) {
            if (installed.contains(f)) {
                table.insert(asked, f);
                break;
            }
        }
    }
}

QString InstalledFamily(const QString &askedFor)
{
    return resolved().value(askedFor, askedFor);
}

QFont ProgramFont(const QString &askedFor, int pointSize)
{
    return QFont(InstalledFamily(askedFor), pointSize);
}
