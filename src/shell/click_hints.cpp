#include "shell/click_hints.h"

#include <QWidget>

namespace {
struct ClickHint {
    const char *form;    // window objectName
    const char *control; // control objectName
    const char16_t *tip;
};

// Every clickable label and picture of the program's windows.
constexpr ClickHint Hints[] = {
    {"FormExp", "LabelSType", u"クリックすると冒険者技能と一般技能を切り替えます"},
    {"FormExp", "LabelExpS", u"クリックすると保有経験点と総経験点を切り替えます（冒険者技能のとき）"},
    {"FormEquip", "LabelW", u"クリックすると利腕の武器の一覧を武器１と武器２で切り替えます"},
    {"FormEquip", "LabelLeft", u"クリックすると逆腕を盾、武器１、武器２の順に切り替えます"},
    {"FormEquip", "LabelArm(1)", u"クリックすると逆腕と利腕（両利き）を切り替えます"},
    {"FormPort", "ImagePort", u"クリックすると肖像を外します"},
    {"FormTextSheet", "ImagePort", u"クリックすると肖像を外します（編集中のキャラクターのとき）"},
};
} // namespace

void ApplyClickHints(QWidget *form)
{
    const QString name = form->objectName();
    for (const ClickHint &h : Hints) {
        if (name != QLatin1String(h.form))
            continue;
        // Only the window's own controls: the main window would otherwise find those of its children.
        for (QWidget *c : form->findChildren<QWidget *>(QLatin1String(h.control))) {
            c->setCursor(Qt::PointingHandCursor);
            c->setToolTip(QString::fromUtf16(h.tip));
        }
    }
}
