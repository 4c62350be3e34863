// The declarative actions of a level package: taps on named parts of the content and checks
// after each tap, each doing a few whitelisted things (show a frame of a clip, call a shell
// service, show a shell screen). They are data; nothing in a package runs as code.
//
// "actions": {
//   "taps":   [{"on": "door.d1", "when": [COND...], "do": [ACTION...]}],
//   "checks": [{"when": [COND...], "do": [ACTION...], "once": true}]
// }
// COND:   {"clip": PATH, "frame": N} or {"clip": PATH, "label": "name"}  (PATH "" = content)
// ACTION: {"goto": N|"label", "clip": PATH} | {"next": PATH} (wraps to frame 1)
//         | {"call": "scoreFunc6"|"scoreFunc7"|"incFunc"|"interAdFun"}
//         | {"screen": "escapepage"|"levelpage"|"scorepage", "after": MS}
//         | {"hide": "options"|"ophide"} | {"show": "options"|"ophide"}
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/services.h"

namespace shell {

struct PkgCondition {
  std::string clip;
  int frame = 0;  // 0: compare the label instead
  std::string label;
};

struct PkgAction {
  enum class Kind { Goto, Next, Call, Screen, Hide, Show };
  Kind kind = Kind::Goto;
  std::string clip;   // Goto, Next
  int frame = 0;      // Goto by number (0: by label)
  std::string label;  // Goto by label
  std::string name;   // Call: service; Screen: label; Hide/Show: shell clip
  double after = 0;   // Screen: delay in ms
};

struct PkgRule {
  std::string on;  // taps: path of the tapped part
  std::vector<PkgCondition> when;
  std::vector<PkgAction> actions;
  bool once = false;  // checks: fires at most once per load
};

struct PackageActions {
  std::vector<PkgRule> taps;
  std::vector<PkgRule> checks;
};

class ActionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses the "actions" of a package document given as its raw bytes. A document without
// "actions" has none. Throws ActionError (with the JSON pointer) on anything not in the
// whitelist, and on bytes that are not a JSON object.
PackageActions parsePackageActions(const rt::Bytes& document);

}  // namespace shell
