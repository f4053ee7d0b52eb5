#include "shell/load_current.h"

#include "abilities/form_ability.h"
#include "equipment/form_equip.h"
#include "languages/form_lang.h"
#include "profile/form_base.h"
#include "shell/controls.h"
#include "shell/forms.h"
#include "shell/globals.h"
#include "skills/form_exp.h"

#include <QLatin1String>

void EnsureEditingWindowsForLoad()
{
    // The abilities window's creation rolls a new character over both
    // records, and the refreshes a creation asks for would derive the loaded
    // deity and chosen languages anew; the load asks for all of them again.
    bool closed = false;
    for (const char *name : {"FormAbility", "FormBase", "FormExp", "FormEquip", "FormLang"})
        closed = closed || !formExists(QLatin1String(name));
    if (!closed)
        return;
    const CharaRecord loaded = CharaWork;
    formAbility();
    formBase();
    formExp();
    formEquip();
    formLang();
    CharaWork = loaded;
    formExp()->TimerReset->setEnabled(false);
    formEquip()->TimerReset->setEnabled(false);
    formLang()->TimerReset->setEnabled(false);
}

void MakeCurrentAsLoaded(const CharaRecord &rec)
{
    CharaWork = rec;
    EnsureEditingWindowsForLoad();
    CopyRecord(CharaWork, Chara);
    ProfileLock.fill(1);
    formAbility()->TimerAbi->setEnabled(true);
}
