#! --seed 5
# Every editing window, one step after another: undoing every step puts
# back each record before it byte for byte with the windows showing it,
# redoing every step goes forward again to the last one.
expect MDIFormKT.MenuUndo.enabled 0
expect MDIFormKT.MenuRedo.enabled 0
expect MDIFormKT.MenuUndo.caption 元に戻す(&U)
writefile Characters/s0.ktc
select FormAbility.ComboLace 0
expect MDIFormKT.MenuUndo.caption 元に戻す（種族）(&U)
writefile Characters/s1.ktc
click FormAbility.CommandRun
expect MDIFormKT.MenuUndo.caption 元に戻す（新規作成）(&U)
writefile Characters/s2.ktc
type FormBase.TextChara(0) アリス
expect MDIFormKT.MenuUndo.caption 元に戻す（名前）(&U)
writefile Characters/s3.ktc
type FormBase.TextChara(1) 疾風の
expect MDIFormKT.MenuUndo.caption 元に戻す（通名）(&U)
writefile Characters/s4.ktc
type FormExp.TextExp 30000
key FormExp.TextExp enter
expect MDIFormKT.MenuUndo.caption 元に戻す（経験点）(&U)
writefile Characters/s5.ktc
select FormExp.ComboSkill 0
scroll FormExp.HScrollLv 3
expect MDIFormKT.MenuUndo.caption 元に戻す（技能レベル）(&U)
writefile Characters/s6.ktc
type FormEquip.TextGold 3000
key FormEquip.TextGold enter
expect MDIFormKT.MenuUndo.caption 元に戻す（所持金）(&U)
writefile Characters/s7.ktc
select FormEquip.ComboWeapon(0) 1
expect MDIFormKT.MenuUndo.caption 元に戻す（武器）(&U)
writefile Characters/s8.ktc
scroll FormEquip.HScrollSTa(0) 3
expect MDIFormKT.MenuUndo.caption 元に戻す（武器の必要筋力）(&U)
writefile Characters/s9.ktc
select FormEquip.ComboArmor 2
expect MDIFormKT.MenuUndo.caption 元に戻す（鎧）(&U)
writefile Characters/s10.ktc
select FormLang.ComboGod 5
expect MDIFormKT.MenuUndo.caption 元に戻す（信仰）(&U)
writefile Characters/s11.ktc
select FormLang.ComboLang 5
click FormLang.CheckLang(0)
expect MDIFormKT.MenuUndo.caption 元に戻す（会話）(&U)
writefile Characters/s12.ktc
select FormPort.FilePL 0
expect MDIFormKT.MenuUndo.caption 元に戻す（肖像）(&U)
writefile Characters/s13.ktc
type FormAbility.TextAbility(0) 20
key FormAbility.TextAbility(0) enter
expect MDIFormKT.MenuUndo.caption 元に戻す（能力値）(&U)
writefile Characters/s14.ktc
click FormAbility.CheckAdd(0)
expect MDIFormKT.MenuUndo.caption 元に戻す（ヴァンパイア）(&U)
writefile Characters/s15.ktc
expect MDIFormKT.MenuRedo.enabled 0

# Back to the start, one step at a time.
expect MDIFormKT.MenuUndo.caption 元に戻す（ヴァンパイア）(&U)
click MDIFormKT.MenuUndo
writefile Characters/u14.ktc
same Files.Characters(u14.ktc) Files.Characters(s14.ktc)
expect MDIFormKT.MenuRedo.caption やり直し（ヴァンパイア）(&R)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
expect MDIFormKT.MenuUndo.caption 元に戻す（能力値）(&U)
click MDIFormKT.MenuUndo
writefile Characters/u13.ktc
same Files.Characters(u13.ktc) Files.Characters(s13.ktc)
expect MDIFormKT.MenuRedo.caption やり直し（能力値）(&R)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
expect MDIFormKT.MenuUndo.caption 元に戻す（肖像）(&U)
click MDIFormKT.MenuUndo
writefile Characters/u12.ktc
same Files.Characters(u12.ktc) Files.Characters(s12.ktc)
expect MDIFormKT.MenuRedo.caption やり直し（肖像）(&R)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
expect MDIFormKT.MenuUndo.caption 元に戻す（会話）(&U)
click MDIFormKT.MenuUndo
writefile Characters/u11.ktc
same Files.Characters(u11.ktc) Files.Characters(s11.ktc)
expect MDIFormKT.MenuRedo.caption やり直し（会話）(&R)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
expect MDIFormKT.MenuUndo.caption 元に戻す（信仰）(&U)
click MDIFormKT.MenuUndo
writefile Characters/u10.ktc
same Files.Characters(u10.ktc) Files.Characters(s10.ktc)
expect MDIFormKT.MenuRedo.caption やり直し（信仰）(&R)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
expect MDIFormKT.MenuUndo.caption 元に戻す（鎧）(&U)
click MDIFormKT.MenuUndo
writefile Characters/u9.ktc
same Files.Characters(u9.ktc) Files.Characters(s9.ktc)
expect MDIFormKT.MenuRedo.caption やり直し（鎧）(&R)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
expect MDIFormKT.MenuUndo.caption 元に戻す（武器の必要筋力）(&U)
click MDIFormKT.MenuUndo
writefile Characters/u8.ktc
same Files.Characters(u8.ktc) Files.Characters(s8.ktc)
expect MDIFormKT.MenuRedo.caption やり直し（武器の必要筋力）(&R)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
expect MDIFormKT.MenuUndo.caption 元に戻す（武器）(&U)
click MDIFormKT.MenuUndo
writefile Characters/u7.ktc
same Files.Characters(u7.ktc) Files.Characters(s7.ktc)
expect MDIFormKT.MenuRedo.caption やり直し（武器）(&R)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
expect MDIFormKT.MenuUndo.caption 元に戻す（所持金）(&U)
click MDIFormKT.MenuUndo
writefile Characters/u6.ktc
same Files.Characters(u6.ktc) Files.Characters(s6.ktc)
expect MDIFormKT.MenuRedo.caption やり直し（所持金）(&R)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
expect MDIFormKT.MenuUndo.caption 元に戻す（技能レベル）(&U)
click MDIFormKT.MenuUndo
writefile Characters/u5.ktc
same Files.Characters(u5.ktc) Files.Characters(s5.ktc)
expect MDIFormKT.MenuRedo.caption やり直し（技能レベル）(&R)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
expect MDIFormKT.MenuUndo.caption 元に戻す（経験点）(&U)
click MDIFormKT.MenuUndo
writefile Characters/u4.ktc
same Files.Characters(u4.ktc) Files.Characters(s4.ktc)
expect MDIFormKT.MenuRedo.caption やり直し（経験点）(&R)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
expect MDIFormKT.MenuUndo.caption 元に戻す（通名）(&U)
click MDIFormKT.MenuUndo
writefile Characters/u3.ktc
same Files.Characters(u3.ktc) Files.Characters(s3.ktc)
expect MDIFormKT.MenuRedo.caption やり直し（通名）(&R)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
expect MDIFormKT.MenuUndo.caption 元に戻す（名前）(&U)
click MDIFormKT.MenuUndo
writefile Characters/u2.ktc
same Files.Characters(u2.ktc) Files.Characters(s2.ktc)
expect MDIFormKT.MenuRedo.caption やり直し（名前）(&R)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
expect MDIFormKT.MenuUndo.caption 元に戻す（新規作成）(&U)
click MDIFormKT.MenuUndo
writefile Characters/u1.ktc
same Files.Characters(u1.ktc) Files.Characters(s1.ktc)
expect MDIFormKT.MenuRedo.caption やり直し（新規作成）(&R)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
expect MDIFormKT.MenuUndo.caption 元に戻す（種族）(&U)
click MDIFormKT.MenuUndo
writefile Characters/u0.ktc
same Files.Characters(u0.ktc) Files.Characters(s0.ktc)
expect MDIFormKT.MenuRedo.caption やり直し（種族）(&R)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
expect MDIFormKT.MenuUndo.enabled 0
expect MDIFormKT.MenuUndo.caption 元に戻す(&U)

