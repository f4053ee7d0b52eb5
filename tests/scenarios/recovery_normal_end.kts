#! --seed 6
# 終了 confirmed keeps the last change at once (no second to wait), and so
# does the main window's close box.
select FormAbility.ComboLace 5
type FormBase.TextChara(0) 終了前
writefile ended.ktc
answer yes
click MDIFormKT.MenuExit
#--- restart
expect MDIFormKT.MenuRestore.enabled 1
same Files.Recovery Files.Characters(../ended.ktc)
click MDIFormKT.MenuRestore
expect FormBase.TextChara(0).text 終了前
select FormAbility.ComboLace 2
writefile closed.ktc
close MDIFormKT
#--- restart
same Files.Recovery Files.Characters(../closed.ktc)
click MDIFormKT.MenuRestore
writefile restored.ktc
same Files.Characters(../restored.ktc) Files.Characters(../closed.ktc)
#--- restart
# A run without any change leaves the last session's work to be restored.
expect MDIFormKT.MenuRestore.enabled 1
close MDIFormKT
#--- restart
same Files.Recovery Files.Characters(../closed.ktc)
