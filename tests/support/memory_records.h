// Memory-file records as bytes: three little-endian signed 16-bit fields
// (next entry, expected sense code, action).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

std::string RecordBytes(int16_t next, int16_t exp, int16_t act);

// The signed 16-bit field at a byte offset.
int16_t FieldAt(const std::string& bytes, size_t at);
