#include "shell/app.h"
#include "shell/safe_write.h"

int main(int argc, char *argv[])
{
    // A file-size limit is a write error to report, not the end of the program.
    IgnoreFileSizeSignal();
    return RunKtcmt(argc, argv);
}
