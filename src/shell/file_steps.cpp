#include "shell/file_steps.h"

#include "shell/chara_file.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Descriptor::~Descriptor()
{
    if (fd >= 0)
        ::close(fd);
}

int OpenStep(const QString &path, int flags, Descriptor &d)
{
    // Never blocks: a FIFO or a device is opened only to be turned away.
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0)
        return FileErrorCodeFromErrno(errno, path);
    // Reading opens a folder, a FIFO or a device without complaint; none of
    // them is a character file.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileErrorCodeFromErrno(EISDIR, path);
    }
    d.fd = fd;
    return 0;
}

int CloseStep(const QString &path, Descriptor &d)
{
    if (d.fd < 0)
        return 0;
    const int fd = d.fd;
    d.fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        return FileErrorCodeFromErrno(errno, path);
    return 0;
}

int ReadAll(int fd, QByteArray &out)
{
    out.clear();
    // Nothing past the largest record is ever read or held.
    const qsizetype limit = MaxRecordBytes();
    char buffer[65536];
    off_t pos = 0;
    while (pos < limit) {
        const ssize_t n = ::pread(fd, buffer, size_t(std::min<qsizetype>(sizeof buffer, limit - pos)), pos);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return 0;
        out.append(buffer, n);
        pos += n;
    }
    return 0;
}
