/*
 * Lets each button open an address from the shell's settings. The member pointer is resolved at
 * the click, not at binding; without a runtime or a Mainclass shell, the click does nothing.
 */
#include "shell/link_buttons.h"

#include "runtime/runtime.h"
#include "shell/mainclass.h"

namespace shell {

namespace {
void bindLink(rt::Clip& button, std::string ShellSettings::*which) {
  button.hand = true;
  button.on(rt::Ev::Click, "link", [&button, which](rt::PointerEvent&) {
    if (!button.runtime()) return;
    if (auto* shell = dynamic_cast<Mainclass*>(common::shellOf(*button.runtime()))) {
      shell->openLink(shell->settings().*which);
    }
  });
}
}  // namespace

void SiblingButton::created() {
  bindLink(*this, &ShellSettings::siblingUrl);
}
void SocialButton::created() {
  bindLink(*this, &ShellSettings::socialUrl);
}

}  // namespace shell
