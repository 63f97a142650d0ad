/*
 * Lays out a modal question box and paints it into an 8-bit surface, then turns key presses and
 * clicks into its answer. The constructor wraps the text, sizes and centres the box and places the
 * buttons. Draw and ClickAnswer both read those stored rectangles, so the painted button is also
 * the one that is hit. An empty answer means the input decided nothing and the box stays up.
 */
#include "platform/sdl/fault_box.h"

#include <algorithm>

#include "platform/glyphs.h"
#include "platform/screen.h"

namespace {

constexpr int kGlyphW = 8, kGlyphH = 16;
constexpr int kCaptionH = 22, kPad = 16, kButtonW = 72, kButtonH = 26, kButtonGap = 16;
// 70 glyphs take 560 pixels; with kPad on both sides the box is 592 wide, inside the 640-pixel
// page.
constexpr size_t kMaxLine = 70;
enum : Uint8 { kBlack = 0, kBlue = 1, kDarkGrey = 8, kGrey = 7, kWhite = 15 };

void Fill(SDL_Surface* s, int x, int y, int w, int h, Uint8 color) {
  // SDL clips the fill and may write the clipped size back into the rectangle, so it gets a local
  // one.
  SDL_Rect r{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
  SDL_FillRect(s, &r, color);
}

void Frame(SDL_Surface* s, const SDL_Rect& r, Uint8 color) {
  Fill(s, r.x, r.y, r.w, 1, color);
  Fill(s, r.x, r.y + r.h - 1, r.w, 1, color);
  Fill(s, r.x, r.y, 1, r.h, color);
  Fill(s, r.x + r.w - 1, r.y, 1, r.h, color);
}

// Glyph pixels only; the background stays as it is.
void Text(SDL_Surface* s, int x, int y, const std::string& text, Uint8 color) {
  auto* pixels = static_cast<Uint8*>(s->pixels);
  for (size_t i = 0; i < text.size(); ++i) {
    // The cast keeps bytes above 127 from becoming negative indices.
    const uint8_t* glyph = kGlyphs[static_cast<unsigned char>(text[i])];
    for (int r = 0; r < kGlyphH; ++r) {
      for (int k = 0; k < kGlyphW; ++k) {
        const int px = x + static_cast<int>(i) * kGlyphW + k, py = y + r;
        // The highest bit is the leftmost pixel. These writes bypass SDL's clipping, so each pixel
        // is checked against the surface here.
        if ((glyph[r] & (0x80 >> k)) && px >= 0 && px < s->w && py >= 0 && py < s->h) {
          pixels[py * s->pitch + px] = color;
        }
      }
    }
  }
}

int TextWidth(const std::string& text) { return static_cast<int>(text.size()) * kGlyphW; }

// The text's lines, long ones broken at blanks so the box stays on the window.
std::vector<std::string> Wrap(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    std::string rest = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    while (rest.size() > kMaxLine) {
      // The search includes index 70, so a blank just after 70 characters still allows a full
      // line. The blank at the cut is dropped.
      size_t cut = rest.rfind(' ', kMaxLine);
      // With no usable blank the text is cut hard: 80 unbroken characters become lines of 70 and
      // 10. A cut at 0 would push an empty line.
      if (cut == std::string::npos || cut == 0) cut = kMaxLine;
      lines.push_back(rest.substr(0, cut));
      rest = rest.substr(cut + (rest[cut] == ' ' ? 1 : 0));
    }
    // Empty lines are kept, so "a\n\nb" gives three lines and an empty text gives one.
    lines.push_back(rest);
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

bool Inside(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

}  // namespace

FaultBox::FaultBox(const FaultQuestion& question)
    : caption_(question.caption), lines_(Wrap(question.text)), fatal_(question.fatal) {
  if (!fatal_) lines_.push_back("Continue?");
  int width = std::max(TextWidth(caption_), 2 * kButtonW + kButtonGap);
  for (const auto& line : lines_) width = std::max(width, TextWidth(line));
  width += 2 * kPad;
  // For a one-line question, "Continue?" makes two lines: 22 + 16 + 32 + 16 + 26 + 16 = 128, which
  // puts the top edge at (480 - 128) / 2 = 176.
  const int height = kCaptionH + kPad + static_cast<int>(lines_.size()) * kGlyphH + kPad + kButtonH + kPad;
  frame_ = {static_cast<Sint16>((kPageWidth - width) / 2), static_cast<Sint16>((kPageHeight - height) / 2),
            static_cast<Uint16>(width), static_cast<Uint16>(height)};

  if (fatal_) {
    buttons_.push_back({{}, "OK", true});
  } else {
    buttons_.push_back({{}, "Yes", true});
    buttons_.push_back({{}, "No", false});
  }
  // Yes and No take 2 * 72 + 16 = 160 pixels; a lone OK takes 72.
  const int row_w = static_cast<int>(buttons_.size()) * kButtonW + static_cast<int>(buttons_.size() - 1) * kButtonGap;
  int x = frame_.x + (width - row_w) / 2;
  const int y = frame_.y + height - kPad - kButtonH;
  for (auto& b : buttons_) {
    b.rect = {static_cast<Sint16>(x), static_cast<Sint16>(y), kButtonW, kButtonH};
    x += kButtonW + kButtonGap;
  }
}

void FaultBox::Draw(SDL_Surface* s) const {
  Fill(s, frame_.x, frame_.y, frame_.w, frame_.h, kGrey);
  Fill(s, frame_.x, frame_.y, frame_.w, kCaptionH, kBlue);
  // Drawn after both fills, which would otherwise cover the border.
  Frame(s, frame_, kBlack);
  Text(s, frame_.x + kPad / 2, frame_.y + (kCaptionH - kGlyphH) / 2, caption_, kWhite);
  int y = frame_.y + kCaptionH + kPad;
  for (const auto& line : lines_) {
    Text(s, frame_.x + kPad, y, line, kBlack);
    y += kGlyphH;
  }
  for (const auto& b : buttons_) {
    Frame(s, b.rect, kBlack);
    SDL_Rect inner{static_cast<Sint16>(b.rect.x + 1), static_cast<Sint16>(b.rect.y + 1),
                   static_cast<Uint16>(b.rect.w - 2), static_cast<Uint16>(b.rect.h - 2)};
    Frame(s, inner, kWhite);
    // Dark grey replaces the white on the bottom and right edges for a raised look; starting one
    // pixel in leaves the white corners.
    Fill(s, inner.x + 1, inner.y + inner.h - 1, inner.w - 1, 1, kDarkGrey);
    Fill(s, inner.x + inner.w - 1, inner.y + 1, 1, inner.h - 1, kDarkGrey);
    Text(s, b.rect.x + (b.rect.w - TextWidth(b.label)) / 2, b.rect.y + (b.rect.h - kGlyphH) / 2, b.label, kBlack);
  }
}

// Escape means go on in a fatal box, whose only answer is true, but No in the other kind.
std::optional<bool> FaultBox::KeyAnswer(const SDL_keysym& key) const {
  const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
  if (fatal_) {
    if (enter || key.sym == SDLK_ESCAPE || key.sym == SDLK_SPACE || key.sym == SDLK_o) return true;
    return std::nullopt;
  }
  if (enter || key.sym == SDLK_y) return true;
  if (key.sym == SDLK_ESCAPE || key.sym == SDLK_n) return false;
  return std::nullopt;
}

std::optional<bool> FaultBox::ClickAnswer(int x, int y) const {
  for (const auto& b : buttons_) {
    // The right and bottom edges are exclusive, so a click in the gap between buttons gives no
    // answer.
    if (Inside(b.rect, x, y)) return b.go_on;
  }
  return std::nullopt;
}
