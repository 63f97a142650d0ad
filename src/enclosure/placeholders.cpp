// Temporary bodies until the real ones land; this file is removed then.
#include <cstdlib>
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "enclosure/odour.h"
#include "enclosure/pictures.h"
#include "enclosure/scene.h"
#include "enclosure/touch_zones.h"
#include "enclosure/wall_collision.h"

// NX and NY keep whatever the caller put in them, so they need a value before the call. The
// signatures here equal those in the headers, so a program can link either these bodies or others
// with the same signatures, not both.
void GetNosePos(int16_t Dir, int16_t X, int16_t Y, int16_t& NX, int16_t& NY) {}
// The empty braces value-initialise the result, which gives 0.0 here and 0 in the int16_t
// functions below.
double OdorAtNose(int16_t Dir, int16_t X, int16_t Y) { return {}; }
void SizeSpriteArrays() {}
void InitSprites(const std::string& FileName, int16_t X, int16_t Y) {}
void LoadSprites(const std::string& FileName, int16_t LastDir, int16_t X, int16_t Y) {}
void SaveBackground(int16_t Dir, int16_t X, int16_t Y, int16_t ReadFlag) {}
void ReadSpritePixels(int16_t Dir, int16_t X, int16_t Y) {}
void CaptureSprite(int16_t Dir, int16_t X, int16_t Y) {}
void RestoreBackground(int16_t X, int16_t Y) {}
void DrawSprite(int16_t Dir, int16_t X, int16_t Y) {}
// With an empty body the position comes back exactly as passed: nothing pushes X, Y back and
// nothing is drawn.
void ShowAnimal(int16_t Dir, int16_t& X, int16_t& Y) {}
void SetMaskPixel(int16_t Dir, int16_t I, int16_t V) {}
int16_t MaskPixel(int16_t Dir, int16_t I) { return {}; }
int16_t PixelX(int16_t Dir, int16_t X, int16_t I) { return {}; }
int16_t PixelY(int16_t Dir, int16_t Y, int16_t I) { return {}; }
void DrawEnclosure() {}
void DrawWalls() {}
void DrawBays() {}
void DrawFeedStations() {}
void DrawStationDiscs() {}
void DrawStationMarks() {}
void LightStation() {}
void DimStation() {}
// SX and SY stay as the caller set them, just as with GetNosePos.
void GetStationPos(int16_t& SX, int16_t& SY) {}
void SizeZoneLists() {}
void ReadZoneLists(const std::string& FileName) {}
// Sets no touch flag, whatever the heading or pixel index.
void MarkTouch(int16_t Dir, int16_t I) {}
void MarkTouchDir0(int16_t I) {}
void MarkTouchDir1(int16_t I) {}
void MarkTouchDir2(int16_t I) {}
void MarkTouchDir3(int16_t I) {}
void MarkTouchDir4(int16_t I) {}
void MarkTouchDir5(int16_t I) {}
void MarkTouchDir6(int16_t I) {}
void MarkTouchDir7(int16_t I) {}
void CollideSprite(int16_t Dir, int16_t& X, int16_t& Y) {}
// Hit is not written either, so a caller that tests it afterwards sees its own starting value.
void CheckWalls(int16_t& X, int16_t& Y, int16_t PX, int16_t PY, int16_t& Hit) {}
// A result of 0 stands for no contact in this and the following wall tests, so X and Y rightly
// stay unchanged.
int16_t CheckNorthBay(int16_t& X, int16_t& Y, int16_t PX, int16_t PY) { return {}; }
int16_t CheckEastBay(int16_t& X, int16_t& Y, int16_t PX, int16_t PY) { return {}; }
int16_t CheckSouthBay(int16_t& X, int16_t& Y, int16_t PX, int16_t PY) { return {}; }
int16_t CheckWestBay(int16_t& X, int16_t& Y, int16_t PX, int16_t PY) { return {}; }
int16_t CheckHorizWalls(int16_t& X, int16_t& Y, int16_t PX, int16_t PY) { return {}; }
int16_t CheckVertWalls(int16_t& X, int16_t& Y, int16_t PX, int16_t PY) { return {}; }
int16_t CheckCorners(int16_t& X, int16_t& Y, int16_t PX, int16_t PY) { return {}; }
int16_t CheckOuterBox(int16_t& X, int16_t& Y, int16_t PX, int16_t PY) { return {}; }
