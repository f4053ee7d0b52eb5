// The retry-or-skip prompt that every file step reports its failure through.
#pragma once

#include <QString>

struct PromptText {
    QString title;
    QString text; // two lines joined by "\r"
};

// The box's title and text for a failure of the file at path with a file
// error code (53 file not found, 76 path not found, 68 device unavailable,
// 71 disk not ready, 70 permission denied, 75 path or file access error;
// any other code is unexpected).
PromptText FileErrorPromptText(const QString &path, int code);

// Shows the prompt and returns what the caller does next: false repeats the
// failed step, true goes on with the following step. For an unexpected code
// the answer いいえ ends the program and the call does not return.
bool FileErrorPrompt(const QString &path, int code);

// While one of these lives (one list pass with its nested passes, one
// command), a file whose failure the user has let go (skipped, or carried
// on past) is not asked about again: its later steps that fail (the code 52
// after a skipped open included) are skipped silently, so one file gives at
// most one prompt per command. はい to retry asks again as before.
class PromptOncePerFile {
public:
    PromptOncePerFile();
    ~PromptOncePerFile();
    PromptOncePerFile(const PromptOncePerFile &) = delete;
    PromptOncePerFile &operator=(const PromptOncePerFile &) = delete;
};

// While one of these lives (the list passes, which run on every activation
// of the sheet window), a failure the user let go is not asked about again
// by later passes as long as the file (or the folder of a missing one) is
// unchanged: a read-only character is reported once, not on every visit.
class ListPassPrompts {
public:
    ListPassPrompts();
    ~ListPassPrompts();
    ListPassPrompts(const ListPassPrompts &) = delete;
    ListPassPrompts &operator=(const ListPassPrompts &) = delete;
};
