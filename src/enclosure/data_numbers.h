// Number items of the picture and image data files. The end of the file is
// noticed, so that a short file is reported once and not once for every value
// still expected.
#pragma once

#include <cstdint>
#include <string>

// Opens the file as the one open file; false (after the fault) when it could not be.
bool OpenDataFile(const std::string& name);

// Reads one number. From the first read past the end on it gives false and 0:
// that read reports "Input past end of file", the later ones read nothing.
bool NextDataNumber(int16_t& value);

// True once a read went past the end of the file.
bool DataFileEnded();
