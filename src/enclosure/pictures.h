// The animal's eight pictures, their build from the picture file, and the
// drawing cycle.
#pragma once

#include <cstdint>
#include <string>

void SizeSpriteArrays();
void InitSprites(const std::string& FileName, int16_t X, int16_t Y);
void LoadSprites(const std::string& FileName, int16_t LastDir, int16_t X, int16_t Y);
void SaveBackground(int16_t Dir, int16_t X, int16_t Y, int16_t ReadFlag);
void ReadSpritePixels(int16_t Dir, int16_t X, int16_t Y);
void CaptureSprite(int16_t Dir, int16_t X, int16_t Y);
void RestoreBackground(int16_t X, int16_t Y);
void DrawSprite(int16_t Dir, int16_t X, int16_t Y);
// Walls push X, Y back; the animal is erased at OldX, OldY and drawn at X, Y.
void ShowAnimal(int16_t Dir, int16_t& X, int16_t& Y);
void SetMaskPixel(int16_t Dir, int16_t I, int16_t V);
int16_t MaskPixel(int16_t Dir, int16_t I);
int16_t PixelX(int16_t Dir, int16_t X, int16_t I);
int16_t PixelY(int16_t Dir, int16_t Y, int16_t I);
