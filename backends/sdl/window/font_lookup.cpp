/*
 * Asks fontconfig for the file that best fits a family name, releasing each fontconfig object on
 * the way out.
 */
#include "backends/sdl/window/font_lookup.h"

#include <fontconfig/fontconfig.h>

namespace sdlapp {

std::string findFontFile(const std::string& family) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return "";
  std::string path;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  if (pattern) {
    // Both substitutions fill in the pattern and have to come before FcFontMatch.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (match) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        // Copied now, because the string belongs to `match`, destroyed just below.
        path = reinterpret_cast<const char*>(file);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
  return path;
}

}  // namespace sdlapp
