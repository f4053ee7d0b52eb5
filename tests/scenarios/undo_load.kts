#! --seed 8
# "呼出" is a step like any other: undoing it puts back the character that
# was being edited, unsaved changes included; the saved file stays.
click MDIFormKT.MenuCharaList
click FormTextSheet.CommandC
expect Files.Characters KTC01-01.ktc
select FormAbility.ComboLace 3
type FormBase.TextChara(0) 未保存
writefile edited.ktc
activate FormTextSheet
select FormTextSheet.ListC 1
expect FormTextSheet.CommandC.caption 呼出
click FormTextSheet.CommandC
expect MDIFormKT.MenuUndo.caption 元に戻す（呼出）(&U)
expect FormAbility.ComboLace.index 0
click MDIFormKT.MenuUndo
writefile back.ktc
same Files.Characters(../back.ktc) Files.Characters(../edited.ktc)
expect FormAbility.ComboLace.index 3
expect FormBase.TextChara(0).text 未保存
expect Files.Characters KTC01-01.ktc
click MDIFormKT.MenuRedo
expect FormAbility.ComboLace.index 0
