// A record of every item under a folder (kind, permissions, bytes, where a link leads), for
// tests that must show a file operation changed nothing but what it was meant to.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>

namespace albero_sentinella {

namespace fs = std::filesystem;

// Item path (relative to the root) -> its description. Links are recorded, never followed.
using Albero = std::map<std::string, std::string>;

inline Albero Fotografa(const fs::path& radice) {
  Albero a;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(radice, fs::directory_options::none, ec), fine;
       !ec && it != fine; it.increment(ec)) {
    const fs::path& p = it->path();
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) continue;
    std::string d = std::to_string(st.st_mode) + " ";
    if (S_ISLNK(st.st_mode)) {
      d += "link -> " + fs::read_symlink(p, ec).string();
    } else if (S_ISREG(st.st_mode)) {
      std::ifstream f(p, std::ios::binary);
      const std::string byte{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
      // Short files as they are, long ones by size and a hash, so a failure stays readable.
      d += "file " + (byte.size() <= 64 ? byte
                                        : std::to_string(byte.size()) + " byte, " +
                                              std::to_string(std::hash<std::string>{}(byte)));
    } else if (S_ISDIR(st.st_mode)) {
      d += "cartella";
    } else {
      d += "speciale";
    }
    // Named without resolving anything: a loop of links is an item like any other.
    a[p.lexically_relative(radice).string()] = d;
  }
  return a;
}

// The record without the items a test expects to change.
inline Albero Senza(Albero a, std::initializer_list<std::string> voci) {
  for (const std::string& v : voci) a.erase(v);
  return a;
}

}  // namespace albero_sentinella
