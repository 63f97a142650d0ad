// The settings file.
#pragma once

#include <cstdint>
#include <string>

void ReadSettings(const std::string& FileName);
std::string ReadSectionName(std::string& Item);
// NotFound is a reference, so the call can change the caller's own variable.
void ApplySection(const std::string& SectionName, int16_t& NotFound);
std::string ReadLabelValue(const std::string& Label, int16_t& NotFound);
