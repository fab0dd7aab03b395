// The handle numbering of one R2000 export: fixed handles, the generator and the dimension blocks.
#include "dxf/handle_dxf.h"

#include <charconv>

std::string StatoHandle::NuovoHandle() {
  ++ContatoreHandle;
  char buffer[24];
  auto r = std::to_chars(buffer, buffer + sizeof buffer, ContatoreHandle, 16);
  for (char* c = buffer; c != r.ptr; ++c)
    if (*c >= 'a' && *c <= 'f') *c = static_cast<char>(*c - 'a' + 'A');
  return std::string(buffer, r.ptr);
}
