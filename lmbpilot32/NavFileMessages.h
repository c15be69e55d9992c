#pragma once
// The navigator's messages about files it cannot read, write or rename: the
// path and, after a line break, the name of the cause as the framework's file
// exceptions name it ("fileNotFound", "accessDenied", "diskFull" ...).
#include <string>

struct FileResult;

// The cause's name for a system error number; "generic" for one without its own.
std::string FileCauseName(int errorNumber);

// "Can't read <path>:" and the cause.
std::string CantReadMessage(const std::string& path, const FileResult& failed);
// The same with a cause's name in hand (a navigator file that ends early).
std::string CantReadMessage(const std::string& path, const std::string& cause);
// "Can't write<path>:" and the cause (no blank after "write": the message's own).
std::string CantWriteMessage(const std::string& path, const FileResult& failed);
// "Can't rename'<from>' -> '<to>':" and the cause.
std::string CantRenameMessage(const std::string& from, const std::string& to,
                              const FileResult& failed);
