/*
 * Whole-record helpers that walk every field through forEachField. ClearRecord goes into arrays
 * with ForEachScalar and empties only the texts. DifferingFieldNames compares two records field by
 * field.
 */
#include "shell/chara_record.h"

#include "shell/chara_file.h"

#include <QStringList>

void ClearRecord(CharaRecord &r)
{
    forEachField(r, [](const char *, auto &field) {
        ForEachScalar(field, [](auto &v) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(v)>, QString>)
                v = QString();
        });
    });
}

QString DifferingFieldNames(const CharaRecord &a, const CharaRecord &b)
{
    QStringList names;
    // b's matching field lies at the same offset as a's, because both records are the same type
    // and so each field is equally far from the start.
    forEachField(a, [&](const char *n, const auto &fa) {
        using F = std::remove_cvref_t<decltype(fa)>;
        // The same field of b: at the same offset within the record.
        const auto &fb = *reinterpret_cast<const F *>(reinterpret_cast<const char *>(&b)
                                                      + (reinterpret_cast<const char *>(&fa) - reinterpret_cast<const char *>(&a)));
        if (!(fa == fb))
            names << QString::fromLatin1(n);
    });
    return names.join(QLatin1Char(' '));
}
