// Undo and redo of the current character, and the recovery of the work in
// progress. Each user action that changes Chara becomes one step: the
// record is compared when the action and every refresh it asked for have
// run; typing into one box is one step. Undo and redo make the record of a
// step current the way "呼出" makes a loaded character current.
#pragma once

#include <QString>

class QMenuBar;
class QObject;
class QUndoStack;

// What a user action acts on, for the step's caption and for merging the
// keys typed into one box. The first noted control of an action names it.
enum class ActionKind { Other, Typing, Confirm };
void NoteUserAction(QObject *target, ActionKind kind = ActionKind::Other);

// Adds the menu "編集(&E)" (MenuEdit: MenuUndo, MenuRedo, MenuRestore) to the
// main window's menu bar.
void CreateEditMenu(QMenuBar *bar);

// Starts the history once start-up has run: the record as the start-up
// leaves it is the first one; reads the recovery file of the last session.
void StartEditHistory();

// Compares the record once no refresh is pending: a change since the last
// comparison becomes a step (and is kept in the recovery file). The event
// loop runs it whenever it falls idle; the driver after every line.
void SettleEditHistory();

QUndoStack *EditHistoryStack();
// The caption a step on target gets ("新規作成", "種族", ...).
QString StepCaption(QObject *target);
