// Who may read a copy of a picture: nobody who could not read its source, the access control
// list (ACL) included.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

// The rights of a file as the system keeps them: its status (owner, group, permission bits) and
// its access list (the system.posix_acl_access attribute as it is stored; empty without one).
struct DirittiFile {
  struct stat Stato {};
  std::string Acl;
};

// Narrows a copy, a new file of the user's open in fd and still empty, to its source's rights:
// the copy's group gets what that group had on the source (as the source's group or as a group
// its list names), every user and group the source's list names keeps its entry with no more
// than it had, and others get no more than the source's others and, when the copy has another
// group than the source, no more than the source's group (whose members the copy no longer tells
// apart). Each is narrowed further by what the copy got when it was made (the umask, the folder's
// default list), and a user or group only that default list names gets nothing. A copy that needs
// a list gets one; otherwise its permission bits say it all. On a file system that keeps no
// lists, the copy's group and others get no more than any entry of the source's list. The
// message when the system refuses.
std::optional<std::string> RestringiCopia(int fd, const DirittiFile& sorgente);

// True when a file (the user's, a copy made earlier) lets nobody do more than a copy of the
// source made now could: every entry at most what RestringiCopia allows, with the same users and
// groups named.
bool NonPiuApertaDellaSorgente(const DirittiFile& copia, const DirittiFile& sorgente);
