#include "setup/settings.h"

#include "platform/files.h"
#include "platform/numbers.h"
#include "setup/shared_state.h"

namespace {

// A valued section: its label, and how the value is stored into its target.
struct ValuedSection {
  const char* name;
  const char* label;
  void (*store)(long double value);
};

const ValuedSection kSections[] = {
    {"HUNGRTHR", "HngrThr=", [](long double v) { HngrThr = ToInt16(v); }},
    {"SATEDTHR", "SatdThr=", [](long double v) { SatdThr = ToInt16(v); }},
    {"FOODSIZE", "Portion=", [](long double v) { Portion = ToInt16(v); }},
    {"ROOTTHR", "OdorMin=", [](long double v) { OdorMin = static_cast<double>(v); }},
    {"STARTNL", "NutriLvl=", [](long double v) { NutriLvl = ToInt32(v); }},
    {"VISIDELAY", "StepDelay=", [](long double v) { StepDelay = static_cast<float>(v); }},
};

// Section names match in any letter case; only a to z are folded.
std::string UpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

bool IsComment(const std::string& item) { return !item.empty() && item[0] == ';'; }

}  // namespace

void ReadSettings(const std::string& FileName) {
  int16_t NotFound = 0;
  std::string SectionName;
  std::string Item;
  // Going on after a failed open leaves every value as it was.
  if (!OpenInput(FileName)) return;
  while (!AtEndOfFile()) {
    // While a label search is pending, the same section keeps reading items.
    if (NotFound == 0) SectionName = ReadSectionName(Item);
    if (!IsComment(Item)) ApplySection(SectionName, NotFound);
  }
  CloseFile();
}

std::string ReadSectionName(std::string& Item) {
  Item = ReadItem();
  if (Item.size() >= 2 && Item.front() == '[' && Item.back() == ']')
    return Item.substr(1, Item.size() - 2);
  return "NULL";
}

void ApplySection(const std::string& SectionName, int16_t& NotFound) {
  const std::string name = UpperAscii(SectionName);
  for (const ValuedSection& section : kSections) {
    if (name != section.name) continue;
    // A label that never comes stores the value of the empty text, 0.
    section.store(TextValue(ReadLabelValue(section.label, NotFound)));
    return;
  }
}

std::string ReadLabelValue(const std::string& Label, int16_t& NotFound) {
  NotFound = -1;
  std::string value;
  if (!AtEndOfFile()) {
    const std::string item = ReadItem();
    if (item.compare(0, Label.size(), Label) == 0) {
      value = item.substr(Label.size());
      NotFound = 0;
    }
  }
  return value;
}