# And forward again to the last record.
click MDIFormKT.MenuRedo
writefile Characters/r1.ktc
same Files.Characters(r1.ktc) Files.Characters(s1.ktc)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
click MDIFormKT.MenuRedo
writefile Characters/r2.ktc
same Files.Characters(r2.ktc) Files.Characters(s2.ktc)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
click MDIFormKT.MenuRedo
writefile Characters/r3.ktc
same Files.Characters(r3.ktc) Files.Characters(s3.ktc)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
click MDIFormKT.MenuRedo
writefile Characters/r4.ktc
same Files.Characters(r4.ktc) Files.Characters(s4.ktc)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
click MDIFormKT.MenuRedo
writefile Characters/r5.ktc
same Files.Characters(r5.ktc) Files.Characters(s5.ktc)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
click MDIFormKT.MenuRedo
writefile Characters/r6.ktc
same Files.Characters(r6.ktc) Files.Characters(s6.ktc)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
click MDIFormKT.MenuRedo
writefile Characters/r7.ktc
same Files.Characters(r7.ktc) Files.Characters(s7.ktc)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
click MDIFormKT.MenuRedo
writefile Characters/r8.ktc
same Files.Characters(r8.ktc) Files.Characters(s8.ktc)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
click MDIFormKT.MenuRedo
writefile Characters/r9.ktc
same Files.Characters(r9.ktc) Files.Characters(s9.ktc)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
click MDIFormKT.MenuRedo
writefile Characters/r10.ktc
same Files.Characters(r10.ktc) Files.Characters(s10.ktc)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
click MDIFormKT.MenuRedo
writefile Characters/r11.ktc
same Files.Characters(r11.ktc) Files.Characters(s11.ktc)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
click MDIFormKT.MenuRedo
writefile Characters/r12.ktc
same Files.Characters(r12.ktc) Files.Characters(s12.ktc)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
click MDIFormKT.MenuRedo
writefile Characters/r13.ktc
same Files.Characters(r13.ktc) Files.Characters(s13.ktc)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
click MDIFormKT.MenuRedo
writefile Characters/r14.ktc
same Files.Characters(r14.ktc) Files.Characters(s14.ktc)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
click MDIFormKT.MenuRedo
writefile Characters/r15.ktc
same Files.Characters(r15.ktc) Files.Characters(s15.ktc)
same FormAbility.TextAb(0).text Chara.BaseValue(0)
same FormAbility.TextAbility(0).text Chara.Ability(0)
same FormAbility.ComboLace.index Chara.Race
same FormBase.TextChara(0).text Chara.Name
same FormLang.ComboGod.index Chara.God
expect MDIFormKT.MenuRedo.enabled 0
expect MDIFormKT.MenuRedo.caption やり直し(&R)

# A new action after an undo drops the steps that could be redone.
click MDIFormKT.MenuUndo
click MDIFormKT.MenuUndo
expect MDIFormKT.MenuRedo.enabled 1
select FormAbility.ComboAge 3
expect MDIFormKT.MenuRedo.enabled 0
expect MDIFormKT.MenuUndo.caption 元に戻す（年齢区分）(&U)
