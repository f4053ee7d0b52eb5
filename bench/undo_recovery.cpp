// What undo, redo and the recovery file cost, in-process. Starts the
// program as a user would, then:
//  - one user action (an age category change in the abilities window, with
//    every refresh it asks for) with and without the history comparing the
//    record afterwards (pushing the step and handing the record to the
//    recovery file's writer), in alternating blocks;
//  - one undo and one redo step (the record made current through the load
//    path, every window following);
//  - one write of the recovery file (temporary file, fsync, rename), which
//    runs on a thread of its own, never on the user's;
//  - the heap the history holds for 100 steps (freed when it is cleared).
//
// usage: bench-undo-recovery [ACTIONS]   (default 2000, an even number)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUndoStack>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <vector>

#include "abilities/form_ability.h"
#include "shell/app.h"
#include "shell/chara_file.h"
#include "shell/controls.h"
#include "shell/edit_history.h"
#include "shell/globals.h"
#include "shell/mdi_form_kt.h"
#include "shell/recovery.h"

namespace {
double median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : double(v[v.size() / 2]) / 1000.0;
}

QAction *item(const char *name)
{
    for (QAction *a : mdiFormKT()->findChildren<QAction *>())
        if (a->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

// One user action: a new age category and the refreshes it asks for. Kept
// out of line so that callgrind counts each kind on its own:
//   valgrind --tool=callgrind --callgrind-out-file=cg.out bench-undo-recovery 200
//   callgrind_annotate --inclusive=yes cg.out | grep -E 'actionWith|historyStep'
[[gnu::noinline]] void actionWithoutHistory(int i)
{
    formAbility()->ComboAge->userSelect(1 + i % 10);
    KTimer::drainPending();
}

[[gnu::noinline]] void actionWithHistory(int i)
{
    FormAbility *f = formAbility();
    NoteUserAction(f->ComboAge);
    f->ComboAge->userSelect(1 + i % 10);
    KTimer::drainPending();
    SettleEditHistory();
}

void act(int i, bool history)
{
    history ? actionWithHistory(i) : actionWithoutHistory(i);
}

// One undo or redo step: the menu item, the load path, every refresh.
[[gnu::noinline]] void historyStep(QAction *item)
{
    item->trigger();
    KTimer::drainPending();
    SettleEditHistory();
    KTimer::drainPending();
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir folder;
    // The recovery file goes to the benchmark's own folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data"))));
    QApplication app(argc, argv);
    const int actions = std::max(2, argc > 1 ? atoi(argv[1]) : 2000) / 2 * 2;
    QDir(folder.path()).mkpath(QStringLiteral("Characters/Portraits"));
    SetProgramFolder(folder.path());
    StartProgram();
    KTimer::drainPending();
    SettleEditHistory();

    // Alternating blocks of 50, so that a noisy machine shifts both alike.
    std::vector<qint64> with, without;
    QElapsedTimer t;
    for (int block = 0; block < actions / 50 + 1; ++block) {
        const bool history = block % 2 == 0;
        for (int i = 0; i < 50 && int(with.size() + without.size()) < actions; ++i) {
            t.start();
            act(block * 50 + i, history);
            (history ? with : without).push_back(t.nsecsElapsed());
        }
        // The steps the "without" blocks took are folded into the next
        // comparison; start each "with" block from a settled record.
        SettleEditHistory();
    }
    std::printf("one action (age category change and its refreshes): %zu with the history, %zu without\n", with.size(),
                without.size());
    std::printf("  median %.1f us with undo and recovery, %.1f us without (+%.1f us, %.1f%%)\n", median(with), median(without),
                median(with) - median(without), 100.0 * (median(with) - median(without)) / std::max(median(without), 0.001));

    // Undo and redo, one step each.
    std::vector<qint64> undo, redo;
    QAction *undoItem = item("MenuUndo");
    QAction *redoItem = item("MenuRedo");
    for (int i = 0; i < 200 && undoItem->isEnabled(); ++i) {
        t.start();
        historyStep(undoItem);
        undo.push_back(t.nsecsElapsed());
    }
    for (int i = 0; i < 200 && redoItem->isEnabled(); ++i) {
        t.start();
        historyStep(redoItem);
        redo.push_back(t.nsecsElapsed());
    }
    std::printf("one undo step (the record made current through the load path): median %.1f us over %zu\n", median(undo),
                undo.size());
    std::printf("one redo step: median %.1f us over %zu\n", median(redo), redo.size());

    // The recovery file's write, as its own thread does it.
    const QByteArray bytes = RecordToBytes(Chara);
    std::vector<qint64> writes;
    const QString path = folder.filePath(QStringLiteral("bench/recovery.ktc"));
    for (int i = 0; i < 50; ++i) {
        t.start();
        WriteFileAtomically(path, bytes);
        writes.push_back(t.nsecsElapsed());
    }
    std::printf("one recovery file write (%lld bytes, temporary file, fsync, rename), off the user's thread: median %.1f us\n",
                static_cast<long long>(bytes.size()), median(writes));
    std::vector<qint64> serial;
    for (int i = 0; i < 1000; ++i) {
        t.start();
        const QByteArray b = RecordToBytes(Chara);
        serial.push_back(t.nsecsElapsed());
    }
    std::printf("  the record in the file format on the user's thread: median %.2f us\n", median(serial));

    // The heap of 100 steps: what clearing the history gives back.
    QUndoStack *stack = EditHistoryStack();
    stack->clear();
    for (int i = 0; i < 100; ++i)
        act(i, true);
    const int steps = stack->count();
    const size_t held = mallinfo2().uordblks;
    stack->clear();
    const size_t after = mallinfo2().uordblks;
    std::printf("heap held by %d undo steps: %.1f KiB (%.0f bytes a step)\n", steps, double(held - after) / 1024.0,
                steps ? double(held - after) / steps : 0.0);
    return 0;
}
