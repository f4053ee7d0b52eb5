# A damaged recovery file (cut short) is ignored: the start-up is as
# always, nothing can be restored, and the next change replaces the file.
expect MDIFormKT.MenuRestore.enabled 0
click MDIFormKT.MenuRestore
expect MDIFormKT.MenuUndo.enabled 0
select FormAbility.ComboAge 2
wait 1200
writefile now.ktc
same Files.Recovery Files.Characters(../now.ktc)
