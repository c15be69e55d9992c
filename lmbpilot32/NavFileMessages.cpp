/*
 * Turns a system error number into a cause name and builds the read, write and rename messages.
 * Each message is the path, then CR LF, then that name. The FileResult overload of CantReadMessage
 * passes through the string one, so both read messages share one format.
 */
#include "lmbpilot32/NavFileMessages.h"

#include "platform/base/FileIO.h"

#include <cerrno>

// Zero gives "none"; any number not listed below, negative ones included, falls to "generic".
std::string FileCauseName(int errorNumber) {
    switch (errorNumber) {
    case 0:
        return "none";
    case ENOENT:
        return "fileNotFound";
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return "badPath";
    case EMFILE:
    case ENFILE:
        return "tooManyOpenFiles";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EINVAL: // a folder or device, as Windows refuses a folder
        return "accessDenied";
    case ENOSPC:
    case EDQUOT:
        return "diskFull";
    case ESPIPE:
        return "badSeek";
    case EIO:
        return "hardIO";
    case EBUSY:
    case ETXTBSY:
        return "sharingViolation";
    case ENOLCK:
        return "lockViolation";
    default:
        return "generic";
    }
}

std::string CantReadMessage(const std::string& path, const FileResult& failed) {
    // Only failed.errorNumber is read from the result.
    return CantReadMessage(path, FileCauseName(failed.errorNumber));
}

std::string CantReadMessage(const std::string& path, const std::string& cause) {
    return "Can't read " + path + ":\r\n" + cause;
}

std::string CantWriteMessage(const std::string& path, const FileResult& failed) {
    return "Can't write" + path + ":\r\n" + FileCauseName(failed.errorNumber);
}

std::string CantRenameMessage(const std::string& from, const std::string& to,
                              const FileResult& failed) {
    return "Can't rename'" + from + "' -> '" + to + "':\r\n" + FileCauseName(failed.errorNumber);
}
