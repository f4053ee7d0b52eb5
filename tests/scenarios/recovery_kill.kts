#! --seed 4
# The work in progress survives the program being killed: a second after
# the change it is in the recovery file, the next start is the ordinary
# start-up, and "前回の作業を復元" makes it current byte for byte as an
# undoable step.
expect MDIFormKT.MenuRestore.enabled 0
expect MDIFormKT.MenuRestore.caption 前回の作業を復元(&R)
writefile start.ktc
select FormAbility.ComboLace 3
type FormBase.TextChara(0) 復元テスト
type FormEquip.TextGold 1234
key FormEquip.TextGold enter
wait 1500
writefile killed.ktc
same Files.Recovery Files.Characters(../killed.ktc)
kill
#--- restart
expect MDIFormKT.MenuRestore.enabled 1
writefile start2.ktc
same Files.Characters(../start2.ktc) Files.Characters(../start.ktc)
expect FormAbility.ComboLace.index 0
expect MDIFormKT.MenuUndo.enabled 0
click MDIFormKT.MenuRestore
writefile restored.ktc
same Files.Characters(../restored.ktc) Files.Characters(../killed.ktc)
expect FormBase.TextChara(0).text 復元テスト
expect FormAbility.ComboLace.index 3
expect FormEquip.TextGold.text 1234
expect MDIFormKT.MenuUndo.caption 元に戻す（前回の作業を復元）(&U)
click MDIFormKT.MenuUndo
writefile undone.ktc
same Files.Characters(../undone.ktc) Files.Characters(../start.ktc)
expect FormAbility.ComboLace.index 0
