#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "drawing_surface/pixel_rect.h"
#include "raster/pixel_rows.h"

namespace trajectoire {

// Writes texts in the pictures' one plain font, bold for a projector,
// without smoothing, so that the letters have only their colour: from the
// letter tables, as the desktop's toolkit drew them. A character the tables
// do not hold takes the room of a space and leaves no ink; so does every
// character at a size beyond them. Each size is read from its table when
// first written, and each text laid out once for each size it is written at:
// the pictures are drawn again at every time step.
class Letters {
 public:
  // Writes `text` (UTF-8) into the writable pixels of `rows`, from the left
  // end of its baseline at `baseline`, in letters `pixelSize` pixels tall.
  void Write(const PixelRows& rows, Pixel baseline, const std::string& text, int pixelSize, std::uint32_t value);
  // The pixels that Write may paint, and a little room round them.
  PixelRect Reach(Pixel baseline, const std::string& text, int pixelSize);

 private:
  struct Run {
    int first;
    int end;  // one past the last pixel
  };
  struct Glyph {
    int advance = 0;
    int left = 0;  // the ink's, from the pen
    int top = 0;   // the ink's, from the baseline
    std::vector<Run> runs;
    std::vector<int> rowEnds;  // where each row's runs end in `runs`
  };
  struct Size {
    int ascent = 0;
    int descent = 0;
    std::vector<Glyph> glyphs;  // in the order of LetterTableCharacters()
    std::map<std::pair<int, int>, int> kerning;
  };
  struct Placed {
    const Glyph* glyph;
    int x;  // the pen's, from the start
  };
  struct LaidOut {
    std::vector<Placed> glyphs;
    PixelRect reach;  // around the baseline's left end
  };

  const Size* SizeOf(int pixelSize);
  const LaidOut& LayOut(const std::string& text, int pixelSize);

  std::map<int, Size> sizes_;
  std::map<std::pair<std::string, int>, LaidOut> laidOut_;
};

}  // namespace trajectoire
