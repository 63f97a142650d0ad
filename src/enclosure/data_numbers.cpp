/*
 * Passes numbers on from the one open input file and remembers a read past its end until the next
 * open.
 */
#include "enclosure/data_numbers.h"

#include "platform/files.h"

namespace {
bool past_end = false;
}

bool OpenDataFile(const std::string& name) {
  past_end = false;
  return OpenInput(name);
}

bool NextDataNumber(int16_t& value) {
  value = 0;
  if (past_end) return false;
  past_end = !ReadNumber(value);
  return !past_end;
}

bool DataFileEnded() { return past_end; }
