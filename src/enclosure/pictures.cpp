#include "enclosure/pictures.h"

#include <vector>

#include "enclosure/data_numbers.h"
#include "enclosure/wall_collision.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "setup/shared_state.h"

namespace {

constexpr long kBoxUpper = 625;
constexpr long kMaskUpper = 2318;
constexpr int kOutline = 7;
constexpr int kBody = 8;
// The body is filled from this screen point whatever the build spot.
constexpr int kFillX = 325;
constexpr int kFillY = 237;

bool ValidDir(int16_t Dir) { return Dir >= 0 && Dir <= 7; }

// The picture box is one column and one row larger than the picture.
void CopyPictureBox(int16_t Dir, int16_t X, int16_t Y, Table<int16_t>& buf) {
  CopyBox(X, Y, Wrap16(X + SprW[Dir]), Wrap16(Y + SprH[Dir]), buf);
}

// A picture that was never built (its file was missing or cut short, which
// was reported then) has nothing to put.
void PutPicture(int16_t X, int16_t Y, const Table<int16_t>& buf, bool xor_mode) {
  if (buf.Size() >= 2 && buf[0] > 0 && buf[1] > 0) PutBox(X, Y, buf, xor_mode);
}

// Whether the body fill, started at the fill point, stays within heading
// Dir's picture. An outline that is open, or that misses the fill point,
// would let the fill run over the whole scene; such a picture keeps its
// outline only.
bool FillStaysInPicture(int16_t Dir, int16_t X, int16_t Y) {
  if (!ValidDir(Dir)) return false;
  const long W = SprW[Dir], H = SprH[Dir];
  const long c0 = kFillX - X, r0 = kFillY - Y;
  if (c0 < 0 || c0 >= W || r0 < 0 || r0 >= H) return false;
  if (W * H > static_cast<long>(Mask[Dir].Size())) return false;
  auto border = [&](long i) { return Mask[Dir][i] == 1; };
  std::vector<bool> seen(static_cast<size_t>(W * H));
  std::vector<long> todo{r0 * W + c0};
  if (border(todo.back())) return true;  // the fill does nothing at all
  seen[static_cast<size_t>(todo.back())] = true;
  while (!todo.empty()) {
    const long i = todo.back();
    todo.pop_back();
    const long r = i / W, c = i % W;
    if (r == 0 || c == 0 || r == H - 1 || c == W - 1) return false;
    for (long n : {i - 1, i + 1, i - W, i + W}) {
      if (seen[static_cast<size_t>(n)] || border(n)) continue;
      seen[static_cast<size_t>(n)] = true;
      todo.push_back(n);
    }
  }
  return true;
}

}  // namespace

void SizeSpriteArrays() {
  BgBuf.Resize(kBoxUpper);
  for (auto& t : Img) t.Resize(kBoxUpper);
  for (auto& t : Mask) t.Resize(kMaskUpper);
  SprW.Resize(8);
  SprH.Resize(8);
}

void InitSprites(const std::string& FileName, int16_t X, int16_t Y) {
  LoadSprites(FileName, 7, X, Y);
  OldX = X;
  OldY = Y;
}

// A file that ends early stops the build: the pictures read so far stay, the
// one cut short is not captured, the build spot is cleared again.
void LoadSprites(const std::string& FileName, int16_t LastDir, int16_t X, int16_t Y) {
  if (!OpenDataFile(FileName)) return;
  for (int16_t d = 0; d <= LastDir; ++d) {
    SaveBackground(d, X, Y, 0);
    if (DataFileEnded()) break;
    ReadSpritePixels(d, X, Y);
    if (DataFileEnded()) {
      RestoreBackground(X, Y);
      break;
    }
    if (FillStaysInPicture(d, X, Y)) FloodFill(kFillX, kFillY, kBody, kOutline);
    CaptureSprite(d, X, Y);
    RestoreBackground(X, Y);
  }
  CloseFile();
}

void SaveBackground(int16_t Dir, int16_t X, int16_t Y, int16_t ReadFlag) {
  if (ReadFlag != -1) {
    int16_t value;
    NextDataNumber(value);
    SprH[Dir] = value;
    NextDataNumber(value);
    SprW[Dir] = value;
  }
  CopyPictureBox(Dir, X, Y, BgBuf);
}

void ReadSpritePixels(int16_t Dir, int16_t X, int16_t Y) {
  const int16_t H = SprH[Dir], W = SprW[Dir];
  int16_t I = 0;
  // Values beyond the mask are reported once and then read past, so that the
  // next picture still starts at its own height and width.
  bool overflowed = false;
  for (int r = 0; r < H; ++r) {
    for (int c = 0; c < W; ++c) {
      int16_t V;
      if (!NextDataNumber(V)) return;
      if (!overflowed) {
        overflowed = ValidDir(Dir) && !Mask[Dir].Holds(I);
        SetMaskPixel(Dir, I, V);
      }
      I = Wrap16(I + 1);
      if (V == 1) SetPixel(X + c, Y + r, kOutline);
    }
  }
}

void CaptureSprite(int16_t Dir, int16_t X, int16_t Y) {
  if (ValidDir(Dir)) CopyPictureBox(Dir, X, Y, Img[Dir]);
}

void RestoreBackground(int16_t X, int16_t Y) { PutPicture(X, Y, BgBuf, false); }

void DrawSprite(int16_t Dir, int16_t X, int16_t Y) {
  if (ValidDir(Dir)) PutPicture(X, Y, Img[Dir], true);
}

void ShowAnimal(int16_t Dir, int16_t& X, int16_t& Y) {
  CollideSprite(Dir, X, Y);
  RestoreBackground(OldX, OldY);
  OldX = X;
  OldY = Y;
  SaveBackground(Dir, X, Y, -1);
  DrawSprite(Dir, X, Y);
}

void SetMaskPixel(int16_t Dir, int16_t I, int16_t V) {
  if (ValidDir(Dir)) Mask[Dir][I] = V;
}

int16_t MaskPixel(int16_t Dir, int16_t I) { return ValidDir(Dir) ? Mask[Dir][I] : 0; }

namespace {
int16_t Width(int16_t Dir) {
  const int16_t W = SprW[Dir];
  if (W == 0) FatalFault(kDivisionByZero);
  return W;
}
}  // namespace

int16_t PixelX(int16_t Dir, int16_t X, int16_t I) { return Wrap16(X + I % Width(Dir)); }

int16_t PixelY(int16_t Dir, int16_t Y, int16_t I) { return Wrap16(Y + I / Width(Dir)); }
