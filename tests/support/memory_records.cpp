/*
 * Packs three signed 16-bit numbers into six bytes, low byte first, and reads one back; 258 is
 * stored as 2, 1.
 */
#include "support/memory_records.h"

std::string RecordBytes(int16_t next, int16_t exp, int16_t act) {
  std::string bytes;
  for (int16_t field : {next, exp, act}) {
    const auto v = static_cast<uint16_t>(field);
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>(v >> 8);
  }
  return bytes;
}

int16_t FieldAt(const std::string& bytes, size_t at) {
  // Without the uint8_t casts a negative char would spread its sign over the other byte.
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}
