#! --seed 5
# "ユドナリウム用の駒を保存": the shown character's piece file (a ZIP) where the
# dialog says; a cancelled dialog writes nothing.
type FormBase.TextChara(1) 疾風の
writefile Characters/KTC01-01.ktc
click MDIFormKT.MenuCharaSheetText
expect FormTextSheet.MenuOutputUdonarium.caption ユドナリウム用の駒を保存(&U)…
save Characters/piece.zip
click FormTextSheet.MenuOutputUdonarium
expect Files.Characters(piece.zip).head(2) PK
expect App.msgbox ""
save cancel
click FormTextSheet.MenuOutputUdonarium
expect Files.Characters KTC01-01.ktc|piece.zip
# In the list the selected stored character is the one saved.
click FormTextSheet.MenuMode(0)
select FormTextSheet.ListC 1
save Characters/stored.zip
click FormTextSheet.MenuOutputUdonarium
expect Files.Characters(stored.zip).head(2) PK
expect App.msgbox ""
